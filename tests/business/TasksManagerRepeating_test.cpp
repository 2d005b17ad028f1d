#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/TasksManagerFixture.h"
#include "events/NavigationEvent.h"
#include "events/RecurringTaskEvent.h"
#include "events/TaskCollectionEvent.h"
#include "platform/date/LocalCalendar.h"
#include "support/TimeZone.h"
#include "ui/model/FutureDate.h"

namespace tivora::business {
namespace {

using events::RecurringTaskEvent;
using events::TaskCollectionEvent;
using model::Recurrence;
using model::Task;
using testing::Heard;
using testing::TasksManagerFixture;
namespace date = platform::date;

constexpr std::chrono::hours oneDay{24};

date::TimePoint day(int offset)
{
    return date::todayDayValue() + offset * oneDay;
}

std::string ms(date::TimePoint t)
{
    return std::to_string(date::toMs(t));
}

std::shared_ptr<ui::Section> futureDay(date::TimePoint localDate)
{
    return std::make_shared<ui::Section>(std::string("future"), ui::FutureDate::makeDay(localDate));
}

std::shared_ptr<Recurrence> dailyRule(date::OptionalDate startOn, date::OptionalDate maxDateAdded, int interval = 1)
{
    auto rule = std::make_shared<Recurrence>();
    rule->setTaskId("m");
    rule->setUserId("u1");
    rule->setType("DAILY");
    rule->setFrequency("DAILY");
    rule->setInterval(interval);
    rule->setStartOn(startOn);
    rule->setMaxDateAdded(maxDateAdded);
    return rule;
}

class TasksManagerRepeatingTest : public TasksManagerFixture
{
protected:
    // Master "m" of a daily rule (`ruleColumns` as "interval, startOnCompletion" with
    // `ruleValues`), held through the Repeating list.
    void writeMaster(const std::string& ruleColumns = "", const std::string& ruleValues = "")
    {
        write("INSERT INTO task (id, title, isProcessed, isRecurringMaster, recurringTaskId, userId, version) "
              "VALUES ('m', 'Water plants', 1, 1, 'm', 'u1', 'vm');"
              "INSERT INTO recurrence (taskId, type, frequency, userId" +
              ruleColumns + ") VALUES ('m', 'DAILY', 'DAILY', 'u1'" + ruleValues + ")");
    }
    // An instance of "m" on the day `offset` from today, in project "p".
    void writeInstance(const std::string& id, int offset, bool done = false)
    {
        write("INSERT INTO task (id, title, isProcessed, isDone, projectId, recurringTaskId, occurrenceDate, "
              "scheduleDate, userId, version) VALUES ('" +
              id + "', 'Water plants', 1, " + (done ? "1" : "0") + ", 'p', 'm', " + ms(day(offset)) + ", " +
              ms(day(offset)) + ", 'u1', 'v-" + id + "')");
    }
    std::shared_ptr<model::ProjectList> loadProject()
    {
        manager().setCurrentSection(std::make_shared<ui::Section>(std::string("projects"), std::string("p")));
        return loaded([&] { return manager().projectTasks(); });
    }
    Ids dates() { return column("SELECT occurrenceDate FROM recurrence_date ORDER BY occurrenceDate"); }
    std::string maxDateAdded() { return column("SELECT maxDateAdded FROM recurrence WHERE taskId = 'm'").at(0); }
};

// The horizon starts five calendar months ahead of the manager's start and moves on by
// five months once a counter request reaches a Future day at or after it.
TEST_F(TasksManagerRepeatingTest, HorizonMovesWhenTheStripReachesIt)
{
    // given a manager built at 10:00 on 10 January
    auto local = [](int month, int dayOfMonth, int hour) {
        return date::fromLocalFields({.year = 2026, .month = month, .day = dayOfMonth, .hour = hour});
    };
    loop.setWallClock(local(1, 10, 10));
    platform::events::EventDispatcher dispatcher;
    TasksManager fresh(dispatcher);
    std::vector<date::OptionalDate> extended;
    auto heard = dispatcher.listen(RecurringTaskEvent::EXTEND_DATES, [&](platform::events::Event& e) {
        extended.push_back(platform::events::as<RecurringTaskEvent>(e).startOn);
    });
    EXPECT_EQ(fresh.occurrenceHorizon(), local(6, 10, 10));
    // when the day of the horizon is counted, then nothing moves
    fresh.statsRequested(futureDay(local(6, 10, 0)));
    fresh.statsRequested(std::make_shared<ui::Section>(std::string("today")));
    EXPECT_TRUE(extended.empty());
    // when the day after it is counted, twice
    fresh.statsRequested(futureDay(local(6, 11, 0)));
    fresh.statsRequested(futureDay(local(6, 11, 0)));
    // then it moves once
    EXPECT_EQ(extended, (std::vector<date::OptionalDate>{local(11, 10, 10)}));
    EXPECT_EQ(fresh.occurrenceHorizon(), local(11, 10, 10));
}

// A counter request past the horizon tops up the rules that run out before the new one;
// every date written and the rule's new last date reach change capture.
TEST_F(TasksManagerRepeatingTest, CounterPastTheHorizonWritesDatesAhead)
{
    // given a rule written up to 150 days ahead, short of the next horizon
    writeMaster(", interval, startOn, maxDateAdded", ", 1, " + ms(day(0)) + ", " + ms(day(150)));
    Heard extends{app, {RecurringTaskEvent::EXTEND_DATES}};
    auto beyond = date::addDays(manager().occurrenceHorizon(), 1);
    events::NavigationEvent counter(events::NavigationEvent::GET_STATS);
    counter.section = futureDay(date::startOfLocalDay(beyond));
    // when
    dispatch(counter);
    // then
    auto written = dates();
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.front(), ms(day(151)));
    EXPECT_EQ(maxDateAdded(), written.back());
    auto results = logged();
    EXPECT_EQ(std::count_if(results.begin(), results.end(),
                            [](const std::string& r) { return r.rfind("CREATE RECURRENCE_DATE", 0) == 0; }),
              static_cast<long>(written.size()));
    EXPECT_EQ(results.back(), "UPDATE RECURRENCE m");
    // when the same day is counted again, then nothing more is written
    dispatch(counter);
    EXPECT_EQ(dates().size(), written.size());
    EXPECT_EQ(extends.count(RecurringTaskEvent::EXTEND_DATES), 1u);
}

// A daily rule written up to 15 March gets the days from 16 March to the start of the
// local day six months on: 15 September at UTC, a day earlier east or west of it.
TEST_F(TasksManagerRepeatingTest, DatesAheadOfADailyRuleInThreeZones)
{
    struct Case
    {
        const char* zone;
        int lastDay;
    };
    const Case cases[] = {{"UTC0", 15}, {"JST-9", 14}, {"PST8PDT,M3.2.0,M11.1.0", 14}};
    auto utcDay = [](int month, int dayOfMonth) {
        return date::fromUtcFields({.year = 2025, .month = month, .day = dayOfMonth});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        test::ScopedTimeZone zone(c.zone);
        auto items = manager().createRepeatingDates({dailyRule(utcDay(3, 1), utcDay(3, 15))});
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].id, "m");
        EXPECT_EQ(items[0].userId, "u1");
        ASSERT_FALSE(items[0].dates.empty());
        EXPECT_EQ(items[0].dates.front(), utcDay(3, 16));
        EXPECT_EQ(items[0].dates.back(), utcDay(9, c.lastDay));
        EXPECT_EQ(items[0].dates.size(), static_cast<std::size_t>((utcDay(9, c.lastDay) - utcDay(3, 16)) / oneDay + 1));
    }
    // A rule already past its window, or without a last date, gets no dates.
    auto none = manager().createRepeatingDates({dailyRule(utcDay(3, 1), std::nullopt)});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].dates.empty());
}

// Completing an occurrence of a rule that starts on completion writes the next date,
// counted from the later of today and its schedule day, and reports the date and the
// rule's new last date; completing it through a pull writes nothing.
TEST_F(TasksManagerRepeatingTest, CompletingAnOnCompletionOccurrenceWritesTheNextDate)
{
    struct Case
    {
        const char* id;
        int scheduled;
        int next;
    };
    const Case cases[] = {{"past", -3, 2}, {"ahead", 5, 7}};
    writeMaster(", interval, startOnCompletion, startOn", ", 2, 1, " + ms(day(-10)));
    for (const auto& c : cases)
        writeInstance(c.id, c.scheduled);
    writeInstance("pulled", 1);
    auto project = loadProject();
    ASSERT_EQ(project->length(), 3u);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        exec("DELETE FROM recurrence_date");
        forgetLogged();
        auto done = copyOf(manager().heldTask(c.id));
        done->setIsDone(true);
        save(done);
        ASSERT_EQ(dates(), (Ids{ms(day(c.next))}));
        EXPECT_EQ(maxDateAdded(), ms(day(c.next)));
        const auto dateId = column("SELECT id FROM recurrence_date").at(0);
        EXPECT_EQ(logged(), (Ids{std::string("UPDATE TASK ") + c.id, std::string("DELETE RECURRENCE_DATE ") + c.id,
                                 "CREATE RECURRENCE_DATE " + dateId, "UPDATE RECURRENCE m"}));
        auto records = changeLog();
        ASSERT_GE(records.size(), 2u);
        EXPECT_EQ((Ids{records.end() - 2, records.end()}),
                  (Ids{"CREATE RECURRENCE_DATE " + dateId + " id", "UPDATE RECURRENCE m maxDateAdded"}));
        EXPECT_TRUE(notices().empty());
    }

    // when an occurrence done elsewhere is read again
    exec("DELETE FROM recurrence_date; UPDATE task SET isDone = 1 WHERE id = 'pulled'");
    manager().tasksUpdatedRemotely({manager().heldTask("pulled")});
    settle();
    // then nothing is written
    EXPECT_TRUE(manager().heldTask("pulled")->isDone());
    EXPECT_TRUE(dates().empty());
}

// Saving a master copies what changed onto its open occurrences, which are saved and
// logged; done ones keep what they had. A master read again after a pull does the same.
TEST_F(TasksManagerRepeatingTest, MasterChangeReachesItsOpenOccurrences)
{
    // given
    writeMaster(", interval, startOn", ", 1, " + ms(day(-10)));
    writeInstance("open1", -1);
    writeInstance("open2", 0);
    writeInstance("done", -2, true);
    auto repeating = loaded([&] { return manager().repeatingTasks(); });
    ASSERT_EQ(titles(repeating), (Ids{"Water plants"}));
    forgetLogged();
    // when
    auto edited = copyOf(manager().heldTask("m"));
    edited->setTitle("Water the ferns");
    save(edited);
    // then
    EXPECT_EQ(column("SELECT id FROM task WHERE title = 'Water the ferns' ORDER BY id"), (Ids{"m", "open1", "open2"}));
    EXPECT_EQ(column("SELECT title FROM task WHERE id = 'done'"), (Ids{"Water plants"}));
    // The master's rule did not change, so it logs nothing.
    auto results = logged();
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0], "UPDATE TASK m");
    std::sort(results.begin() + 1, results.end());
    EXPECT_EQ((Ids{results.begin() + 1, results.end()}),
              (Ids{"DELETE RECURRENCE_DATE open1", "DELETE RECURRENCE_DATE open2", "UPDATE TASK open1",
                   "UPDATE TASK open2"}));
    auto records = changeLog();
    EXPECT_EQ(std::count_if(records.begin(), records.end(),
                            [](const std::string& r) { return r.rfind("UPDATE TASK open1 ", 0) == 0; }),
              1);
    EXPECT_NE(std::find(records.begin(), records.end(), "UPDATE TASK open1 title"), records.end());

    // when the master's notes change elsewhere and it is read again
    exec("UPDATE task SET description = 'twice a week' WHERE id = 'm'");
    manager().tasksUpdatedRemotely({manager().heldTask("m")});
    settle();
    // then its open occurrences follow too
    EXPECT_EQ(column("SELECT id FROM task WHERE description = 'twice a week' ORDER BY id"),
              (Ids{"m", "open1", "open2"}));
}

// A rule change replaces the master's dates from today; a change of its last written
// date alone does not; a rule saved where there was none is created, not reset.
TEST_F(TasksManagerRepeatingTest, RuleChangesResetTheDates)
{
    // given
    writeMaster(", interval, startOn, maxDateAdded", ", 1, " + ms(day(-2)) + ", " + ms(day(2)));
    write("INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES "
          "('d1', 'm', {day+1}, 'u1'), ('d2', 'm', {day+2}, 'u1')");
    loaded([&] { return manager().repeatingTasks(); });
    Heard resets{app, {RecurringTaskEvent::RESET}};
    forgetLogged();

    // when only the last written date changes
    auto edited = copyOf(manager().heldTask("m"));
    edited->recurrence().setMaxDateAdded(day(3));
    save(edited);
    // then
    EXPECT_EQ(resets.count(RecurringTaskEvent::RESET), 0u);
    EXPECT_EQ(changeLog(), (Ids{"UPDATE RECURRENCE m maxDateAdded"}));
    EXPECT_EQ(dates(), (Ids{ms(day(1)), ms(day(2))}));

    // when the interval changes
    forgetLogged();
    edited = copyOf(manager().heldTask("m"));
    edited->recurrence().setInterval(2);
    save(edited);
    // then every other day from the start is written, from today on
    EXPECT_EQ(resets.count(RecurringTaskEvent::RESET), 1u);
    auto written = dates();
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ((Ids{written[0], written[1], written[2]}), (Ids{ms(day(0)), ms(day(2)), ms(day(4))}));
    auto results = logged();
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0], "UPDATE RECURRENCE m");
    auto records = changeLog();
    EXPECT_NE(std::find(records.begin(), records.end(), "UPDATE RECURRENCE m interval"), records.end());
    EXPECT_EQ(std::count(results.begin(), results.end(), "DELETE RECURRENCE_DATE d1"), 1);
    EXPECT_EQ(std::count_if(results.begin(), results.end(),
                            [](const std::string& r) { return r.rfind("CREATE RECURRENCE_DATE", 0) == 0; }),
              static_cast<long>(written.size()));

    // when a plain task is saved as a master with a rule
    write("INSERT INTO task (id, title, isProcessed, userId, version) VALUES ('x', 'x', 1, 'u1', 'vx')");
    loaded([&] { return manager().nextTasks(); });
    forgetLogged();
    auto master = copyOf(manager().heldTask("x"));
    master->setIsRecurringMaster(true);
    master->setRecurringTaskId("x");
    master->recurrence().setType("DAILY");
    master->recurrence().setFrequency("DAILY");
    master->recurrence().setStartOn(day(0));
    save(master);
    // then
    EXPECT_EQ(resets.count(RecurringTaskEvent::RESET), 1u);
    EXPECT_EQ(logged(), (Ids{"UPDATE TASK x", "CREATE RECURRENCE x"}));
    EXPECT_EQ(column("SELECT type FROM recurrence WHERE taskId = 'x'"), (Ids{"DAILY"}));
}

// On a new day each due occurrence date becomes a task under its id, which uses up the
// date; both are logged, and no notice is shown.
TEST_F(TasksManagerRepeatingTest, DueOccurrencesBecomeTasks)
{
    // given
    writeMaster(", interval, startOn", ", 1, " + ms(day(-5)));
    write("INSERT INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES "
          "('yesterday', 'm', {day-1}, 'u1'), ('today', 'm', {day}, 'u1'), ('later', 'm', {day+2}, 'u1')");
    auto today = loaded([&] { return manager().todayTasks(); });
    forgetLogged();
    // when
    dispatch(TaskCollectionEvent(TaskCollectionEvent::PROCESS_REPEATING));
    // then
    EXPECT_EQ(column("SELECT id FROM task WHERE recurringTaskId = 'm' AND isRecurringMaster = 0 ORDER BY "
                     "scheduleDate"),
              (Ids{"yesterday", "today"}));
    EXPECT_EQ(column("SELECT id FROM recurrence_date"), (Ids{"later"}));
    EXPECT_EQ(logged(), (Ids{"CREATE TASK yesterday", "DELETE RECURRENCE_DATE yesterday", "CREATE TASK today",
                             "DELETE RECURRENCE_DATE today"}));
    EXPECT_TRUE(notices().empty());
    EXPECT_EQ(titles(today), (Ids{"Water plants", "Water plants"}));
}

// A new master starts at its rule's first date, and dates are written from that day, or
// from today when it lies in the past.
TEST_F(TasksManagerRepeatingTest, MakeRepeatingPreparesAMaster)
{
    struct Case
    {
        const char* name;
        date::OptionalDate startOn;
        date::TimePoint expectedStart;
        date::TimePoint expectedMaxDateAdded;
    };
    const Case cases[] = {
        {"no start", std::nullopt, day(0), day(-1)},
        {"start in the past", day(-10), day(-10), day(-1)},
        {"start ahead", day(5), day(5), day(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Task task;
        task.setId("n");
        task.setIsToday(true);
        task.setIsDone(true);
        task.setDueDate(day(1));
        task.setScheduleDate(day(1));
        task.setRecurrence(std::make_unique<Recurrence>(*dailyRule(c.startOn, std::nullopt)));
        manager().makeRepeating(task);
        EXPECT_EQ(task.recurrence().startOn(), c.expectedStart);
        EXPECT_EQ(task.recurrence().maxDateAdded(), c.expectedMaxDateAdded);
        EXPECT_EQ(task.recurrence().taskId(), "n");
        EXPECT_EQ(task.recurringTaskId(), "n");
        EXPECT_TRUE(task.isRecurringMaster());
        EXPECT_TRUE(task.isProcessed());
        EXPECT_FALSE(task.isToday() || task.isDone() || task.isArchived() || task.isDeleted());
        EXPECT_FALSE(task.dueDate() || task.scheduleDate());
    }
}

// The store's batch answer becomes change results: only dates really added, the rule's
// last date as an update of that one field, and the tasks and dates a reset dropped.
TEST_F(TasksManagerRepeatingTest, BatchAnswersBecomeChangeResults)
{
    using platform::sql::Row;
    const data::BatchResult answer = {
        {"deleted_dates", std::vector<Row>{{{"id", std::string("old1")}}, {{"id", std::string("old2")}}}},
        {"date_added", std::nullopt},
        {"date_added", std::vector<Row>{{{"id", std::string("new1")}}}},
        {"max_date_change",
         std::vector<Row>{{{"taskId", std::string("m")}, {"maxDateAdded", std::int64_t{1'741'305'600'000}}}}},
        {"deleted_tasks", std::vector<Row>{{{"id", std::string("i9")}}}},
        {"something else", std::vector<Row>{{{"id", std::string("x")}}}},
    };
    auto results = manager().repeatingDatesCreated(answer);
    EXPECT_EQ(describe(results), (Ids{"DELETE RECURRENCE_DATE old1", "DELETE RECURRENCE_DATE old2",
                                      "CREATE RECURRENCE_DATE new1", "UPDATE RECURRENCE m", "DELETE TASK i9"}));
    EXPECT_EQ(results[3].newItem->getDifferences(*results[3].oldItem), (Ids{"maxDateAdded"}));
    EXPECT_TRUE(manager().repeatingDatesCreated({}).empty());
}

} // namespace
} // namespace tivora::business
