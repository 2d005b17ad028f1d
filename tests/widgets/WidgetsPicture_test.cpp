/*
 * Builds one screen with a message strip and a bulk edit bar whose popup is open, renders it at
 * three densities and checks how the parts sit against one another. The strip and popup checks
 * compare positions the components report, while the message check reads the rendered pixels. Both
 * must already be open once the screen is built.
 */
#include <QImage>
#include <optional>

#include <gtest/gtest.h>

#include "components/raw/IconButton.h"
#include "platform/ui/Density.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "support/ui/WidgetsScreen.h"
#include "ui/renderers/MessageErrorRenderer.h"
#include "widgets/BulkEditBar.h"
#include "widgets/PopupContainer.h"
#include "widgets/SlidePopup.h"

namespace tivora::testing::ui {
namespace {

class WidgetsPicture : public ::testing::TestWithParam<int>
{};

// At each density: the strip as high as its least height, the pointer's tip on the
// move button's top centre, and the cut message's ink ending left of the close button.
TEST_P(WidgetsPicture, Invariants)
{
    const int dpi = GetParam();
    StageHarness harness(dpi);
    WidgetsScreen screen = WidgetsScreen::build(harness);
    QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    writeShot("Widgets", "widgets", dpi, picture);

    EXPECT_DOUBLE_EQ(screen.strip->getLayoutBoundsHeight(), screen.strip->getStyle("minHeight").number(0));
    ASSERT_TRUE(screen.strip->isOpen());
    EXPECT_DOUBLE_EQ(screen.strip->getContent()->y(), 0);

    widgets::PopupContainer* panel = screen.bar->popup();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isOpen());
    ASSERT_NE(panel->pointer(), nullptr);
    const QRectF move = screen.bar->leftButton()->boundsIn(nullptr);
    const QRectF buttonBox(
        screen.bar->leftButton()->localToGlobal(QPointF(0, 0)),
        QSizeF(screen.bar->leftButton()->getLayoutBoundsWidth(), screen.bar->leftButton()->getLayoutBoundsHeight()));
    const QRectF tip = panel->pointer()->boundsIn(nullptr);
    EXPECT_NEAR(tip.center().x(), move.center().x(), 1);
    EXPECT_NEAR(tip.bottom(), move.top(), 1);
    // The tip was matched to the top from boundsIn, within 1 px; since the layout box starts no
    // higher than that, the tip reaches at most 1 px into the button.
    EXPECT_GE(buttonBox.top(), move.top());

    auto& row = *dynamic_cast<tivora::ui::renderers::MessageErrorRenderer*>(screen.strip->getContent());
    const platform::ui::TextField& message = *row.messageField();
    // This proves the message really was too long for its field, the case in which its ink could
    // run towards the close button.
    EXPECT_TRUE(message.text().endsWith("..."));
    QRect box = message.mapRectToScene(message.contentRect()).toAlignedRect();
    // The background is sampled one pixel left of the field, where the message's own glyphs should
    // not colour it.
    std::optional<QRect> ink = inkBox(picture, box, colorAt(picture, box.left() - 1, box.top()), 64);
    ASSERT_TRUE(ink);
    // right() is the last inked column, so with the button starting at 300 the ink may reach 299.
    EXPECT_LT(ink->right(), row.closeButton()->localToGlobal(QPointF(0, 0)).x());
}

INSTANTIATE_TEST_SUITE_P(Densities, WidgetsPicture, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::testing::ui
