#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/lists/ListTesting.h"
#include "model/vos/lists/TaskList.h"
#include "model/vos/lists/TodayList.h"
#include "platform/loop/ManualRunLoop.h"

namespace tivora::model {
namespace {

using namespace testing;
using Ids = std::vector<std::string>;

struct OrderCase
{
    const char* scenario;
    std::vector<TaskPtr> held;
    TaskPtr added;
    Ids expected;
};

// Undone tasks go by priority, high first and below their equals; a done task heads the
// done part; the order a list was loaded in is kept.
TEST(TaskListOrder, AddTaskPlacesByPriorityThenDoneState)
{
    const OrderCase cases[] = {
        {"priority 5 among 7, 5, 3 and a done task",
         {makeTask("7", 7), makeTask("5", 5), makeTask("3", 3), makeTask("d", 9, true)},
         makeTask("new", 5),
         {"7", "5", "new", "3", "d"}},
        {"above every task", {makeTask("7", 7), makeTask("3", 3)}, makeTask("new", 8), {"new", "7", "3"}},
        {"below every undone task, before a done one of higher priority",
         {makeTask("7", 7), makeTask("d", 9, true)},
         makeTask("new", 5),
         {"7", "new", "d"}},
        {"below every task", {makeTask("7", 7), makeTask("3", 3)}, makeTask("new", 1), {"7", "3", "new"}},
        {"into an empty list", {}, makeTask("new", 1), {"new"}},
        {"done, heading the done part",
         {makeTask("7", 7), makeTask("d1", 1, true), makeTask("d2", 9, true)},
         makeTask("new", 5, true),
         {"7", "new", "d1", "d2"}},
        {"done, into a list without done tasks",
         {makeTask("7", 7), makeTask("3", 3)},
         makeTask("new", 9, true),
         {"7", "3", "new"}},
        {"a list loaded out of order keeps it",
         {makeTask("3", 3), makeTask("7", 7)},
         makeTask("new", 5),
         {"new", "3", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // given
        TaskList list(c.held, "search", "u1");

        // when
        list.addTask(c.added);

        // then
        EXPECT_EQ(idsOf(list), c.expected);
    }
}

class TaskListEvents : public ::testing::Test
{
protected:
    TaskPtr high = makeTask("high", 9);
    TaskPtr low = makeTask("low", 1);
    TaskList list{{high, low}, "search", "u1"};
    ListEvents events{list};
};

// A push announces the insertion, the rebuilt options and then the push itself; a
// silent push only the first two; a task that does not belong nothing at all.
TEST_F(TaskListEvents, PushAnnouncesInOrder)
{
    // given
    auto loud = makeTask("loud", 5);
    auto quiet = makeTask("quiet", 0);
    auto deleted = makeTask("deleted", 5);
    deleted->setIsDeleted(true);

    // when
    list.push(loud);
    list.push(quiet, true);
    list.push(deleted);

    // then
    EXPECT_EQ(events.entries, (Ids{"add loud 1", "filtersChanged", "push loud", "add quiet 3", "filtersChanged"}));
    EXPECT_EQ(idsOf(list), (Ids{"high", "loud", "low", "quiet"}));
}

// A push does not look for the task: pushed twice, it is held twice.
TEST_F(TaskListEvents, PushingTwiceHoldsTwice)
{
    // when
    list.push(low, true);

    // then
    EXPECT_EQ(idsOf(list), (Ids{"high", "low", "low"}));
}

// A task that no longer belongs leaves with one "pop"; a second update finds nothing to do.
TEST_F(TaskListEvents, UpdatedTaskThatLeaves)
{
    // given
    high->setIsDeleted(true);

    // when
    const bool first = list.taskUpdated(high);
    const auto afterFirst = events.entries;
    const bool second = list.taskUpdated(high);

    // then
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(afterFirst, (Ids{"remove high 0", "pop high", "filtersChanged"}));
    EXPECT_EQ(events.entries, afterFirst);
    EXPECT_EQ(idsOf(list), (Ids{"low"}));
}

// A task that stays keeps its place and only the options are rebuilt; one that now
// belongs joins at its place without a "push".
TEST_F(TaskListEvents, UpdatedTaskThatStaysOrJoins)
{
    // given
    low->setFlag(2);
    auto newcomer = makeTask("newcomer", 5);

    // when
    const bool stays = list.taskUpdated(low);
    const bool joins = list.taskUpdated(newcomer);

    // then
    EXPECT_TRUE(stays);
    EXPECT_TRUE(joins);
    EXPECT_EQ(events.entries, (Ids{"filtersChanged", "add newcomer 1", "filtersChanged"}));
    EXPECT_EQ(idsOf(list), (Ids{"high", "newcomer", "low"}));
    EXPECT_EQ(list.flags().items(), (std::vector<std::uint32_t>{2}));
}

// Completing a task moves it to the top of the done part of every list that holds it,
// without a "pop"; reopening it puts it back among the undone tasks by priority.
TEST(TaskListDone, DoneTaskMovesToTheTopOfTheDonePartOfEveryList)
{
    // given
    platform::loop::ManualRunLoop loop;
    auto a = makeTask("a", 9);
    auto b = makeTask("b", 5);
    auto c = makeTask("c", 1);
    auto done = makeTask("done", 7, true);
    for (const auto& task : {a, b, c, done})
        task->setIsToday(true);
    TaskList search({a, b, c, done}, "search", "u1");
    TodayList today({a, b, c, done}, "today", "u1");
    ListEvents events(search);

    // when
    b->setIsDone(true);
    search.taskDoneUpdated(b);
    today.taskDoneUpdated(b);

    // then
    EXPECT_EQ(idsOf(search), (Ids{"a", "c", "b", "done"}));
    EXPECT_EQ(idsOf(today), (Ids{"a", "c", "b", "done"}));
    EXPECT_EQ(events.entries, (Ids{"remove b 1", "add b 2", "filtersChanged"}));

    // when
    b->setIsDone(false);
    search.taskDoneUpdated(b);

    // then
    EXPECT_EQ(idsOf(search), (Ids{"a", "b", "c", "done"}));
}

// A completed change that also took the task out of the list removes it without a "pop".
TEST(TaskListDone, DoneTaskThatNoLongerBelongsLeavesQuietly)
{
    // given
    platform::loop::ManualRunLoop loop;
    auto a = makeTask("a", 9);
    a->setIsToday(true);
    TodayList today({a}, "today", "u1");
    ListEvents events(today);

    // when
    a->setIsDone(true);
    a->setIsDelayed(true);
    today.taskDoneUpdated(a);

    // then
    EXPECT_TRUE(today.empty());
    EXPECT_EQ(events.entries, (Ids{"remove a 0"}));
}

// A new priority moves the task to the place of that priority.
TEST(TaskListOrderUpdated, TaskMovesToThePlaceOfItsNewPriority)
{
    // given
    auto a = makeTask("a", 30);
    auto b = makeTask("b", 20);
    auto c = makeTask("c", 10);
    auto done = makeTask("done", 40, true);
    TaskList list({a, b, c, done}, "search", "u1");

    // when
    c->setPriority(35);
    list.taskOrderUpdated(c);
    a->setPriority(5);
    list.taskOrderUpdated(a);

    // then
    EXPECT_EQ(idsOf(list), (Ids{"c", "b", "a", "done"}));
}

struct Marks
{
    bool editable;
    bool selected;
    bool insertable;
    bool operator==(const Marks&) const = default;
};

std::vector<Marks> marksOf(const TaskList& list)
{
    std::vector<Marks> marks;
    for (const auto& task : list)
        marks.push_back({task->editable(), task->selected(), task->insertable()});
    return marks;
}

// Edit mode makes every row editable and unselected; insert mode marks the unselected
// rows as targets; leaving edit mode clears all three marks. The marks sit on the shared
// tasks, so a mode set through a filtered view shows in the whole list.
TEST(TaskListModes, EditAndInsertMarks)
{
    // given
    auto a = makeTask("a", 3);
    auto b = makeTask("b", 2);
    auto c = makeTask("c", 1);
    b->setSelected(true);
    c->setInsertable(true);
    TaskList whole({a, b, c}, "next", "u1");
    TaskList view({a, b});

    // when
    view.setEditMode(true);

    // then
    EXPECT_EQ(marksOf(whole), (std::vector<Marks>{{true, false, false}, {true, false, false}, {false, false, true}}));

    // when
    b->setSelected(true);
    whole.setInsertMode(true);

    // then: c is not editable, b is selected
    EXPECT_EQ(marksOf(whole), (std::vector<Marks>{{true, false, true}, {true, true, false}, {false, false, true}}));
    EXPECT_EQ(idsOf(whole.getSelected()), (Ids{"b"}));

    // when
    whole.setEditMode(false);

    // then
    EXPECT_EQ(marksOf(whole), (std::vector<Marks>(3, {false, false, false})));
}

// The selected tasks come in list order, and unSelectAll clears them all.
TEST(TaskListModes, SelectedTasksInListOrder)
{
    // given
    auto a = makeTask("a", 3);
    auto b = makeTask("b", 2);
    auto c = makeTask("c", 1);
    c->setSelected(true);
    a->setSelected(true);
    TaskList list({a, b, c});

    // then
    EXPECT_EQ(idsOf(list.getSelected()), (Ids{"a", "c"}));

    // when
    list.unSelectAll();

    // then
    EXPECT_TRUE(list.getSelected().empty());
}

// The plain list (searches, filtered views) holds every task that is not trashed, and
// gives a new task its owner and nothing else.
TEST(TaskListPlain, MembershipAndNewTask)
{
    // given
    platform::loop::ManualRunLoop loop;
    TaskList list({}, "search", "u1");
    Task archivedMaster;
    archivedMaster.setIsArchived(true);
    archivedMaster.setIsRecurringMaster(true);
    Task trashed;
    trashed.setIsDeleted(true);

    // when
    auto created = list.createTask();

    // then
    EXPECT_TRUE(list.taskBelongs(archivedMaster));
    EXPECT_FALSE(list.taskBelongs(trashed));
    EXPECT_EQ(list.title(), "");
    EXPECT_EQ(created->userId(), "u1");
    EXPECT_TRUE(created->getDifferences(Task()).empty());
    EXPECT_TRUE(list.empty());
}

} // namespace
} // namespace tivora::model
