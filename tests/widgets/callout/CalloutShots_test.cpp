#include <QImage>
#include <QRectF>
#include <cmath>

#include <gtest/gtest.h>

#include "components/CheckBox.h"
#include "components/Text.h"
#include "platform/ui/Density.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/TextInput.h"
#include "support/ui/CalloutScreen.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "widgets/callout/ErrorContent.h"
#include "widgets/callout/ErrorPopup.h"
#include "widgets/callout/TooltipContainer.h"
#include "widgets/panels/WarningPanel.h"

namespace tivora::widgets {
namespace {

using testing::ui::CalloutScreen;

QRectF screenRectOf(const platform::ui::DisplayObject& object)
{
    return QRectF(object.localToGlobal(QPointF(0, 0)), QSizeF(object.width(), object.height()));
}

class CalloutShotsTest : public ::testing::TestWithParam<int>
{};

// The app's error callouts, a drawn callout and the warning panel at each density:
// the image tip stands on the input's bottom edge, below its centre moved by the
// callout's 4 px offset where there is room; every callout lies inside the window
// with its words inside its box; the panel's boxes stand 10 px from its left edge.
TEST_P(CalloutShotsTest, CalloutsInTheAppsStyle)
{
    const int dpi = GetParam();
    const double s = dpi / 160.0;
    QSize phone = platform::ui::phoneSizeOf(dpi);
    testing::ui::StageHarness harness(dpi, QSize(phone.width(), static_cast<int>(CalloutScreen::HEIGHT_AT_160 * s)));
    CalloutScreen::Parts parts = CalloutScreen::build(harness);
    QImage shot = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    testing::ui::writeShot("Callouts", "callouts", dpi, shot);

    QRectF window(0, 0, harness.stage().stageWidth(), harness.stage().stageHeight());
    for (TooltipContainer* callout : {parts.emailCallout, parts.codeCallout, parts.drawnCallout}) {
        ASSERT_NE(callout, nullptr);
        EXPECT_TRUE(callout->isOpen());
        EXPECT_EQ(callout->chosenPosition(), TooltipContainer::BOTTOM);
        // On the screen as placed (the box moves by whole pixels), then moved by the
        // popup's offset.
        QRectF placed(callout->pos(), QSizeF(callout->width(), callout->height()));
        EXPECT_TRUE(window.adjusted(-1, 0, 1, 0).contains(callout->screenRect()))
            << "callout at " << placed.x() << "," << placed.y();
        // The offset never pushes it past the window's edge.
        EXPECT_TRUE(window.adjusted(-1, 0, 1, 0).contains(placed)) << "callout at " << placed.x() << "," << placed.y();
        // The words inside the box.
        auto* content = dynamic_cast<ErrorContent*>(callout->content());
        ASSERT_NE(content, nullptr);
        QRectF words = screenRectOf(*content->textArea()->textField());
        QRectF box = screenRectOf(*callout->backgroundSkin()).intersected(placed);
        EXPECT_TRUE(box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(words.adjusted(2, 2, -2, -2)))
            << "words " << words.x() << "," << words.y() << " " << words.width() << "x" << words.height();
        std::optional<QRect> ink =
            testing::ui::inkBox(shot, words.toAlignedRect().intersected(shot.rect()), {0xD6, 0x45, 0x45}, 60);
        if (callout != parts.drawnCallout) {
            EXPECT_TRUE(ink.has_value());
        }
    }

    for (auto [input, callout] : {std::pair{parts.email, parts.emailCallout}, {parts.code, parts.codeCallout}}) {
        QRectF field = screenRectOf(*input);
        platform::ui::DisplayObject* tip = callout->tipImage(TooltipContainer::BOTTOM);
        ASSERT_NE(tip, nullptr);
        ASSERT_TRUE(tip->isVisible());
        QPointF apex = tip->localToGlobal(QPointF(tip->width() / 2, 0));
        EXPECT_NEAR(apex.y(), field.bottom(), 1.0);
        // Right of the centre by the offset, or less where the window's edge held the
        // callout back.
        EXPECT_GE(apex.x(), field.center().x() - 1.0);
        EXPECT_LE(apex.x(), field.center().x() + ErrorPopup::X_OFFSET + 1.0);
    }
    // The short input's callout slid left to stay on the screen: its tip right of the
    // box's middle.
    EXPECT_GT(parts.codeCallout->tipOffset(), 0);
    EXPECT_LE(parts.codeCallout->screenRect().right(), window.right());

    // The panel with "Start fresh" chosen.
    EXPECT_FALSE(parts.panel->mergeOption);
    EXPECT_TRUE(parts.panel->freshBox()->selected());
    EXPECT_EQ(parts.panel->mergeBox()->x(), WarningPanel::BOX_LEFT);
    EXPECT_EQ(parts.panel->freshBox()->x(), WarningPanel::BOX_LEFT);
    QRectF panelArea = screenRectOf(*parts.panel->background());
    EXPECT_TRUE(window.contains(panelArea));
}

INSTANTIATE_TEST_SUITE_P(Densities, CalloutShotsTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::widgets
