/*
 * Drives the sliding message popup on a simulated stage and checks where its content stands
 * before, during and after a slide. The fixture ties the popup to the application's open and close
 * events, so a test can reach it by a direct call, through the notification helper or by
 * dispatching an event. Slides move with the frames a test advances, so resting positions are read
 * only after enough frames to outlast the 0.4 s. Content does not exist until the first open and
 * is then kept and reused, even while hidden.
 */
#include <QImage>
#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "components/IconButton.h"
#include "components/NotificationHelper.h"
#include "events/SlidePopupEvent.h"
#include "model/vos/Message.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/MessageErrorRenderer.h"
#include "widgets/SlidePopup.h"

namespace tivora::widgets {
namespace {

using ui::renderers::MessageErrorRenderer;

std::shared_ptr<model::Message> message(std::string title, std::string text)
{
    return std::make_shared<model::Message>(model::Message{std::move(title), std::move(text)});
}

// The strip as the root holds it: full width at the top, on the app's sheet, with its
// handlers on the application dispatcher.
class SlidePopupTest : public ::testing::TestWithParam<int>
{
protected:
    // The density comes from the test parameter. Members are destroyed in reverse order, so the
    // two subscriptions below go before the harness whose application they were made on.
    testing::ui::StageHarness harness{GetParam()};
    // Not owned here: SetUp hands the unique_ptr to the harness and keeps the raw pointer that add
    // returns.
    SlidePopup* popup = nullptr;
    platform::events::Subscription opens;
    platform::events::Subscription closes;

    void SetUp() override
    {
        harness.components();
        auto made = std::make_unique<SlidePopup>();
        made->setStyleName("slidePopup");
        made->itemRenderer = [] { return std::make_unique<MessageErrorRenderer>(); };
        // The inner handlers read popup through this when an event arrives, not when they are
        // registered. Creation may therefore complete inside harness.add, before popup is
        // assigned, as long as no open or close event is sent until SetUp has finished.
        made->addEventListener(SlidePopup::CREATION_COMPLETE, [this](platform::events::Event&) {
            opens = harness.application().listen(events::SlidePopupEvent::OPEN, [this](platform::events::Event& e) {
                popup->openHandler(platform::events::as<events::SlidePopupEvent>(e));
            });
            closes = harness.application().listen(events::SlidePopupEvent::CLOSE, [this](platform::events::Event& e) {
                popup->closeHandler(platform::events::as<events::SlidePopupEvent>(e));
            });
        });
        popup = harness.add(std::move(made));
        // Only the width is imposed; NaN leaves the height to the popup's own measure, which the
        // first test checks.
        popup->setLayoutBoundsSize(harness.stage().stageWidth(), std::numeric_limits<double>::quiet_NaN());
    }

    double height() const { return popup->getLayoutBoundsHeight(); }
    // Call only after an open: before that the content is null, the cast gives null and there is
    // nothing to dereference.
    MessageErrorRenderer& renderer() const { return *dynamic_cast<MessageErrorRenderer*>(popup->getContent()); }
};

// As high as its least height; opened, the message slides to 0 in 0.4 s; closed, back
// to the strip's height above it.
TEST_P(SlidePopupTest, SlidesDownAndUp)
{
    const int density = GetParam();
    // The least height is 40 at 160 DPI and scales with density: 40 * 240 / 160 = 60 and 40 * 320
    // / 160 = 80.
    EXPECT_DOUBLE_EQ(height(), density == 320 ? 80 : density == 240 ? 60 : 40);
    EXPECT_EQ(popup->getContent(), nullptr);
    components::NotificationHelper notices(harness.application());
    notices.showError("Synchronization error", "The service is not available");
    ASSERT_NE(popup->getContent(), nullptr);
    EXPECT_TRUE(popup->isOpen());
    // No frame has passed yet, so the new content must wait fully above the strip; starting
    // anywhere lower would make it flash into view.
    EXPECT_DOUBLE_EQ(popup->getContent()->y(), -height());
    // 12 frames of 16 ms are 192 ms, about halfway through the slide, so the content must be
    // strictly between its two resting places.
    harness.advanceFrames(12, 16);
    EXPECT_LT(popup->getContent()->y(), 0);
    EXPECT_GT(popup->getContent()->y(), -height());
    // 14 more frames make 26 * 16 = 416 ms, just past the 400 ms of the slide.
    harness.advanceFrames(14, 16);
    EXPECT_DOUBLE_EQ(popup->getContent()->y(), 0);
    EXPECT_FALSE(popup->sliding());
    EXPECT_EQ(renderer().titleField()->text(), "Synchronization error");

    popup->close();
    harness.advanceFrames(26, 16);
    EXPECT_DOUBLE_EQ(popup->getContent()->y(), -height());
    EXPECT_FALSE(popup->isOpen());
}

// Opened while shown only the text changes; resized while hidden it stays hidden.
TEST_P(SlidePopupTest, ReopenAndResize)
{
    popup->open(message("First", "one"));
    harness.advanceFrames(30, 16);
    platform::ui::DisplayObject* content = popup->getContent();
    popup->open(message("Second", "two"));
    // The same object must serve both messages, and its y stays 0, so a second message does not
    // start a new slide.
    EXPECT_EQ(popup->getContent(), content);
    EXPECT_DOUBLE_EQ(content->y(), 0);
    EXPECT_EQ(renderer().titleField()->text(), "Second");
    EXPECT_EQ(renderer().messageField()->text(), "two");
    popup->close();
    harness.advanceFrames(30, 16);
    // The argument is computed before the call, so this doubles the current height, for example
    // from 40 to 80 at 160 DPI. The hidden content then has to move from -40 to -80.
    popup->setLayoutBoundsSize(harness.stage().stageWidth(), 2 * height());
    EXPECT_DOUBLE_EQ(content->y(), -popup->getLayoutBoundsHeight());
}

// The icon, title and text stand as one group centred with the close button counted
// in; a long text is cut to leave the close button its room.
TEST_P(SlidePopupTest, GroupIsCentredAndLongTextCut)
{
    popup->open(message("Error", "short"));
    harness.advanceFrames(30, 16);
    MessageErrorRenderer& row = renderer();
    ASSERT_NE(row.icon(), nullptr);
    const double gap = popup->getStyle("gap").number(0);
    const double closeWidth = row.closeButton()->getLayoutBoundsWidth();
    // There is no gap between the message and the close button, so only two gaps are counted.
    const double group =
        row.icon()->width() + gap + row.titleField()->width() + gap + row.messageField()->width() + closeWidth;
    // The left edge is cut to a whole pixel: a group 201 wide on a stage 320 wide would start at
    // 59, not 59.5.
    EXPECT_DOUBLE_EQ(row.icon()->x(), std::trunc((harness.stage().stageWidth() - group) / 2));
    EXPECT_DOUBLE_EQ(row.closeButton()->getLayoutBoundsX(), harness.stage().stageWidth() - closeWidth);
    EXPECT_DOUBLE_EQ(row.closeButton()->getLayoutBoundsY(), 0);

    const std::string longText = "The sync service answered with an error that is much longer than the line";
    popup->open(message("Error", longText));
    // No frames are advanced after this open, so the cut has to happen as the message is set.
    EXPECT_TRUE(row.messageField()->text().endsWith("..."));
    EXPECT_LE(row.messageField()->x() + row.messageField()->width(), row.closeButton()->getLayoutBoundsX() + 1);
    // The full text must come back, which shows that an earlier cut leaves nothing behind in the
    // reused renderer.
    popup->open(message("Error", "again short"));
    EXPECT_EQ(row.messageField()->text(), "again short");
}

// The close button's bubbling request reaches the application and closes the strip.
TEST_P(SlidePopupTest, CloseButtonClosesThroughTheApplication)
{
    events::SlidePopupEvent open(events::SlidePopupEvent::OPEN);
    open.message = message("Error", "text");
    harness.application().dispatchEvent(open);
    harness.advanceFrames(30, 16);
    ASSERT_TRUE(popup->isOpen());
    components::IconButton& close = *renderer().closeButton();
    const QPointF at =
        close.localToGlobal(QPointF(close.getLayoutBoundsWidth() / 2, close.getLayoutBoundsHeight() / 2));
    testing::ui::Finger finger(harness);
    finger.press(at);
    finger.release(at);
    // The open flag drops on release, before the slide back has run; the position is checked only
    // after the frames below.
    EXPECT_FALSE(popup->isOpen());
    harness.advanceFrames(30, 16);
    EXPECT_DOUBLE_EQ(popup->getContent()->y(), -height());
}

INSTANTIATE_TEST_SUITE_P(Densities, SlidePopupTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::widgets
