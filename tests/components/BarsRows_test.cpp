#include <QImage>
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "components/InputTopBar.h"
#include "components/raw/TopBarBase.h"
#include "components/raw/TopBarList.h"
#include "platform/ui/Density.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/TextInput.h"
#include "skins/InputErrorSkin.h"
#include "styles/IStyle.h"
#include "styles/SytleManager.h"
#include "support/ui/BarsRowsScreen.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {
namespace {

using platform::ui::TextInput;

// Pixels of the band `reach` wide around an input that differ from the stage.
int glowPixels(const QImage& picture, const TextInput& input, Rgb stage, int reach)
{
    QRect inner(static_cast<int>(input.x()), static_cast<int>(input.y()), static_cast<int>(input.width()),
                static_cast<int>(input.height()));
    return testing::ui::pixelsAround(picture, inner, stage, reach);
}

class BarsRowsPicture : public ::testing::TestWithParam<int>
{};

// At each density: the bars as high as their least height, each title's ink in the
// middle of its bar and inside its room, the glow around the focused input only, and
// the error marker's icon three of its widths from the right end of its input.
TEST_P(BarsRowsPicture, Invariants)
{
    const int dpi = GetParam();
    QSize phone = platform::ui::phoneSizeOf(platform::ui::densityClassOf(dpi));
    StageHarness harness(dpi, QSize(phone.width(), phone.height() * 2));
    BarsRowsScreen screen = BarsRowsScreen::build(harness);
    QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    writeShot("BarsRows", "bars-rows", dpi, picture);

    for (components::raw::TopBarBase* bar : screen.bars) {
        SCOPED_TRACE(bar->title().toStdString());
        EXPECT_EQ(bar->getLayoutBoundsHeight(),
                  styles::SytleManager::getCSSStyleDeclaration(*bar)->getStyle("minHeight").number());
        const platform::ui::TextField& title = *bar->titleField();
        QRect box = title.mapRectToScene(title.contentRect()).toAlignedRect();
        Rgb under = colorAt(picture, box.left() - 1, box.top() + 1);
        std::optional<QRect> ink = inkBox(picture, box, under, 64);
        ASSERT_TRUE(ink);
        // The title stays clear of the buttons: from a gap after the left one to a gap
        // before the nearest one at the right (the list bar's edit button).
        const double gap = bar->getStyle("gap").number(0);
        const components::raw::Button* nearestRight = bar->rightButton();
        if (auto* list = dynamic_cast<components::raw::TopBarList*>(bar); list && list->editButton())
            nearestRight = list->editButton();
        const double from = bar->leftButton()->getLayoutBoundsX() + bar->leftButton()->getLayoutBoundsWidth() + gap;
        const double to = nearestRight ? nearestRight->getLayoutBoundsX() - gap
                                       : bar->getLayoutBoundsWidth() - bar->getStyle("paddingRight").number(0);
        EXPECT_GE(ink->left(), from - 1);
        EXPECT_LE(ink->right() + 1, to + 1);
        // Where the middle of the bar leaves it clear, the field's box is centred
        // exactly; the ink may lean by the side bearings of the glyphs at its ends.
        const double centredLeft = (bar->getLayoutBoundsWidth() - title.width()) / 2 + platform::ui::TextField::GUTTER;
        if (centredLeft >= from && centredLeft + title.textWidth() <= to) {
            EXPECT_NEAR(box.center().x() + 0.5, bar->getLayoutBoundsWidth() / 2, 1);
            EXPECT_NEAR(ink->center().x() + 0.5, bar->getLayoutBoundsWidth() / 2, 4);
        }
        EXPECT_NEAR(box.center().y() + 0.5, bar->getLayoutBoundsY() + bar->getLayoutBoundsHeight() / 2, 1);
        // The room the title may take, less the paddings and the buttons with their gaps.
        auto widthOf = [](const components::raw::Button* b) { return b ? b->getLayoutBoundsWidth() : 0.0; };
        double room = bar->getLayoutBoundsWidth() - bar->getStyle("paddingLeft").number(0) -
                      bar->getStyle("paddingRight").number(0);
        if (bar->leftButton() && bar->rightButton())
            room -= 2 * (std::max(widthOf(bar->leftButton()), widthOf(bar->rightButton())) + gap);
        else if (bar->leftButton() || bar->rightButton())
            room -= widthOf(bar->leftButton()) + widthOf(bar->rightButton()) + gap;
        EXPECT_LE(ink->width(), room);
    }

    const Rgb stage{0x2B, 0x2B, 0x2B};
    EXPECT_GT(glowPixels(picture, *screen.focused, stage, 3), 0);
    EXPECT_EQ(glowPixels(picture, *screen.withError, stage, 3), 0);

    auto* marker = dynamic_cast<skins::InputErrorSkin*>(screen.withError->errorSkin());
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->icon(), nullptr);
    // The icon's ink begins three of its widths left of the input's right end.
    const platform::ui::DisplayObject& icon = *marker->icon();
    const double iconWidth = icon.width();
    QRect band = screen.withError->mapRectToScene(QRectF(0, 0, screen.withError->width(), screen.withError->height()))
                     .toAlignedRect();
    QPointF iconAt = icon.localToGlobal(QPointF(0, 0));
    EXPECT_NEAR(iconAt.x() - band.left(), screen.withError->width() - 3 * iconWidth, 0.5);
    std::optional<QRect> iconInk =
        inkBox(picture, QRect(iconAt.toPoint(), QSize(static_cast<int>(iconWidth), static_cast<int>(icon.height()))),
               colorAt(picture, static_cast<int>(iconAt.x()) - 2, static_cast<int>(iconAt.y())), 24);
    EXPECT_TRUE(iconInk);
}

INSTANTIATE_TEST_SUITE_P(Densities, BarsRowsPicture, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::testing::ui
