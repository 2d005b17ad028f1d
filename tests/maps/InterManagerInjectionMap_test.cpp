#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NotificationCollectionEvent.h"
#include "events/PreferenceEvent.h"
#include "events/ProjectCollectionEvent.h"
#include "events/SyncingEvent.h"
#include "maps/MapsFixture.h"
#include "shell/Heard.h"

namespace tivora::maps {
namespace {

using shell::testing::Heard;

// The user arrives only when the test says so.
class InterManagerInjectionMapTest : public testing::MapsFixture
{
protected:
    void SetUp() override {}
};

// Building the managers reads the grouping indexes once: the projects, contexts and tags
// are loaded at start-up, before any screen asks, and the tasks manager names a
// project's list from the delivered index.
TEST_F(InterManagerInjectionMapTest, GroupingsLoadAtStartUpAndNameTheTaskLists)
{
    // given the managers are built; nothing read them since
    settle();
    // then
    EXPECT_TRUE(get<business::ProjectsManager>().projectsProperty().get());
    EXPECT_TRUE(get<business::ContextsManager>().contextsProperty().get());
    EXPECT_TRUE(get<business::TagsManager>().tagsProperty().get());

    // when a project appears and the projects are loaded again
    exec("INSERT INTO project (id, name) VALUES ('p1', 'Garden')");
    dispatch(events::ProjectCollectionEvent(events::ProjectCollectionEvent::GET_ALL));
    goTo("projects-tasks", std::string("p1"));
    // then
    EXPECT_EQ(loaded([&] { return tasks().projectTasks(); })->title(), "Garden");
}

// The user reaches the global state (stamping), the tasks manager (the owner of its
// lists) and the preferences manager (which asks for that user's preferences, once
// per user id).
TEST_F(InterManagerInjectionMapTest, TheUserReachesEveryManagerThatNeedsIt)
{
    // given
    Heard requests{app, {events::PreferenceEvent::GET_ALL}};
    // when
    deliverUser();
    // then
    auto note = std::make_shared<model::Notification>();
    state().setUser(note);
    EXPECT_EQ(note->userId(), USER_ID);
    EXPECT_EQ(loaded([&] { return tasks().inboxTasks(); })->createTask()->userId(), USER_ID);
    EXPECT_EQ(requests.types(), (Ids{events::PreferenceEvent::GET_ALL}));

    // when the same user is stored again and announced
    auto stored = std::make_shared<model::User>(*get<sync::UserManager>().user());
    get<sync::UserManager>().userUpdated(*stored);
    settle();
    // then its preferences are not asked for again
    EXPECT_EQ(requests.types(), (Ids{events::PreferenceEvent::GET_ALL}));
}

// The sync engine gets the preferences manager before the user, so its start-up check
// reads the user's stored switch: a registered user with sync on syncs as soon as the
// service answers.
TEST_F(InterManagerInjectionMapTest, TheSyncEngineStartsFromTheUserAndItsPreferences)
{
    // given
    exec("INSERT INTO preference (id, value, userId) VALUES ('syncEnabled', '1', 'u1')");
    Heard starts{app, {events::SyncingEvent::START}};
    // when
    deliverUser(true);
    // then
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->started);
    EXPECT_TRUE(get<sync::SyncManager>().syncEnabled());
    EXPECT_TRUE(starts.entries.empty());
    // when the service answers
    monitor->report(true);
    // then
    EXPECT_EQ(starts.types(), (Ids{events::SyncingEvent::START}));
    EXPECT_EQ(get<sync::SyncManager>().syncStatus(), "syncing");
}

// An unregistered user without sharing never wakes the sync engine.
TEST_F(InterManagerInjectionMapTest, ALocalUserLeavesTheSyncEngineAsleep)
{
    deliverUser(false);
    EXPECT_EQ(monitor, nullptr);
    EXPECT_FALSE(get<sync::SyncManager>().syncEnabled());
}

// The current section reaches the tasks manager with a grouping's list id already
// rewritten, and the notifications manager, which marks the activity list read when
// it is left.
TEST_F(InterManagerInjectionMapTest, TheCurrentSectionReachesTasksAndNotifications)
{
    // given
    deliverUser();
    Heard marks{app, {events::NotificationCollectionEvent::MARK_READ}};
    // when
    goTo("projects-tasks", std::string("p1"));
    // then
    ASSERT_TRUE(tasks().currentSection());
    EXPECT_EQ(tasks().currentSection()->toString(), "projects p1");
    // when
    goTo("notifications");
    goTo("today");
    // then
    EXPECT_EQ(tasks().currentSection()->toString(), "today null");
    EXPECT_EQ(marks.types(), (Ids{events::NotificationCollectionEvent::MARK_READ}));
}

// The menu model gets the groupings' lists as they load and the user's registration:
// the sub-menus stand once the lists are there, and the Sharing entry goes for a user
// with an account and comes back for one without.
TEST_F(InterManagerInjectionMapTest, TheMenuModelFollowsTheGroupingsAndTheAccount)
{
    // given the groupings loaded at start-up
    settle();
    EXPECT_TRUE(menu().projectsMenuItems());
    EXPECT_TRUE(menu().contextsMenuItems());
    EXPECT_TRUE(menu().tagsMenuItems());
    auto sharing = [this] {
        for (const auto& entry : *menu().settingsMenuItems())
            if (entry.id == "preferences-share")
                return true;
        return false;
    };
    EXPECT_TRUE(sharing());
    // when a user with an account arrives, then one without
    deliverUser(true);
    EXPECT_FALSE(sharing());
    deliverUser(false);
    EXPECT_TRUE(sharing());

    // when a project is added and the projects are loaded again
    exec("INSERT INTO project (id, name) VALUES ('p1', 'Garden')");
    dispatch(events::ProjectCollectionEvent(events::ProjectCollectionEvent::GET_ALL));
    ASSERT_EQ(menu().projectsMenuItems()->length(), 1u);
    EXPECT_EQ(menu().projectsMenuItems()->getItemAt(0)->label(), "Garden");
}

} // namespace
} // namespace tivora::maps
