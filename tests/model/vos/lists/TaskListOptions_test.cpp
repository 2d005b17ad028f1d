#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants/FilterDate.h"
#include "model/vos/lists/ArchiveList.h"
#include "model/vos/lists/ListTesting.h"
#include "model/vos/lists/TaskList.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/PinnedMoments.h"
#include "support/PrintedName.h"

namespace tivora::model {
namespace {

using namespace testing;
using Codes = std::vector<std::uint32_t>;
using platform::date::CalendarFields;

// A list with no tasks offers nothing; its first task fills the option lists, which
// stay the same objects, and "filtersChanged" follows the insertion.
TEST(TaskListOptions, FirstTaskFillsTheOptions)
{
    // given
    platform::loop::ManualRunLoop loop;
    TaskList list;
    auto& flags = list.flags();
    EXPECT_TRUE(list.flags().empty() && list.energies().empty() && list.times().empty() && list.tags().empty() &&
                list.contexts().empty() && list.people().empty() && list.dates().empty());
    ListEvents events(list);
    std::vector<std::string> flagResets;
    auto watch = flags.listen(TaskList::OptionList<std::uint32_t>::Event::COLLECTION_CHANGE,
                              [&](platform::events::Event&) { flagResets.push_back(std::to_string(flags.length())); });
    auto task = makeTask("a", 1);
    task->setFlag(3);
    task->setEnergy(2);
    task->setTime(1);
    task->setTags("t1");
    task->setContextId("c1");
    task->setContextName("Home");
    task->setAssignedToId("p1");
    task->setAssignedName("Ann");
    task->setDueDate(Days(loop.now()).tomorrow);

    // when
    list.addTask(task);

    // then
    EXPECT_EQ(events.entries, (std::vector<std::string>{"add a 0", "filtersChanged"}));
    EXPECT_EQ(&list.flags(), &flags);
    EXPECT_EQ(flagResets, (std::vector<std::string>{"1"}));
    EXPECT_EQ(list.flags().items(), Codes{3});
    EXPECT_EQ(list.energies().items(), Codes{2});
    EXPECT_EQ(list.times().items(), std::vector<CodeOption>{CodeOption(1)});
    EXPECT_EQ(list.tags().items(), std::vector<std::string>{"t1"});
    EXPECT_EQ(list.contexts().items(), std::vector<NamedOption>{NamedOption("c1", "Home")});
    EXPECT_EQ(list.people().items(), std::vector<NamedOption>{NamedOption("p1", "Ann")});
    EXPECT_EQ(list.dates().items(), Codes{FilterDate::ONE_WEEK});
}

// Each value is offered once, in the order of its first appearance; missing and zero
// values offer nothing, and a context or person without a name is not offered.
TEST(TaskListOptions, DistinctValuesInOrderOfFirstAppearance)
{
    // given
    platform::loop::ManualRunLoop loop;
    auto a = makeTask("a");
    a->setFlag(2);
    a->setEnergy(3);
    a->setTime(4);
    a->setCustomTime(30);
    a->setTags("t2,t1");
    a->setContextId("c2");
    a->setContextName("Work");
    auto b = makeTask("b");
    b->setFlag(1);
    b->setTime(4);
    b->setCustomTime(45);
    b->setTags("t1,t3");
    b->setContextId("c1");
    b->setContextName(std::nullopt);
    b->setAssignedToId("p1");
    b->setAssignedName("Ann");
    auto c = makeTask("c");
    c->setFlag(2);
    c->setEnergy(1);
    c->setTime(2);
    c->setCustomTime(30);
    c->setContextId("c2");
    c->setContextName("Work, again");
    c->setAssignedToId("");
    c->setAssignedName("Nobody");
    auto d = makeTask("d");
    d->setTime(4);
    d->setTags("");
    auto e = makeTask("e");
    e->setCustomTime(30);
    e->setAssignedToId("p2");
    e->setAssignedName(std::nullopt);
    auto f = makeTask("f");
    f->setTime(0);
    f->setCustomTime(20);

    // when
    TaskList list({a, b, c, d, e, f});

    // then
    EXPECT_EQ(list.flags().items(), (Codes{2, 1}));
    EXPECT_EQ(list.energies().items(), (Codes{3, 1}));
    EXPECT_EQ(list.times().items(),
              (std::vector<CodeOption>{CodeOption(4, std::nullopt, 30), CodeOption(4, std::nullopt, 45), CodeOption(2),
                                       CodeOption(4, std::nullopt, 20)}));
    EXPECT_EQ(list.tags().items(), (std::vector<std::string>{"t2", "t1", "t3"}));
    EXPECT_EQ(list.contexts().items(), (std::vector<NamedOption>{NamedOption("c2", "Work")}));
    EXPECT_EQ(list.people().items(), (std::vector<NamedOption>{NamedOption("p1", "Ann")}));
}

class TaskListDateOptions : public ::testing::TestWithParam<test::PinnedMoment>
{
protected:
    platform::loop::ManualRunLoop loop{platform::date::fromLocalFields(GetParam().local)};
    Days days{loop.now()};
};

INSTANTIATE_TEST_SUITE_P(PinnedClock, TaskListDateOptions, ::testing::ValuesIn(test::pinnedMoments()),
                         test::PrintedName());

// Each due date is offered under the first range that holds it, and each range once.
TEST_P(TaskListDateOptions, DueDatesOfferTheirFirstRange)
{
    struct Case
    {
        const char* scenario;
        std::vector<int> dueInDays;
        Codes expected;
    };
    const Case cases[] = {
        {"due in 10 days", {10}, {FilterDate::TWO_WEEKS}},
        {"due in six weeks", {42}, {}},
        {"overdue and due today", {-3, 0}, {FilterDate::OVERDUE}},
        {"the ends of the ranges",
         {7, 1, 14, 8, 15, 0},
         {FilterDate::ONE_WEEK, FilterDate::TWO_WEEKS, FilterDate::ONE_MONTH, FilterDate::OVERDUE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // given
        std::vector<TaskPtr> tasks;
        for (int offset : c.dueInDays) {
            tasks.push_back(makeTask("t"));
            tasks.back()->setDueDate(days.plus(offset));
        }

        // when
        TaskList list(tasks);

        // then
        EXPECT_EQ(list.dates().items(), c.expected);
    }
}

// The archive runs from the task done last to the oldest; ties go below, a task without
// a done time is the oldest. It offers no filters, so an insertion rebuilds nothing.
TEST(ArchiveListOrder, NewestDoneFirstWithoutRebuildingOptions)
{
    // given
    using platform::date::fromMs;
    auto withDoneOn = [](const std::string& id, std::optional<std::int64_t> ms) {
        auto task = makeTask(id, 0, true);
        task->setIsArchived(true);
        task->setFlag(1);
        if (ms)
            task->setDoneOn(fromMs(*ms));
        return task;
    };
    ArchiveList archive({withDoneOn("300", 300), withDoneOn("100", 100), withDoneOn("none", std::nullopt)}, "archives",
                        "u1");
    ListEvents events(archive);

    // when
    archive.addTask(withDoneOn("200", 200));
    archive.addTask(withDoneOn("second 300", 300));
    archive.addTask(withDoneOn("undated", std::nullopt));
    archive.addTask(withDoneOn("400", 400));

    // then
    EXPECT_EQ(idsOf(archive), (std::vector<std::string>{"400", "300", "second 300", "200", "100", "none", "undated"}));
    for (const auto& entry : events.entries)
        EXPECT_NE(entry, TaskList::FILTERS_CHANGE);
}

// While held, changes leave the option lists as they were; the end of the last hold
// rebuilds them once, to what a list of the same tasks offers, and a hold without a
// change announces nothing.
TEST(TaskListOptions, HeldFiltersAreRebuiltOnceWhenTheLastHoldEnds)
{
    // given a list of one task, held twice
    platform::loop::ManualRunLoop loop;
    auto tagged = [](const std::string& id, std::uint32_t priority, std::uint32_t flag, const char* tags) {
        auto task = makeTask(id, priority);
        task->setFlag(flag);
        task->setTags(tags);
        return task;
    };
    auto first = tagged("a", 5, 1, "t1");
    TaskList list({first});
    ListEvents events(list);
    list.holdFilters();
    list.holdFilters();

    // when tasks arrive and a held one changes
    list.addTask(tagged("b", 9, 2, "t2,t1"));
    list.push(tagged("c", 1, 3, "t3"));
    first->setTags("t4");
    list.taskUpdated(first);
    list.releaseFilters();

    // then the options are still those of the first task
    EXPECT_EQ(list.flags().items(), (Codes{1}));
    EXPECT_EQ(list.tags().items(), (std::vector<std::string>{"t1"}));
    EXPECT_EQ(std::count(events.entries.begin(), events.entries.end(), TaskList::FILTERS_CHANGE), 0);

    // when the last hold ends
    list.releaseFilters();

    // then one rebuild, to the options of the same tasks
    TaskList same(list.items());
    EXPECT_EQ(idsOf(list), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(events.entries.back(), TaskList::FILTERS_CHANGE);
    EXPECT_EQ(std::count(events.entries.begin(), events.entries.end(), TaskList::FILTERS_CHANGE), 1);
    EXPECT_EQ(list.flags().items(), same.flags().items());
    EXPECT_EQ(list.tags().items(), same.tags().items());
    EXPECT_EQ(list.tags().items(), (std::vector<std::string>{"t2", "t1", "t4", "t3"}));

    // when a hold ends without a change, or ends once too often
    events.entries.clear();
    list.holdFilters();
    list.releaseFilters();
    list.releaseFilters();
    list.addTask(tagged("d", 0, 4, ""));

    // then nothing was announced for it, and the next change rebuilds at once
    EXPECT_EQ(events.entries, (std::vector<std::string>{"add d 3", "filtersChanged"}));
    EXPECT_EQ(list.flags().items(), (Codes{2, 1, 3, 4}));
}

} // namespace
} // namespace tivora::model
