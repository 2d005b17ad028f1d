/*
 * Exercises the activity list inside a started app, from its state before injection to its filled
 * rows and its "Back" button. The fixture starts the phone with this view as the root's content,
 * and slideIn() then stands in for the end of a first slide, after which the presenter is there to
 * be given items. Results are read from the drawn prompt and row renderers, or from a journal of
 * requests on the app's dispatcher.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "components/PromptList.h"
#include "components/raw/TextPropmtList.h"
#include "components/raw/TopBarList.h"
#include "events/InjectionEvent.h"
#include "events/NavigationEvent.h"
#include "model/vos/Notification.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/ItemList.h"
#include "support/ui/Finger.h"
#include "ui/renderers/NotificationRenderer.h"
#include "ui/views/Journal.h"
#include "ui/views/notifications/NotificationsMain.h"
#include "ui/views/notifications/NotificationsMainPresenter.h"

namespace tivora::ui::views {
namespace {

// The real app whose main view is the activity list, shown as after its first slide.
class Activity : public ::testing::Test
{
protected:
    Activity()
    {
        app::PhoneSettings settings;
        // The factory has to be in the settings before start(), which takes them by move and
        // builds the root whose content is read just below.
        settings.content = [] { return std::make_unique<NotificationsMain>(); };
        phone.start(std::move(settings));
        screen = dynamic_cast<NotificationsMain*>(phone.root->content());
        phone.harness.advanceFrames(2);
    }
    void slideIn()
    {
        // The late injection event goes out before the injected flag is set; the loop then runs
        // until idle and two frames pass, so that work queued by either step is done before a test
        // looks at the screen.
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        screen->dispatchEvent(injection);
        screen->setInjected(true);
        phone.harness.loop().runUntilIdle();
        phone.harness.advanceFrames(2);
    }

    app::testing::PhoneFixture phone{160};
    NotificationsMain* screen = nullptr;
};

// Before its first slide-in the screen has no presenter; then an empty store shows the
// inline help and no rows, and entries show as activity rows, newest first.
TEST_F(Activity, EmptyStoreShowsTheHelpAndEntriesTheirRows)
{
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->model(), nullptr);
    EXPECT_EQ(screen->topBar()->title(), "Activity");
    slideIn();
    ASSERT_TRUE(screen->model());
    EXPECT_TRUE(screen->model()->showInlineHelp());
    auto* prompt = dynamic_cast<components::raw::TextPropmtList*>(screen->list()->shownPrompt());
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->textField()->text(), "No activity yet.");

    // "Newest" is added first and is expected in row 0.
    auto items = std::make_shared<NotificationsMainPresenter::Items>();
    for (const char* title : {"Newest", "Older"}) {
        auto entry = std::make_shared<model::Notification>();
        entry->setTitle(std::string(title));
        entry->setType(std::string("TASK_ADDED"));
        entry->setCreatedOn(platform::date::now());
        items->addItem(entry);
    }
    screen->model()->setItems(items);
    phone.harness.advanceFrames(2);
    EXPECT_EQ(screen->list()->shownPrompt(), nullptr);
    ASSERT_EQ(screen->list()->dataGroup()->numRenderers(), 2);
    auto* first = dynamic_cast<renderers::NotificationRenderer*>(screen->list()->dataGroup()->rendererAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleField()->text(), "Newest");
}

// "Back" steps back.
TEST_F(Activity, BackStepsBack)
{
    slideIn();
    testing::Journal journal;
    // Listening starts before the tap, and the journal drops the class in front of the dot, which
    // leaves "GO_BACK".
    journal.hearRequests(phone.app().dispatcher(), {events::NavigationEvent::GO_BACK});
    platform::ui::DisplayObject& back = *screen->topBar()->leftButton();
    const QPointF centre = back.localToGlobal(QPointF(back.width() / 2, back.height() / 2));
    ::tivora::testing::ui::Finger finger(phone.harness);
    finger.press(centre);
    finger.release(centre);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"GO_BACK"}));
}

} // namespace
} // namespace tivora::ui::views
