#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "data/TasksGateway.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"
#include "support/DatabaseFixture.h"
#include "support/RelativeDateScript.h"

namespace tivora::data {
namespace {

using model::NavigationSection;
using model::Recurrence;
using model::Task;
using Ids = std::vector<std::string>;
namespace date = platform::date;

constexpr std::int64_t dayMs = 86'400'000;

date::TimePoint today(int offset = 0)
{
    return date::todayDayValue() + std::chrono::milliseconds(offset * dayMs);
}

// The Future strip's cell of the day `offset` days from today.
std::shared_ptr<ui::FutureDate> dayCell(int offset)
{
    return ui::FutureDate::makeDay(date::localMidnightOfDayValue(today(offset)));
}

// The fixture of every bucket's edges, read at the pinned clock of the test's loop.
class TasksGatewayTest : public test::DatabaseFixture
{
protected:
    void SetUp() override
    {
        exec(test::RelativeDateScript::load(std::filesystem::path(__FILE__).parent_path() / "fixtures" /
                                            "task_lists.sql"));
    }

    TasksGateway& gateway()
    {
        if (!gateway_)
            gateway_ = std::make_unique<TasksGateway>(service());
        return *gateway_;
    }

    Rows<Task> rows(const TasksGateway::Token& token)
    {
        auto answer = test::listen(token);
        settle();
        EXPECT_EQ(answer->count, 1);
        if (answer->fault)
            ADD_FAILURE() << answer->fault->message;
        return answer->result.value_or(std::nullopt);
    }

    std::vector<platform::sql::Row> dayRows(const ui::FutureDate& cell)
    {
        auto answer = test::listen(gateway().getByDate(cell));
        settle();
        if (!answer->result) {
            ADD_FAILURE() << "the day list faulted";
            return {};
        }
        const auto& entries = answer->result->entries;
        EXPECT_EQ(entries.size(), 1u);
        auto found = entries.find(TasksGateway::DAY_KEY);
        if (found == entries.end() || !found->second) {
            ADD_FAILURE() << "no list under \"data\"";
            return {};
        }
        return *found->second;
    }

    std::shared_ptr<Task> single(const TasksGateway::Token& token)
    {
        auto found = rows(token);
        if (!found || found->size() != 1) {
            ADD_FAILURE() << "expected one row";
            return std::make_shared<Task>();
        }
        return found->front();
    }

    static Ids idsOf(const Rows<Task>& rows)
    {
        Ids ids;
        for (const auto& task : rows.value_or(RowList<Task>{}))
            ids.push_back(task->id().value_or("?"));
        return ids;
    }

    std::unique_ptr<TasksGateway> gateway_;
};

Ids sorted(Ids ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The same lists read in the afternoon, just after local midnight and just before the
// next one: the day's edges follow the local day.
struct ClockTime
{
    const char* name;
    // From the start of the local day; negative for the loop's own afternoon time.
    std::int64_t sinceDayStartMs;
};

void PrintTo(const ClockTime& time, std::ostream* out)
{
    *out << time.name;
}

class TasksGatewayClockTest : public TasksGatewayTest, public ::testing::WithParamInterface<ClockTime>
{
protected:
    void SetUp() override
    {
        if (GetParam().sinceDayStartMs >= 0)
            loop.setWallClock(date::startOfLocalDay(date::now()) +
                              std::chrono::milliseconds(GetParam().sinceDayStartMs));
        TasksGatewayTest::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(AtTimesOfDay, TasksGatewayClockTest,
                         ::testing::Values(ClockTime{"afternoon", -1}, ClockTime{"afterMidnight", 30'000},
                                           ClockTime{"beforeMidnight", dayMs - 30'000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every list answers exactly its table row, in its order where it has one; a list
// that matches nothing answers absent rows, not an empty list. Today's edges: a task
// due yesterday, one marked today with a past due date, one scheduled today and due
// tomorrow, an unprocessed task due today, done, trashed and archived tasks, masters
// and their instances.
TEST_P(TasksGatewayClockTest, EveryListAnswersItsTable)
{
    struct Case
    {
        const char* name;
        std::function<TasksGateway::Token(TasksGateway&)> query;
        Ids expected;
        bool ordered = true;
    };
    auto section = [](const char* id) { return [id](TasksGateway& g) { return g.getBySection(id); }; };
    const Case cases[] = {
        {"today",
         section(NavigationSection::TODAY),
         {"tomorrowToday", "instance", "inboxDueToday", "schedEarlierNoDue", "todayPastDue", "dueYesterday",
          "instanceDone"}},
        {"next",
         section(NavigationSection::NEXT),
         {"futureDue", "accented", "searchUnderscore", "search500", "searchPercent", "orphanInstance", "plainNext",
          "schedTodayDueTomorrow", "doneNext", "doneOld"}},
        {"waiting", section(NavigationSection::WAITING), {"waiting"}},
        {"future",
         section(NavigationSection::FUTURE),
         {"tomorrowToday", "futureDue", "inboxDueToday", "schedLaterNoDue", "schedTodayDueTomorrow"}},
        {"inbox", section(NavigationSection::INBOX), {"inboxDueToday"}},
        {"archives", section(NavigationSection::ARCHIVES), {"archivedNewer", "archivedOlder", "archivedNoDoneOn"}},
        {"trash", section(NavigationSection::TRASH), {"trashed", "instanceTrashed", "trashedOlder", "trashedMaster"}},
        {"backburner", section(NavigationSection::BACKBURNER), {"delayed"}},
        {"repeating", section(NavigationSection::REPEATING), {"master"}},
        {"project", [](TasksGateway& g) { return g.getByProject("p1"); }, {"master", "plainNext"}},
        {"empty project", [](TasksGateway& g) { return g.getByProject("p2"); }, {}},
        {"context", [](TasksGateway& g) { return g.getByContext("c1"); }, {"master", "plainNext"}},
        // Whole ids only: "1" is not found in "11", and "%" in an id matches itself.
        {"tag 1", [](TasksGateway& g) { return g.getByTag("1"); }, {"plainNext"}},
        {"tag 11", [](TasksGateway& g) { return g.getByTag("11"); }, {"master", "todayPastDue"}},
        {"tag a%b", [](TasksGateway& g) { return g.getByTag("a%b"); }, {"plainNext"}},
        {"tag a%", [](TasksGateway& g) { return g.getByTag("a%"); }, {}},
        // A search looks at titles, notes, project and context names in any state, and
        // its "%" and "_" match only themselves.
        {"search project name", [](TasksGateway& g) { return g.getBySearch("GARDEN"); }, {"master", "plainNext"}},
        {"search percent", [](TasksGateway& g) { return g.getBySearch("50%"); }, {"searchPercent"}},
        {"search percent alone", [](TasksGateway& g) { return g.getBySearch("%"); }, {"searchPercent"}},
        {"search underscore", [](TasksGateway& g) { return g.getBySearch("a_c"); }, {"searchUnderscore"}},
        {"search trashed", [](TasksGateway& g) { return g.getBySearch("thrown"); }, {"trashedOlder", "trashed"}},
        {"search accented", [](TasksGateway& g) { return g.getBySearch("ÉTUDE"); }, {"accented"}},
        {"search accented case", [](TasksGateway& g) { return g.getBySearch("étude"); }, {}},
        {"by id", [](TasksGateway& g) { return g.getById("trashedMaster"); }, {"trashedMaster"}},
        {"by unknown id", [](TasksGateway& g) { return g.getById("nobody"); }, {}},
        {"to archive", [](TasksGateway& g) { return g.getTasksToArchive(); }, {"doneOld"}, false},
        {"related project",
         [](TasksGateway& g) { return g.getTasksWithRelatedItem("project", "p1"); },
         {"master", "plainNext"},
         false},
        {"related contact", [](TasksGateway& g) { return g.getTasksWithRelatedItem("contact", "k1"); }, {"waiting"}},
        {"related context",
         [](TasksGateway& g) { return g.getTasksWithRelatedItem("context", "c1"); },
         {"master", "plainNext"},
         false},
        {"related master",
         [](TasksGateway& g) { return g.getTasksWithRelatedItem("master", "master"); },
         {"instance", "instanceDone", "instanceTrashed"},
         false},
        // Today's occurrence is due on its own day in every time zone.
        {"due occurrences", [](TasksGateway& g) { return g.getOcurrencesToCreate(); }, {"d-yesterday", "d-today"}},
        {"occurrence by date",
         [](TasksGateway& g) { return g.getOcurrenceByDate("master", "u1", today(2)); },
         {"d-day2"}},
        {"occurrence of a trashed master",
         [](TasksGateway& g) { return g.getOcurrenceByDate("trashedMaster", "u1", today(2)); },
         {}},
        {"occurrence of another day",
         [](TasksGateway& g) { return g.getOcurrenceByDate("master", "u1", today(3)); },
         {}},
        {"repeating instances",
         [](TasksGateway& g) { return g.getRepeatingInstances("master", "u1"); },
         {"instance", "instanceTrashed"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto found = rows(c.query(gateway()));
        if (c.expected.empty()) {
            EXPECT_FALSE(found) << "a query without rows answers absent rows";
            continue;
        }
        EXPECT_EQ(c.ordered ? idsOf(found) : sorted(idsOf(found)), c.ordered ? c.expected : sorted(c.expected));
    }
}

// An id outside the buckets lists every task row.
TEST_F(TasksGatewayTest, AnUnknownSectionListsEveryTask)
{
    Ids all;
    for (const auto& row : query("SELECT id FROM task"))
        all.push_back(platform::fields::toText(row.at("id")));
    EXPECT_EQ(sorted(idsOf(rows(gateway().getBySection("nowhere")))), sorted(all));
}

// The Future strip: "PAST" holds what is overdue, "TODAY" what is due or marked today;
// a day lists its virtual occurrences first, then the tasks due or scheduled on it; a
// day without either answers an empty list under "data".
TEST_P(TasksGatewayClockTest, FutureCellsListTheirDays)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<ui::FutureDate> cell;
        Ids expected;
    };
    const Case cases[] = {
        {"past",
         ui::FutureDate::makePast(date::now()),
         {"instance", "schedEarlierNoDue", "todayPastDue", "dueYesterday", "instanceDone"}},
        {"today", ui::FutureDate::makeToday(date::now()), {"tomorrowToday", "inboxDueToday"}},
        {"tomorrow", dayCell(1), {"tomorrowToday", "schedTodayDueTomorrow"}},
        // The trashed master's date that day is left out.
        {"in two days", dayCell(2), {"d-day2", "futureDue", "schedLaterNoDue"}},
        {"in three days", dayCell(3), {}},
        {"in five days", dayCell(5), {"d-day5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ids ids;
        for (const auto& row : dayRows(*c.cell))
            ids.push_back(platform::fields::toText(row.at("id")));
        EXPECT_EQ(ids, c.expected);
    }
}

// A virtual occurrence is its master on that day under the occurrence date's id, with
// the master's names and rule, no assignee name and the version "VIRTUAL".
TEST_F(TasksGatewayTest, AVirtualOccurrenceIsItsMasterOnItsDay)
{
    auto rowsOfDay = dayRows(*dayCell(2));
    ASSERT_FALSE(rowsOfDay.empty());
    auto occurrence = RowMapping<Task>::fill(rowsOfDay.front());

    EXPECT_EQ(occurrence->id(), "d-day2");
    EXPECT_EQ(occurrence->version(), "VIRTUAL");
    EXPECT_EQ(occurrence->title(), "Water plants");
    EXPECT_EQ(occurrence->priority(), 150u);
    EXPECT_EQ(occurrence->tags(), "11");
    EXPECT_EQ(occurrence->projectName(), "Garden");
    EXPECT_EQ(occurrence->contextName(), "Desk");
    EXPECT_EQ(occurrence->assignedName(), "");
    EXPECT_EQ(occurrence->recurringTaskId(), "master");
    EXPECT_EQ(occurrence->availableMaster(), "master");
    EXPECT_EQ(occurrence->scheduleDate(), today(2));
    EXPECT_EQ(occurrence->occurrenceDate(), today(2));
    EXPECT_FALSE(occurrence->dueDate());
    EXPECT_FALSE(occurrence->isRecurringMaster());
    EXPECT_TRUE(occurrence->isRecurringInstance());
    EXPECT_EQ(occurrence->recurrence().type(), "WEEKLY_MULTIPLE");
    EXPECT_EQ(occurrence->recurrence().daysOfWeekString(), "MO,FR");
}

// A list row carries the names of its groupings and contact, and the whole rule of its
// series: an instance its master's, so nothing of a rule is lost on a later save.
TEST_F(TasksGatewayTest, ListRowsCarryNamesAndTheWholeRule)
{
    auto plain = single(gateway().getById("plainNext"));
    EXPECT_EQ(plain->projectName(), "Garden");
    EXPECT_EQ(plain->contextName(), "Desk");
    EXPECT_EQ(plain->sourceName(), "Mail");
    EXPECT_FALSE(plain->assignedName());
    EXPECT_FALSE(plain->recurrence().type());
    EXPECT_FALSE(plain->masterExists());
    EXPECT_EQ(single(gateway().getById("waiting"))->assignedName(), "Bob");
    EXPECT_FALSE(single(gateway().getById("orphanInstance"))->masterExists());

    for (const char* id : {"master", "instance"}) {
        SCOPED_TRACE(id);
        auto task = single(gateway().getById(id));
        EXPECT_EQ(task->availableMaster(), "master");
        const Recurrence& rule = task->recurrence();
        EXPECT_EQ(rule.type(), "WEEKLY_MULTIPLE");
        EXPECT_EQ(rule.frequency(), "WEEKLY");
        EXPECT_EQ(rule.interval(), 2);
        EXPECT_EQ(rule.startOn(), today(-60));
        EXPECT_EQ(rule.endOn(), today(300));
        EXPECT_EQ(rule.endOnCount(), 12);
        EXPECT_FALSE(rule.startOnCompletion());
        EXPECT_EQ(rule.daysOfWeekString(), "MO,FR");
        EXPECT_EQ(rule.daysOfMonth(), (std::vector<int>{1, 15}));
        EXPECT_EQ(rule.daysOfYear(), (std::vector<int>{100}));
        EXPECT_EQ(rule.weeksOfYear(), (std::vector<int>{10, 20}));
        EXPECT_EQ(rule.monthsOfYear(), (std::vector<int>{3, 9}));
        EXPECT_EQ(rule.positions(), (std::vector<int>{1, -1}));
        EXPECT_EQ(rule.nextSchedule(), today(7));
        EXPECT_EQ(rule.maxDateAdded(), today(30));
        EXPECT_EQ(rule.lastOccurrenceAdded(), today(-7));
        EXPECT_EQ(rule.currentCount(), 3);
    }
}

// A due occurrence is its master's row on the occurrence's day: the master's version
// and dates, the occurrence date's id, no names and no master flag.
TEST_F(TasksGatewayTest, ADueOccurrenceIsItsMasterOnItsDay)
{
    auto due = rows(gateway().getOcurrencesToCreate());
    ASSERT_TRUE(due && !due->empty());
    const Task& occurrence = *due->front();
    EXPECT_EQ(occurrence.id(), "d-yesterday");
    EXPECT_EQ(occurrence.version(), "v-master");
    EXPECT_EQ(occurrence.userId(), "u1");
    EXPECT_EQ(occurrence.recurringTaskId(), "master");
    EXPECT_EQ(occurrence.occurrenceDate(), today(-1));
    EXPECT_EQ(occurrence.scheduleDate(), today(-1));
    EXPECT_EQ(occurrence.tags(), "11");
    EXPECT_EQ(occurrence.projectId(), "p1");
    EXPECT_EQ(occurrence.projectName(), "");
    EXPECT_FALSE(occurrence.createdOn());
    EXPECT_FALSE(occurrence.isRecurringMaster());
    EXPECT_FALSE(occurrence.masterExists());
    EXPECT_EQ(occurrence.recurrence().daysOfMonth(), (std::vector<int>{1, 15}));
}

// Rules come up for new dates once their last date reaches the horizon, the local
// start of the day of the given instant, equality included; never rules dated from
// completion, without a last date, or of trashed tasks.
TEST_F(TasksGatewayTest, RulesComeUpWhenTheirDatesRunOut)
{
    const auto until = date::now() + std::chrono::milliseconds(10 * dayMs);
    const auto horizon = date::startOfLocalDay(until);
    auto ms = [](date::TimePoint t) { return platform::fields::Value{date::toMs(t)}; };
    exec("INSERT INTO task (id, isRecurringMaster, userId) VALUES ('mEqual', 1, 'u1'), ('mLater', 1, 'u1'), "
         "('mNull', 1, 'u1'), ('mCompletion', 1, 'u1');");
    for (const auto& [id, maxDate, completion] :
         {std::tuple{"mEqual", ms(horizon), 0}, std::tuple{"mLater", ms(horizon + std::chrono::milliseconds(dayMs)), 0},
          std::tuple{"mNull", platform::fields::Value{}, 0}, std::tuple{"mCompletion", ms(today(-1)), 1}})
        query("INSERT INTO recurrence (taskId, type, frequency, daysOfWeek, monthsOfYear, maxDateAdded, "
              "startOnCompletion, userId) VALUES (:id, 'WEEKLY', 'WEEKLY', 'TU:2', '12', :max, :completion, 'u1')",
              {{"id", id}, {"max", maxDate}, {"completion", std::int64_t{completion}}});

    auto ruleIds = [](const Rows<Recurrence>& rules) {
        Ids ids;
        for (const auto& rule : rules.value_or(RowList<Recurrence>{}))
            ids.push_back(rule->taskId().value_or("?"));
        return sorted(ids);
    };
    auto near = test::listen(gateway().getRecurringDatesToCreate(until));
    auto sixMonths = test::listen(gateway().getRecurringDatesToCreate());
    settle();
    ASSERT_TRUE(near->result && sixMonths->result);
    EXPECT_EQ(ruleIds(*near->result), (Ids{"mEqual"}));
    EXPECT_EQ(ruleIds(*sixMonths->result), sorted({"master", "mEqual", "mLater"}));

    const Recurrence& rule = *near->result.value()->front();
    EXPECT_EQ(rule.userId(), "u1");
    EXPECT_EQ(rule.daysOfWeekString(), "TU:2");
    EXPECT_EQ(rule.monthsOfYear(), (std::vector<int>{12}));
    EXPECT_EQ(rule.maxDateAdded(), horizon);
}

// A related-item query of another kind faults, in a later turn; so does a day whose
// first statement fails.
TEST_F(TasksGatewayTest, UnknownKindsAndFailingStatementsFault)
{
    auto unknown = test::listen(gateway().getTasksWithRelatedItem("tag", "1"));
    EXPECT_FALSE(unknown->answered());
    settle();
    EXPECT_EQ(unknown->count, 1);
    EXPECT_TRUE(unknown->fault);

    exec("DROP TABLE recurrence_date;");
    auto day = test::listen(gateway().getByDate(*dayCell(2)));
    settle();
    EXPECT_EQ(day->count, 1);
    EXPECT_TRUE(day->fault);
}

} // namespace
} // namespace tivora::data
