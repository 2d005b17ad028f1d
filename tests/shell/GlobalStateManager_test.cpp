#include <any>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigators/MapDescriptor.h"
#include "navigators/ViewStacks.h"
#include "platform/loop/ManualRunLoop.h"
#include "shell/GlobalStateManager.h"
#include "ui/model/FutureDate.h"

namespace tivora::shell {
namespace {

using navigators::testing::ViewStacks;
using SectionPtr = GlobalStateManager::SectionPtr;
using Texts = std::vector<std::string>;

class GlobalStateManagerTest : public ::testing::Test
{
protected:
    SectionPtr goTo(const std::string& id, std::any item = {})
    {
        auto section = std::make_shared<ui::Section>(id, std::move(item));
        manager.sectionChanged(section);
        return section;
    }
    // Counts the announcements of `type` on the manager.
    std::shared_ptr<int> counter(const std::string& type)
    {
        auto count = std::make_shared<int>(0);
        subscriptions.push_back(manager.listen(type, [count](platform::events::Event&) { ++*count; }));
        return count;
    }
    Texts history() const
    {
        Texts out;
        for (const auto& entry : manager.history())
            out.push_back(entry->toString());
        return out;
    }

    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    GlobalStateManager manager{app, loop};
    std::vector<platform::events::Subscription> subscriptions;
};

// Sequences of screens opened and steps back, from a fresh start, and the history,
// current section and back-key flag they leave. Days of the Future strip are cells;
// other items are texts.
struct Step
{
    enum Kind { GoTo, GoToDay, Back } kind;
    std::string id;
    std::string item;
};

Step go(std::string id, std::string item = "")
{
    return {Step::GoTo, std::move(id), std::move(item)};
}
Step day(std::string dayId)
{
    return {Step::GoToDay, "future", std::move(dayId)};
}
Step back()
{
    return {Step::Back, "", ""};
}

struct Journey
{
    std::string name;
    std::vector<Step> steps;
    Texts history;
    std::string current;
    bool exitOnBack;
};

void PrintTo(const Journey& journey, std::ostream* out)
{
    *out << journey.name;
}

class Journeys : public GlobalStateManagerTest, public ::testing::WithParamInterface<Journey>
{};

TEST_P(Journeys, LeaveTheHistoryTheBackKeyWalks)
{
    // given / when
    for (const auto& step : GetParam().steps) {
        if (step.kind == Step::Back)
            manager.goBack();
        else if (step.kind == Step::GoToDay)
            goTo(step.id, std::make_shared<ui::FutureDate>(step.item, loop.now(), step.item));
        else if (!step.item.empty())
            goTo(step.id, step.item);
        else
            goTo(step.id);
    }
    // then
    EXPECT_EQ(history(), GetParam().history);
    EXPECT_EQ(manager.currentSection()->toString(), GetParam().current);
    EXPECT_EQ(manager.exitApplicationOnBackKey(), GetParam().exitOnBack);
}

INSTANTIATE_TEST_SUITE_P(
    GlobalStateManagerTest, Journeys,
    ::testing::Values(
        Journey{"FreshStart", {}, {}, "null null", true},
        Journey{"MenuOnly", {go("main-view")}, {"main-view null"}, "main-view null", true},
        Journey{
            "InboxFromTheMenu", {go("main-view"), go("inbox")}, {"main-view null", "inbox null"}, "inbox null", false},
        Journey{"BackFromInbox", {go("main-view"), go("inbox"), back()}, {"main-view null"}, "main-view null", true},
        Journey{"BackOnTheMenuStays", {go("main-view"), back()}, {"main-view null"}, "main-view null", true},
        Journey{"BackBeforeAnything", {back()}, {}, "null null", true},
        Journey{"ADayIsNotPushed",
                {go("main-view"), go("future"), day("TODAY")},
                {"main-view null", "future null"},
                "future TODAY",
                false},
        Journey{"BackFromADayLeavesFuture",
                {go("main-view"), go("future"), day("TODAY"), back()},
                {"main-view null"},
                "main-view null",
                true},
        Journey{"FutureAgainShowsTheLastDay",
                {go("main-view"), go("future"), day("PAST"), day("TODAY"), back(), go("future")},
                {"main-view null", "future TODAY"},
                "future TODAY",
                false},
        Journey{"SearchTextIsNotPushed",
                {go("main-view"), go("search"), go("search", "milk")},
                {"main-view null", "search null"},
                "search milk",
                false},
        Journey{"GroupingWithoutItemIsNotPushed",
                {go("main-view"), go("menu-projects"), go("projects")},
                {"main-view null", "menu-projects null"},
                "projects null",
                false},
        Journey{"ProjectListReadsAsProjects",
                {go("main-view"), go("menu-projects"), go("projects-tasks", "p1")},
                {"main-view null", "menu-projects null", "projects p1"},
                "projects p1",
                false},
        Journey{"ContextAndTagListsToo",
                {go("main-view"), go("context-tasks", "c1"), go("tag-tasks", "t1")},
                {"main-view null", "contexts c1", "tags t1"},
                "tags t1",
                false},
        Journey{"EditorScreensArePushed",
                {go("main-view"), go("inbox"), go("task-edit-main"), go("title-edit"), back()},
                {"main-view null", "inbox null", "task-edit-main null"},
                "task-edit-main null",
                false},
        Journey{"TaskCardIsPushed",
                {go("main-view"), go("task-view")},
                {"main-view null", "task-view null"},
                "task-view null",
                false}),
    [](const auto& info) { return info.param.name; });

// While cards are not stored, the task card does not enter the history.
TEST_F(GlobalStateManagerTest, TaskCardStaysOutWhileCardsAreNotStored)
{
    // given
    manager.setStoreCardInHistory(false);
    goTo("main-view");
    goTo("inbox");
    // when
    goTo("task-view");
    manager.goBack();
    // then
    EXPECT_EQ(history(), (Texts{"main-view null"}));
}

// The object already current is no change; another object equal to it is one.
TEST_F(GlobalStateManagerTest, OnlyAnotherObjectIsAChange)
{
    // given
    auto changes = counter(GlobalStateManager::CURRENT_SECTION_CHANGED);
    auto inbox = goTo("inbox");
    // when
    manager.sectionChanged(inbox);
    manager.sectionChanged(nullptr);
    goTo("inbox");
    // then
    EXPECT_EQ(*changes, 2);
    EXPECT_EQ(history(), (Texts{"inbox null", "inbox null"}));
    EXPECT_NE(manager.currentSection(), inbox);
}

// A step back that changes nothing announces nothing; every other one is announced,
// also when the entry it returns to is the object that was current.
TEST_F(GlobalStateManagerTest, StepsBackAreAnnouncedWhenTheyMove)
{
    // given the inbox twice in the history, one object, with a search in between
    auto changes = counter(GlobalStateManager::CURRENT_SECTION_CHANGED);
    goTo("main-view");
    auto inbox = goTo("inbox");
    goTo("search", std::string("milk"));
    manager.sectionChanged(inbox);
    *changes = 0;
    // when
    manager.goBack();
    // then
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(manager.currentSection(), inbox);
    // and when back on the first entry
    manager.goBack();
    manager.goBack();
    EXPECT_EQ(*changes, 2);
}

// Whoever hears of a new section finds the back-key flag, the bucket and the section's
// own id already settled, and the containers already moved by the id as requested.
TEST_F(GlobalStateManagerTest, ListenersFindTheChangeComplete)
{
    // given
    navigators::MapDescriptor map;
    ViewStacks stacks{map, ViewStacks::appContainers()};
    manager.setNavigationMap(&map);
    stacks.registerAll(manager);
    goTo("main-view");
    std::vector<std::string> heard;
    subscriptions.push_back(manager.listen(GlobalStateManager::CURRENT_BUCKET_CHANGED,
                                           [&](platform::events::Event&) { heard.push_back("bucket"); }));
    subscriptions.push_back(manager.listen(GlobalStateManager::CURRENT_SECTION_CHANGED, [&](platform::events::Event&) {
        heard.push_back("section " + manager.currentSection()->toString() +
                        (manager.exitApplicationOnBackKey() ? " exit" : " stay"));
        heard.push_back("projects stack " + stacks["projects"].shown);
    }));
    // when
    auto list = goTo("projects-tasks", std::string("p1"));
    // then
    EXPECT_EQ(heard, (Texts{"bucket", "section projects p1 stay", "projects stack projects-tasks"}));
    EXPECT_EQ(manager.currentBucket(), list);
    EXPECT_EQ(manager.currentSection(), list);
    EXPECT_EQ(manager.history().back(), list);
}

// Only the list screens become the current bucket, each announced; editors, settings
// and the grouping menus leave it as it was.
struct BucketCase
{
    std::string id;
    bool isBucket;
    std::string bucketId;
};

void PrintTo(const BucketCase& c, std::ostream* out)
{
    *out << c.id;
}

class BucketRule : public GlobalStateManagerTest, public ::testing::WithParamInterface<BucketCase>
{};

TEST_P(BucketRule, ListScreensBecomeTheBucket)
{
    // given the inbox as the bucket
    auto inbox = goTo("inbox");
    auto changes = counter(GlobalStateManager::CURRENT_BUCKET_CHANGED);
    // when
    auto section = goTo(GetParam().id, std::string("item"));
    // then
    EXPECT_EQ(*changes, GetParam().isBucket ? 1 : 0);
    EXPECT_EQ(manager.currentBucket(), GetParam().isBucket ? section : inbox);
    EXPECT_EQ(manager.currentBucket()->id(), GetParam().bucketId);
}

INSTANTIATE_TEST_SUITE_P(
    GlobalStateManagerTest, BucketRule,
    ::testing::Values(BucketCase{"archives", true, "archives"}, BucketCase{"backburner", true, "backburner"},
                      BucketCase{"future", true, "future"}, BucketCase{"inbox", true, "inbox"},
                      BucketCase{"next", true, "next"}, BucketCase{"notifications", true, "notifications"},
                      BucketCase{"projects", true, "projects"}, BucketCase{"projects-tasks", true, "projects"},
                      BucketCase{"contexts", true, "contexts"}, BucketCase{"context-tasks", true, "contexts"},
                      BucketCase{"tags", true, "tags"}, BucketCase{"tag-tasks", true, "tags"},
                      BucketCase{"today", true, "today"}, BucketCase{"repeating", true, "repeating"},
                      BucketCase{"trash", true, "trash"}, BucketCase{"waiting", true, "waiting"},
                      BucketCase{"search", true, "search"}, BucketCase{"main-view", true, "main-view"},
                      BucketCase{"title-edit", false, "inbox"}, BucketCase{"task-edit-main", false, "inbox"},
                      BucketCase{"task-view", false, "inbox"}, BucketCase{"preferences-content", false, "inbox"},
                      BucketCase{"preferences", false, "inbox"}, BucketCase{"menu-projects", false, "inbox"},
                      BucketCase{"menu-tags", false, "inbox"}),
    [](const auto& info) {
        std::string name = info.param.id;
        for (char& c : name)
            if (c == '-')
                c = '_';
        return name;
    });

// A project's list returned to later is driven by the id it now reads: the main view
// shows the projects container, which still holds the list.
TEST_F(GlobalStateManagerTest, BackToAProjectListShowsTheListItHeld)
{
    // given
    navigators::MapDescriptor map;
    ViewStacks stacks{map, ViewStacks::appContainers()};
    manager.setNavigationMap(&map);
    stacks.registerAll(manager);
    goTo("main-view");
    goTo("menu-projects");
    auto list = goTo("projects-tasks", std::string("p1"));
    goTo("inbox");
    stacks.forgetTold();
    // when
    manager.goBack();
    // then
    EXPECT_EQ(stacks["main"].shown, "projects");
    EXPECT_EQ(stacks["projects"].shown, "projects-tasks");
    EXPECT_EQ(stacks.told(), (std::vector<std::string>{"main"}));
    EXPECT_EQ(manager.currentSection(), list);
    EXPECT_EQ(manager.currentBucket(), list);
}

// The projects container, created only once a project's list is first asked for, is
// brought to that list when it registers, though the section now reads "projects".
TEST_F(GlobalStateManagerTest, AContainerRegisteringLateFindsTheListAskedFor)
{
    // given only the main view registered
    navigators::MapDescriptor map;
    ViewStacks stacks{map, ViewStacks::appContainers()};
    manager.setNavigationMap(&map);
    stacks["main"].setNavigatorManager(&manager);
    goTo("main-view");
    goTo("projects-tasks", std::string("p1"));
    // when
    stacks["projects"].setNavigatorManager(&manager);
    // then
    EXPECT_EQ(stacks["main"].shown, "projects");
    EXPECT_EQ(stacks["projects"].shown, "projects-tasks");
}

// The menu's state and the two tasks are announced whenever they are set.
TEST_F(GlobalStateManagerTest, MenuStateAndTasksAnnounceEverySetting)
{
    // given
    auto menu = counter(GlobalStateManager::MENU_STATE_CHANGED);
    auto editable = counter(GlobalStateManager::EDITABLE_TASK_CHANGED);
    auto selected = counter(GlobalStateManager::SELECTED_TASK_CHANGED);
    EXPECT_EQ(manager.menuState(), "menu-main");
    ASSERT_NE(manager.editableTask(), nullptr);
    EXPECT_EQ(manager.editableTask()->id(), std::nullopt);
    ASSERT_NE(manager.selectedTask(), nullptr);
    auto task = std::make_shared<model::Task>();
    task->setId("t1");
    // when
    manager.updateMenuState("menu-projects");
    manager.updateMenuState("menu-projects");
    manager.setEditableTask(task);
    manager.setEditableTask(task);
    manager.setSelectedTask(task);
    manager.resetData();
    // then
    EXPECT_EQ(manager.menuState(), "menu-projects");
    EXPECT_EQ(*menu, 2);
    EXPECT_EQ(manager.editableTask(), task);
    EXPECT_EQ(*editable, 2);
    EXPECT_EQ(manager.selectedTask(), nullptr);
    EXPECT_EQ(*selected, 2);
}

// Task counts as the count query answers them, and the first-use flag they leave; the
// flag is announced after every answer.
struct CountCase
{
    std::string name;
    std::vector<data::Records> answers;
    bool isFirstTime;
};

data::Records rows(std::vector<platform::fields::Value> totals)
{
    std::vector<platform::sql::Row> out;
    for (auto& total : totals)
        out.push_back({{"total", total}});
    return out;
}

void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.name;
}

class TaskCount : public GlobalStateManagerTest, public ::testing::WithParamInterface<CountCase>
{};

TEST_P(TaskCount, SetsTheFirstUseFlag)
{
    auto changes = counter(GlobalStateManager::IS_FIRST_TIME_CHANGED);
    for (const auto& answer : GetParam().answers)
        manager.setTaskCount(answer);
    EXPECT_EQ(manager.isFirstTime(), GetParam().isFirstTime);
    EXPECT_EQ(*changes, static_cast<int>(GetParam().answers.size()));
}

INSTANTIATE_TEST_SUITE_P(
    GlobalStateManagerTest, TaskCount,
    ::testing::Values(CountCase{"NoRows", {std::nullopt}, true}, CountCase{"NoTasks", {rows({std::int64_t{0}})}, true},
                      CountCase{"SomeTasks", {rows({std::int64_t{3}})}, false},
                      CountCase{"FirstRowCounts", {rows({std::int64_t{3}, std::int64_t{0}})}, false},
                      CountCase{"FractionIsCut", {rows({0.6})}, true},
                      CountCase{"NoRowsKeepTheCount", {rows({std::int64_t{3}}), std::nullopt, rows({})}, false},
                      CountCase{"AllTasksGone", {rows({std::int64_t{3}}), rows({std::int64_t{0}})}, true}),
    [](const auto& info) { return info.param.name; });

// What is about to be stored carries the current user's id, as the user reads at that
// moment; without a user nothing is stamped.
TEST_F(GlobalStateManagerTest, StampsTheCurrentUsersId)
{
    // given
    auto task = std::make_shared<model::Task>();
    task->setUserId("before");
    manager.setUser(task);
    EXPECT_EQ(task->userId(), "before");
    auto user = std::make_shared<model::User>();
    user->setId("u1");
    manager.setCurrentUser(user);
    model::Project project;
    std::vector<std::shared_ptr<model::Task>> batch{std::make_shared<model::Task>(), std::make_shared<model::Task>()};
    // when
    manager.setUser(task);
    manager.setUser(project);
    user->setId("u2");
    manager.setUserToCollection(batch);
    // then
    EXPECT_EQ(task->userId(), "u1");
    EXPECT_EQ(project.userId(), "u1");
    EXPECT_EQ(batch[0]->userId(), "u2");
    EXPECT_EQ(batch[1]->userId(), "u2");
}

} // namespace
} // namespace tivora::shell
