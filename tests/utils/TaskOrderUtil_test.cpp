#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/lists/ListTesting.h"
#include "model/vos/lists/TaskList.h"
#include "utils/TaskOrderUtil.h"

namespace tivora::utils {
namespace {

using model::TaskList;
using model::testing::idsOf;
using model::testing::prioritiesOf;
using model::testing::TaskPtr;
using Entries = std::vector<std::string>;

// A list written as "A40* B30 C20- D10!": id, priority, then * selected, - hidden by
// the screen's filter, ! done.
struct Board
{
    explicit Board(const std::string& written)
    {
        std::istringstream in(written);
        std::vector<TaskPtr> shownTasks;
        for (std::string token; in >> token;) {
            std::size_t digits = 0;
            while (digits < token.size() && std::isalpha(static_cast<unsigned char>(token[digits])))
                ++digits;
            std::size_t end = digits;
            while (end < token.size() && std::isdigit(static_cast<unsigned char>(token[end])))
                ++end;
            auto task = model::testing::makeTask(
                token.substr(0, digits), static_cast<std::uint32_t>(std::stoul(token.substr(digits, end - digits))));
            const std::string marks = token.substr(end);
            task->setSelected(marks.find('*') != std::string::npos);
            task->setIsDone(marks.find('!') != std::string::npos);
            tasks.push_back(task);
            if (marks.find('-') == std::string::npos)
                shownTasks.push_back(task);
        }
        whole = std::make_unique<TaskList>(tasks, "next", "u1");
        shown = std::make_unique<TaskList>(shownTasks);
    }

    TaskPtr find(const std::string& id) const
    {
        for (const auto& task : tasks)
            if (task->id() == id)
                return task;
        return nullptr;
    }

    // What the tasks manager does when the saved copies come back: a changed priority
    // moves the task; an unchanged one leaves it where it is.
    void apply(const std::vector<TaskPtr>& copies)
    {
        for (const auto& copy : copies) {
            auto held = find(*copy->id());
            if (held->priority() == copy->priority())
                continue;
            held->setPriority(copy->priority());
            whole->taskOrderUpdated(held);
        }
    }

    std::vector<TaskPtr> tasks;
    std::unique_ptr<TaskList> whole;
    std::unique_ptr<TaskList> shown;
};

enum class Action { First, Last, Up, Down, Insert };

std::vector<TaskPtr> run(Board& board, Action action, const std::string& target = "")
{
    switch (action) {
    case Action::First:
        return TaskOrderUtil::placeFirst(*board.whole);
    case Action::Last:
        return TaskOrderUtil::placeLast(*board.whole);
    case Action::Up:
        return TaskOrderUtil::moveUp(*board.whole, *board.shown);
    case Action::Down:
        return TaskOrderUtil::moveDown(*board.whole, *board.shown);
    case Action::Insert:
        return TaskOrderUtil::insertInto(*board.whole, board.find(target));
    }
    return {};
}

struct OrderCase
{
    const char* scenario;
    const char* list;
    Action action;
    const char* target;
    Entries copies;
    Entries orderAfterSaving;
};

// Each ordering action: the copies it returns (id and new priority, in their new order)
// and the list's order once the tasks manager has applied them. Moves swap the priority
// values of the places; done tasks take no part.
TEST(TaskOrderUtil, OrderingActions)
{
    const OrderCase cases[] = {
        // Nothing selected, nothing to save.
        {"first, nothing selected", "A40 B30 C20!", Action::First, "", {}, {"A", "B", "C"}},
        {"last, nothing selected", "A40 B30 C20!", Action::Last, "", {}, {"A", "B", "C"}},
        {"up, nothing selected", "A40 B30 C20!", Action::Up, "", {}, {"A", "B", "C"}},
        {"down, nothing selected", "A40 B30 C20!", Action::Down, "", {}, {"A", "B", "C"}},
        {"insert, nothing selected", "A40 B30 C20!", Action::Insert, "B", {}, {"A", "B", "C"}},
        // Up and Down at the ends.
        {"up on the first task", "A40* B30 C20", Action::Up, "", {}, {"A", "B", "C"}},
        {"up on a block at the top", "A40* B30* C20", Action::Up, "", {}, {"A", "B", "C"}},
        {"down on the last task", "A40 B30 C20*", Action::Down, "", {}, {"A", "B", "C"}},
        {"down on a block at the bottom", "A40 B30* C20*", Action::Down, "", {}, {"A", "B", "C"}},
        {"down on the last undone task: done tasks do not give way",
         "A40 B30* C50!",
         Action::Down,
         "",
         {},
         {"A", "B", "C"}},
        // One place up or down.
        {"up on a block", "A40 B30* C20* D10", Action::Up, "", {"B:40", "C:30", "A:20"}, {"B", "C", "A", "D"}},
        {"down on a block", "A40 B30* C20* D10", Action::Down, "", {"D:30", "B:20", "C:10"}, {"A", "D", "B", "C"}},
        {"up over a hidden task", "A30 H20- B10*", Action::Up, "", {"B:30", "A:20", "H:10"}, {"B", "A", "H"}},
        {"down over a hidden task", "A30* H20- B10", Action::Down, "", {"H:30", "B:20", "A:10"}, {"H", "B", "A"}},
        {"up on a done task", "A30 B20 C10!*", Action::Up, "", {}, {"A", "B", "C"}},
        // To the top or the bottom.
        {"first, two of five", "A50* B40 C30* D20 E10", Action::First, "", {"C:40", "B:30"}, {"A", "C", "B", "D", "E"}},
        {"first, a selected done task stays",
         "A40 B30* C20 D10! E50!*",
         Action::First,
         "",
         {"B:40", "A:30"},
         {"B", "A", "C", "D", "E"}},
        {"last, above a done task of higher priority",
         "A40* B30 C20 D50!",
         Action::Last,
         "",
         {"B:40", "C:30", "A:20"},
         {"B", "C", "A", "D"}},
        // After a chosen task.
        {"insert, from above and below",
         "A60* B50 T40 C30 D20* E10",
         Action::Insert,
         "T",
         {"B:60", "T:50", "A:40", "D:30", "C:20"},
         {"B", "T", "A", "D", "C", "E"}},
        {"insert after the last undone task is last",
         "A30* B20 C10 D40!",
         Action::Insert,
         "C",
         {"B:30", "C:20", "A:10"},
         {"B", "C", "A", "D"}},
        {"insert after a done task is last",
         "A30* B20 C10 D40!",
         Action::Insert,
         "D",
         {"B:30", "C:20", "A:10"},
         {"B", "C", "A", "D"}},
        {"insert, already right after the target",
         "A40 T30 B20* C10",
         Action::Insert,
         "T",
         {"B:20"},
         {"A", "T", "B", "C"}},
        // Equal priorities swap equal values: both copies come back unchanged and nothing moves.
        {"up past an equal priority", "A10 B10*", Action::Up, "", {"B:10", "A:10"}, {"A", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // given
        Board board(c.list);
        const Entries before = prioritiesOf(board.tasks);

        // when
        auto copies = run(board, c.action, c.target);

        // then: the list and its tasks are untouched until the copies are saved
        EXPECT_EQ(prioritiesOf(copies), c.copies);
        EXPECT_EQ(prioritiesOf(*board.whole), before);
        for (const auto& copy : copies)
            EXPECT_NE(copy, board.find(*copy->id()));

        // when
        board.apply(copies);

        // then
        EXPECT_EQ(idsOf(*board.whole), c.orderAfterSaving);
    }
}

// A target that is selected or not in the list moves nothing.
TEST(TaskOrderUtil, InsertWithoutAUsableTarget)
{
    // given
    Board board("A30* B20* C10");
    auto stranger = model::testing::makeTask("S", 5);

    // then
    EXPECT_TRUE(TaskOrderUtil::insertInto(*board.whole, board.find("B")).empty());
    EXPECT_TRUE(TaskOrderUtil::insertInto(*board.whole, stranger).empty());
    EXPECT_TRUE(TaskOrderUtil::insertInto(*board.whole, nullptr).empty());
}

// The building blocks stop below a selected task, record what they touch, and keep a
// task's first copy: a task moved twice in one request keeps the values distinct.
TEST(TaskOrderUtil, BuildingBlocks)
{
    // given
    Board board("A40 B30 C20* D10 E5*");
    TaskOrderUtil::WorkingArray tasks = board.whole->items();
    TaskOrderUtil::CopyMap copies;

    // when
    const auto firstStop = TaskOrderUtil::moveItemUpTo(tasks, 2, 1, copies);
    const auto secondStop = TaskOrderUtil::moveUpTo(tasks, 1, copies);
    const auto blocked = TaskOrderUtil::moveItemUpTo(tasks, 1, 0, copies);
    const auto stopsBelowSelected = TaskOrderUtil::moveUpTo(tasks, 4, copies);

    // then
    EXPECT_EQ(firstStop, 1u);
    EXPECT_EQ(secondStop, 0u);
    EXPECT_EQ(blocked, 1u);
    EXPECT_EQ(stopsBelowSelected, 1u);
    EXPECT_EQ(idsOf(tasks), (Entries{"C", "E", "A", "B", "D"}));
    Entries values;
    for (const auto& task : tasks)
        values.push_back(*task->id() + ":" + std::to_string(copies.at(task.get())->priority()));
    EXPECT_EQ(values, (Entries{"C:40", "E:30", "A:20", "B:10", "D:5"}));

    // when: a move of zero places
    TaskOrderUtil::CopyMap zero;
    TaskOrderUtil::moveItemDownTo(tasks, 3, 3, zero);

    // then
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(prioritiesOf(std::vector<TaskPtr>{zero.begin()->second}), Entries{"B:30"});
}

// The steps the whole-list moves are defined by, one task at a time.
std::vector<TaskPtr> collected(const TaskOrderUtil::WorkingArray& tasks, const TaskOrderUtil::CopyMap& copies)
{
    std::vector<TaskPtr> result;
    for (const auto& task : tasks)
        if (auto copy = copies.find(task.get()); copy != copies.end())
            result.push_back(copy->second);
    return result;
}

std::vector<TaskPtr> stepwisePlaceFirst(TaskOrderUtil::WorkingArray tasks)
{
    TaskOrderUtil::CopyMap copies;
    for (std::size_t i = 1; i < tasks.size(); ++i)
        if (tasks[i]->selected())
            TaskOrderUtil::moveUpTo(tasks, i, copies);
    return collected(tasks, copies);
}

std::vector<TaskPtr> stepwisePlaceLast(TaskOrderUtil::WorkingArray tasks)
{
    TaskOrderUtil::CopyMap copies;
    for (std::size_t i = tasks.size() - 1; i-- > 0;)
        if (tasks[i]->selected())
            TaskOrderUtil::moveDownTo(tasks, i, copies);
    return collected(tasks, copies);
}

std::vector<TaskPtr> stepwiseInsert(TaskOrderUtil::WorkingArray tasks, std::size_t p)
{
    if (p + 1 == tasks.size())
        return stepwisePlaceLast(tasks);
    TaskOrderUtil::CopyMap copies;
    for (std::size_t i = p + 2; i-- > 0;)
        if (tasks[i]->selected())
            TaskOrderUtil::moveItemDownTo(tasks, i, p, copies);
    for (std::size_t i = p + 1; i < tasks.size(); ++i)
        if (tasks[i]->selected())
            TaskOrderUtil::moveItemUpTo(tasks, i, p + 1, copies);
    return collected(tasks, copies);
}

// First, Last and Insert work out a whole move at once; on any selection they give the
// copies and values that moving the tasks one at a time gives.
TEST(TaskOrderUtil, WholeListMovesEqualTheirSteps)
{
    std::mt19937 random(20250314);
    for (int round = 0; round < 400; ++round) {
        // given
        const std::size_t n = 1 + random() % 12;
        std::vector<TaskPtr> tasks;
        std::uint32_t priority = 200;
        for (std::size_t i = 0; i < n; ++i) {
            priority -= random() % 4 == 0 ? 0 : 1 + random() % 9;
            auto task = model::testing::makeTask("T" + std::to_string(i), priority);
            task->setSelected(random() % 3 == 0);
            tasks.push_back(task);
        }
        TaskList list(tasks);
        SCOPED_TRACE(::testing::PrintToString(prioritiesOf(tasks)) + " selected " +
                     ::testing::PrintToString(idsOf(list.getSelected())));

        // then
        EXPECT_EQ(prioritiesOf(TaskOrderUtil::placeFirst(list)), prioritiesOf(stepwisePlaceFirst(tasks)));
        EXPECT_EQ(prioritiesOf(TaskOrderUtil::placeLast(list)), prioritiesOf(stepwisePlaceLast(tasks)));
        for (std::size_t p = 0; p < n; ++p) {
            if (tasks[p]->selected())
                continue;
            EXPECT_EQ(prioritiesOf(TaskOrderUtil::insertInto(list, tasks[p])), prioritiesOf(stepwiseInsert(tasks, p)))
                << "after " << *tasks[p]->id();
        }
    }
}

} // namespace
} // namespace tivora::utils
