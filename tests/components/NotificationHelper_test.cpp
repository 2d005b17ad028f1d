#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "components/NotificationHelper.h"
#include "components/SuccessNotice.h"
#include "events/PopupEvent.h"
#include "events/SlidePopupEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "model/constants/LayoutTypes.h"
#include "model/vos/Message.h"
#include "model/vos/Task.h"
#include "platform/sql/ScriptDatabase.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "support/ManualMonitor.h"
#include "support/RecordedNotices.h"
#include "support/TemporaryFolder.h"
#include "support/ui/Pixels.h"
#include "support/ui/PopupStandIn.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using events::PopupEvent;
using events::SlidePopupEvent;

// What the helper sends on the application dispatcher.
class NotificationHelperTest : public ::testing::Test
{
protected:
    NotificationHelperTest()
    {
        for (const char* type : {PopupEvent::OPEN, PopupEvent::CLOSE, SlidePopupEvent::OPEN})
            subscriptions.push_back(dispatcher.listen(type, [this](platform::events::Event& event) {
                heard.push_back(event.type);
                if (auto* popup = dynamic_cast<PopupEvent*>(&event))
                    popups.push_back(*popup);
                if (auto* slide = dynamic_cast<SlidePopupEvent*>(&event))
                    messages.push_back(slide->message);
            }));
    }

    static const SuccessNotice* noticeOf(const PopupEvent& event)
    {
        const auto* content = std::any_cast<std::shared_ptr<platform::ui::DisplayObject>>(&event.content);
        return content ? dynamic_cast<const SuccessNotice*>(content->get()) : nullptr;
    }

    platform::events::EventDispatcher dispatcher;
    NotificationHelper helper{dispatcher};
    std::vector<platform::events::Subscription> subscriptions;
    std::vector<std::string> heard;
    std::vector<PopupEvent> popups;
    std::vector<std::shared_ptr<model::Message>> messages;
};

// An empty text opens nothing.
TEST_F(NotificationHelperTest, EmptyTextSendsNothing)
{
    helper.show("");
    helper.show("", 3000);
    static_cast<shell::Notices&>(helper).show("");

    EXPECT_TRUE(heard.empty());
}

// A notice goes to the popup layer in one request: centred 67 pixels above the
// middle, faded in, closed after a second, in the layer's own parent.
TEST_F(NotificationHelperTest, ShowOpensOneCentredNotice)
{
    static_cast<shell::Notices&>(helper).show("Task added to Today");

    ASSERT_EQ(heard, std::vector<std::string>{"PopupEvent.OPEN"});
    const PopupEvent& open = popups.front();
    EXPECT_EQ(open.layoutType, model::LayoutTypes::CENTER);
    EXPECT_EQ(open.verticalCenter, -67);
    EXPECT_EQ(open.horizontalCenter, 0);
    EXPECT_EQ(open.autoClose, 1000u);
    EXPECT_TRUE(open.effect);
    EXPECT_FALSE(open.parent.has_value());
    EXPECT_FALSE(open.bubbles);
    const SuccessNotice* notice = noticeOf(open);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), "Task added to Today");
}

// Each showing makes a notice of its own; a fixed width is given to every one.
TEST_F(NotificationHelperTest, EachShowingItsOwnNotice)
{
    helper.show("Task saved", 2500);
    helper.width = 180;
    helper.show("Task deleted");

    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].autoClose, 2500u);
    EXPECT_NE(noticeOf(popups[0]), noticeOf(popups[1]));
    EXPECT_EQ(noticeOf(popups[1])->getPreferredBoundsWidth(), 180);
}

// An error goes to the slide-down message popup with its title and text; remove asks
// the popup layer to close what it shows.
TEST_F(NotificationHelperTest, ErrorsAndRemoval)
{
    static_cast<shell::Notices&>(helper).showError("Task not added", "The change could not be stored.");
    helper.remove();

    EXPECT_EQ(heard, (std::vector<std::string>{"openSlidePopupEvent", "PopupEvent.CLOSE"}));
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_TRUE(messages[0]);
    EXPECT_EQ(messages[0]->title, std::optional<std::string>("Task not added"));
    EXPECT_EQ(messages[0]->text, std::optional<std::string>("The change could not be stored."));
}

// The app with its real event maps and database file, on a stage: a task added for
// today is stored, and its notice reaches the screen as a picture with its message.
TEST(NoticeThroughTheMaps, TaskAddedToTodayShowsItsNotice)
{
    namespace fs = std::filesystem;
    test::TemporaryFolder folder;
    fs::path blueprint = folder.path() / "app" / model::DatabaseSetup::BLUEPRINT;
    fs::create_directories(blueprint.parent_path());
    ASSERT_FALSE(platform::sql::writeDatabaseFromScript(blueprint, model::DatabaseSetup::blueprintSql()));
    testing::ui::StageHarness harness(240);
    harness.components();
    platform::runtime::Runtime runtime{{folder.path() / "app", folder.path() / "storage", folder.path() / "home",
                                        std::string("Linux"), std::string("6.1.0"), 240}};
    app::ApplicationSettings settings;
    settings.syncUrl = "http://127.0.0.1:9/";
    settings.passwordKey = "000102030405060708090a0b0c0d0e0f";
    settings.monitors = [](std::int64_t) { return std::make_unique<test::ManualMonitor>(); };
    app::Application app(runtime, harness.loop(), std::move(settings), std::make_shared<test::RecordedNotices>());
    // As the window does: the helper needs the app's dispatcher, so it comes second.
    app.registry().put<shell::Notices>(std::make_shared<NotificationHelper>(app.dispatcher()));
    testing::ui::PopupStandIn popups(app.dispatcher(), harness.stage());
    ASSERT_FALSE(app.start().error);
    harness.loop().runUntilIdle();

    auto task = std::make_shared<model::Task>();
    task->setTitle("Water the plants");
    task->setIsProcessed(true);
    task->setIsToday(true);
    events::TaskEvent add(events::TaskEvent::ADD, task);
    app.dispatcher().dispatchEvent(add);
    harness.loop().runUntilIdle();
    harness.advanceFrames(1);

    ASSERT_EQ(popups.opened.size(), 1u);
    auto* notice = dynamic_cast<SuccessNotice*>(popups.shown().get());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), "Task added to Today");
    EXPECT_EQ(notice->titleField()->text(), "Task added to Today");
    ASSERT_TRUE(notice->cacheImage());
    QImage picture = notice->cacheImage()->bitmapData()->image();
    EXPECT_TRUE(testing::ui::inkBox(picture, picture.rect(), {0, 0, 0}).has_value());
    QImage screen = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    testing::ui::writeShot("NoticeThroughTheMaps", "task-added-to-today", 240, screen);
    QPointF centre = notice->mapToScene(QPointF(picture.width() / 2.0, picture.height() / 2.0));
    EXPECT_NEAR(centre.y(), harness.stage().stageHeight() / 2.0 - 67, 1);
}

} // namespace
} // namespace tivora::components
