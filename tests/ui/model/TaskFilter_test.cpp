/*
 * Runs TaskFilter over small sets of tasks and checks which ids come back, in which order, and
 * which tasks stay selected. The fixture supplies a run loop set to a fixed time, dates counted
 * from that time, and a helper that builds preselected tasks. One test combines two filters, one
 * walks a table with a fresh filter for each row, and the last asks about single tasks through
 * matches().
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants/FilterDate.h"
#include "model/vos/lists/ListTesting.h"
#include "platform/loop/ManualRunLoop.h"
#include "ui/model/TaskFilter.h"

namespace tivora::ui {
namespace {

using model::CodeOption;
using model::NamedOption;
using model::Task;
using model::testing::Days;
using model::testing::idsOf;
using model::testing::makeTask;
using model::testing::TaskPtr;
using Ids = std::vector<std::string>;

// Only the id is set, so the tag cases below match on the id alone, against the comma-separated
// ids that a task holds.
std::shared_ptr<model::Tag> tagWithId(const std::string& id)
{
    auto tag = std::make_shared<model::Tag>();
    tag->setId(id);
    return tag;
}

// The loop is declared before the days because members are built in that order and days reads
// loop.now().
class TaskFilterTest : public ::testing::Test
{
protected:
    // One millisecond before local midnight, the latest moment of a day: a date rule that compared
    // times of day instead of whole days would show up here.
    platform::loop::ManualRunLoop loop{platform::date::fromLocalFields({2025, 3, 14, 23, 59, 59, 999})};
    Days days{loop.now()};

    // Tasks with one value each of every filtered property, all selected.
    TaskPtr task(const std::string& id, const std::function<void(Task&)>& given)
    {
        auto t = makeTask(id);
        // Selected before given runs, so a later false can only come from the filter, unless given
        // itself clears it.
        t->setSelected(true);
        given(*t);
        return t;
    }
};

// A filter holds alternatives; every non-empty filter must pass. A rejected task loses
// its selection, a passing one keeps it.
TEST_F(TaskFilterTest, CombinedFiltersShowOnlyTasksThatPassAll)
{
    // given
    auto both = task("both", [](Task& t) {
        t.setContextId("c1");
        t.setFlag(1);
    });
    auto otherFlag = task("otherFlag", [](Task& t) {
        t.setContextId("c1");
        t.setFlag(2);
    });
    auto otherContext = task("otherContext", [](Task& t) {
        t.setContextId("c2");
        t.setFlag(1);
    });
    auto secondFlag = task("secondFlag", [](Task& t) {
        t.setContextId("c1");
        t.setFlag(3);
    });
    TaskFilter filter;
    // One context and two flags: "both" passes with c1 and flag 1, "secondFlag" with c1 and flag
    // 3. "otherFlag" has the right context but flag 2, and "otherContext" the right flag but c2,
    // so each of them fails exactly one filter.
    filter.contexts = {NamedOption("c1", "Home")};
    filter.flag = {CodeOption(1), CodeOption(3)};

    // when
    auto shown = filter.filter({both, otherFlag, otherContext, secondFlag});

    // then
    EXPECT_EQ(idsOf(shown), (Ids{"both", "secondFlag"}));
    // The filter changes the tasks it was given, not copies, which is why the selection can be
    // read from the same pointers afterwards.
    EXPECT_TRUE(both->selected());
    EXPECT_TRUE(secondFlag->selected());
    EXPECT_FALSE(otherFlag->selected());
    EXPECT_FALSE(otherContext->selected());
}

// One row of the table: choose sets up an empty filter, and expected lists the ids in the order of
// the task list. The scenario text also takes part in a check, so renaming "no filter" breaks the
// hasFilters() expectation.
struct FilterCase
{
    const char* scenario;
    std::function<void(TaskFilter&)> choose;
    Ids expected;
};

// Each filter on its own, over tasks that differ in every filtered property.
TEST_F(TaskFilterTest, EachFilterComparesItsProperty)
{
    // given
    const Days d = days;
    // The order here is the order of every expected list. The lambdas hold d by reference, which
    // is fine because task() calls them at once.
    std::vector<TaskPtr> tasks = {
        task("plain", [](Task&) {}),
        task("home", [](Task& t) { t.setContextId("c1"); }),
        task("high", [](Task& t) { t.setEnergy(3); }),
        task("quick", [](Task& t) { t.setTime(1); }),
        task("custom30",
             [](Task& t) {
                 // Two tasks share time code 4 and differ only in the custom minutes, so a filter
                 // for code 4 with 30 minutes must compare both values: it takes custom30 and
                 // leaves custom45.
                 t.setTime(4);
                 t.setCustomTime(30);
             }),
        task("custom45",
             [](Task& t) {
                 t.setTime(4);
                 t.setCustomTime(45);
             }),
        task("tagged", [](Task& t) { t.setTags("t1,t22"); }),
        task("emptyTags", [](Task& t) { t.setTags(""); }),
        task("ann", [](Task& t) { t.setAssignedToId("p1"); }),
        task("overdue", [&d](Task& t) { t.setDueDate(d.yesterday); }),
        task("dueToday", [&d](Task& t) { t.setDueDate(d.today); }),
        task("dueIn3", [&d](Task& t) { t.setDueDate(d.plus(3)); }),
        task("dueIn10", [&d](Task& t) { t.setDueDate(d.plus(10)); }),
        task("dueIn42", [&d](Task& t) { t.setDueDate(d.plus(42)); }),
    };
    // The date rows fix the borders: a task due today counts as overdue and not as due in a week,
    // the two-week span also takes the task due in 3 days, and 42 days lies outside a month. A
    // task without a due date passes none of them.
    const FilterCase cases[] = {
        {"no filter",
         [](TaskFilter&) {},
         {"plain", "home", "high", "quick", "custom30", "custom45", "tagged", "emptyTags", "ann", "overdue", "dueToday",
          "dueIn3", "dueIn10", "dueIn42"}},
        {"context", [](TaskFilter& f) { f.contexts = {NamedOption("c1", "Home")}; }, {"home"}},
        {"energy", [](TaskFilter& f) { f.energy = {CodeOption(3)}; }, {"high"}},
        {"quick estimate", [](TaskFilter& f) { f.time = {CodeOption(1)}; }, {"quick"}},
        {"30 custom minutes", [](TaskFilter& f) { f.time = {CodeOption(4, "30 min", 30)}; }, {"custom30"}},
        {"a tag, not one containing it", [](TaskFilter& f) { f.tag = {tagWithId("t2")}; }, {}},
        {"a tag", [](TaskFilter& f) { f.tag = {tagWithId("t22")}; }, {"tagged"}},
        {"a person", [](TaskFilter& f) { f.people = {NamedOption("p1", "Ann")}; }, {"ann"}},
        {"overdue", [](TaskFilter& f) { f.date = {CodeOption(model::FilterDate::OVERDUE)}; }, {"overdue", "dueToday"}},
        {"due in a week", [](TaskFilter& f) { f.date = {CodeOption(model::FilterDate::ONE_WEEK)}; }, {"dueIn3"}},
        {"due in two weeks, also within the first",
         [](TaskFilter& f) { f.date = {CodeOption(model::FilterDate::TWO_WEEKS)}; },
         {"dueIn3", "dueIn10"}},
        {"due in a month",
         [](TaskFilter& f) { f.date = {CodeOption(model::FilterDate::ONE_MONTH)}; },
         {"dueIn3", "dueIn10"}},
        {"energy and a person, which no task has both",
         [](TaskFilter& f) {
             f.energy = {CodeOption(3)};
             f.people = {NamedOption("p1", "Ann")};
         },
         {}},
    };
    // The same tasks serve every row, and a row leaves the tasks it rejected unselected. "high" is
    // rejected by the context row and still expected in the energy row, so the result must not
    // depend on the selection.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        TaskFilter filter;
        c.choose(filter);
        EXPECT_EQ(idsOf(filter.filter(tasks)), c.expected);
        // Made a std::string so that the text is compared and not the pointers.
        EXPECT_EQ(filter.hasFilters(), std::string(c.scenario) != "no filter");
    }
}

// A task that fails a filter is unselected also when it is tested alone, and one that
// passes keeps its selection.
TEST_F(TaskFilterTest, MatchesOneTask)
{
    // given
    auto flagged = task("flagged", [](Task& t) { t.setFlag(2); });
    auto plain = task("plain", [](Task&) {});
    TaskFilter filter;
    filter.flag = {CodeOption(2, "Green")};

    // then
    EXPECT_TRUE(filter.matches(*flagged));
    // No flag was ever set on this task, and that must count as a mismatch, not as a pass.
    EXPECT_FALSE(filter.matches(*plain));
    EXPECT_TRUE(flagged->selected());
    EXPECT_FALSE(plain->selected());
}

} // namespace
} // namespace tivora::ui
