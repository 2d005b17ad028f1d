/*
 * Exercises Task where plain values, day arithmetic, change events and a recurrence rule meet. The
 * tests that depend on today run on a fixture that pins the local clock and count their days from
 * that moment. Setter tests attach a recorder once the task is filled and compare the exact event
 * list. The difference, copy and by-name tests draw on one table of property changes and one
 * filled task, so a new property needs an entry there to be covered. Due and schedule dates are
 * stored as 00:00 UTC of a calendar day, and the local views convert them.
 */
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/PinnedMoments.h"
#include "support/PrintedName.h"

namespace tivora::model {
namespace {

using platform::date::CalendarFields;
using platform::date::TimePoint;
using platform::fields::FieldType;
using platform::fields::Value;
using std::chrono::hours;
using std::chrono::milliseconds;

// Adding this moves exactly one calendar day on a UTC day value; a local day can last 23 or 25
// hours when the clocks change.
constexpr hours oneDay{24};

// Builds the form that due and schedule dates have here: 00:00 UTC of the calendar day, with the
// time fields left at their defaults. It names a date rather than a moment, so it does not depend
// on the local zone.
TimePoint utcDay(int year, int month, int day)
{
    return platform::date::fromUtcFields(CalendarFields{year, month, day});
}

// Reads the fields in the machine's local zone, so the same arguments can give another instant
// elsewhere. Compare it with results worked out in the same zone.
TimePoint localTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0)
{
    return platform::date::fromLocalFields(CalendarFields{year, month, day, hour, minute, second, ms});
}

// What the default short date reads for a day value: the day's own calendar date.
std::string shortDate(TimePoint dayValue)
{
    // UTC fields give back the date the value was built from; local fields would show the day
    // before in zones west of UTC.
    CalendarFields f = platform::date::utcFields(dayValue);
    // The year is cut to two digits and gets its leading zero back: 2025 gives 25, and 2005 gives
    // 5, which becomes 05. Month and day stay unpadded, so 9 March 2025 reads 3/9/25.
    std::string year = std::to_string(f.year % 100);
    return std::to_string(f.month) + "/" + std::to_string(f.day) + "/" + (year.size() < 2 ? "0" : "") + year;
}

// The text is taken by value and edited in place. The searched text must not be empty, because an
// empty one is found at every position and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Records the four change events of a task, in the order they arrive.
class EventRecorder
{
public:
    // The handlers hold this recorder's address, so it must stay where it was built and not be
    // copied or moved. Events from before its construction are missed, which the tests use to
    // leave their setup out.
    explicit EventRecorder(Task& task)
    {
        // Each type gets a subscription of its own, but all handlers append to one list, which
        // keeps the order across the types.
        for (const char* type : {Task::TASK_CHANGE, Task::EDITABLE_CHANGE, Task::INSERTABLE_CHANGE, Task::TAGS_CHANGED})
            subscriptions_.push_back(
                task.listen(type, [this](platform::events::Event& event) { events.push_back(event.type); }));
    }

    std::vector<std::string> events;

private:
    // Declared after events, so the subscriptions are destroyed first and the list their handlers
    // write to outlives them.
    std::vector<platform::events::Subscription> subscriptions_;
};

// Sets the short date formatter for the length of a scope. The formatter belongs to the class Task
// and not to one task, so a test that left its own behind would change the labels in later tests.
class ScopedShortDateFormatter
{
public:
    explicit ScopedShortDateFormatter(Task::ShortDateFormatter formatter)
    {
        Task::setShortDateFormatter(std::move(formatter));
    }
    // Passes null rather than the formatter that was set before, so two of these must not be
    // nested. It also runs when a failed ASSERT leaves the test early.
    ~ScopedShortDateFormatter() { Task::setShortDateFormatter(nullptr); }
};

// The day values around the pinned moment's local day.
struct Days
{
    // Each value is 00:00 UTC of its date, ready to be passed to setDueDate or setScheduleDate.
    TimePoint yesterday;
    TimePoint today;
    TimePoint tomorrow;
    TimePoint nextWeek;
};

// Gives each test a clock that stands at the parameter's local moment and the day values around
// it, so expectations can speak of today and tomorrow instead of fixed dates.
class TaskOnADay : public ::testing::TestWithParam<test::PinnedMoment>
{
protected:
    // Built from local fields, so today is the parameter's date in whatever zone the tests run.
    platform::loop::ManualRunLoop loop{platform::date::fromLocalFields(GetParam().local)};
    // The offsets are plain UTC hours, which carry over the ends of months and years: from 31
    // December, tomorrow is 1 January and nextWeek is 7 January.
    Days days{utcDay(GetParam().local.year, GetParam().local.month, GetParam().local.day) - oneDay,
              utcDay(GetParam().local.year, GetParam().local.month, GetParam().local.day),
              utcDay(GetParam().local.year, GetParam().local.month, GetParam().local.day) + oneDay,
              utcDay(GetParam().local.year, GetParam().local.month, GetParam().local.day) + 7 * oneDay};

    // Fills in the placeholders at run time, because the dates depend on the parameter while the
    // case tables are fixed. With today 9 March 2025, {tomorrow} becomes 3/10/25 and {nextWeek}
    // becomes 3/16/25.
    std::string expand(const std::string& expected) const
    {
        return replaceAll(replaceAll(expected, "{tomorrow}", shortDate(days.tomorrow)), "{nextWeek}",
                          shortDate(days.nextWeek));
    }
};

// Each TEST_P of the fixture runs once for every pinned moment, and PrintedName supplies the name
// of each run.
INSTANTIATE_TEST_SUITE_P(PinnedClock, TaskOnADay, ::testing::ValuesIn(test::pinnedMoments()), test::PrintedName());

// A row changes a new task through given and then states the whole label, so an extra or misplaced
// bucket fails as well as a missing one.
struct LabelCase
{
    const char* scenario;
    // Takes the days as an argument because they are members of the running fixture and differ
    // from one pinned moment to the next.
    std::function<void(Task&, const Days&)> given;
    // May hold the placeholders that expand replaces; an empty text means that the task is in no
    // bucket.
    std::string expected;
};

// The bucket labels, in their order and joined without blanks, relative to today.
TEST_P(TaskOnADay, FiledInLabelNamesTheBuckets)
{
    // Each row starts from a default task, which is unprocessed and would be labelled Inbox. That
    // is why so many rows set isProcessed first.
    const LabelCase cases[] = {
        {"deleted, whatever else",
         [](Task& t, const Days& d) {
             // The mark, the due date and the project would each give a bucket of their own;
             // deletion hides them all.
             t.setIsDeleted(true);
             t.setIsProcessed(true);
             t.setIsToday(true);
             t.setDueDate(d.today), t.setProjectId("p");
         },
         "Trash"},
        {"a master, whatever else",
         [](Task& t, const Days& d) {
             // The master label likewise replaces Today, Past and Waiting, but the next row shows
             // that deletion still ranks above it.
             t.setIsRecurringMaster(true);
             t.setIsToday(true);
             t.setDueDate(d.yesterday);
             t.setAssignedToId("c");
         },
         "MASTER TASK"},
        {"a deleted master",
         [](Task& t, const Days&) {
             t.setIsRecurringMaster(true);
             t.setIsDeleted(true);
         },
         "Trash"},
        {"unprocessed, no dates", [](Task&, const Days&) {}, "Inbox"},
        {"processed, no dates", [](Task& t, const Days&) { t.setIsProcessed(true); }, "Next"},
        {"processed and done",
         [](Task& t, const Days&) {
             // Done is no bucket and does not take a task out of Next; archiving, in the row
             // after, does.
             t.setIsProcessed(true);
             t.setIsDone(true);
         },
         "Next"},
        {"processed and archived",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setIsArchived(true);
         },
         ""},
        {"no other flag labels",
         [](Task& t, const Days&) {
             // Sharing, context and tags add nothing to the label. Archiving keeps Next away, so a
             // label from one of them would stand alone, and an empty project id counts as no
             // project.
             t.setIsProcessed(true);
             t.setIsArchived(true);
             t.setIsDone(true);
             t.setIsShared(true), t.setContextId("c");
             t.setTags("t1,t2");
             t.setProjectId("");
         },
         ""},
        {"due yesterday",
         [](Task& t, const Days& d) {
             // A date before today files the task twice, under Today with the reason in brackets
             // and under Past, and takes it out of Next.
             t.setIsProcessed(true);
             t.setDueDate(d.yesterday);
         },
         "Today (overdue),Past"},
        {"scheduled yesterday, no due date",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.yesterday);
         },
         "Today (past scheduled),Past"},
        {"due today",
         [](Task& t, const Days& d) {
             // The boundary day belongs to two buckets: a task due today is in Today and also in
             // Future, where the brackets say Today instead of a date.
             t.setIsProcessed(true);
             t.setDueDate(d.today);
         },
         "Today,Future (due Today)"},
        {"scheduled today, no due date",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.today);
         },
         "Today,Future (scheduled Today)"},
        {"marked today and due next week",
         [](Task& t, const Days& d) {
             // The mark alone brings in Today and keeps Next out, while the due date still gives
             // its Future label.
             t.setIsProcessed(true);
             t.setIsToday(true);
             t.setDueDate(d.nextWeek);
         },
         "Today,Future (due on {nextWeek})"},
        {"due tomorrow and scheduled today: the due date decides",
         [](Task& t, const Days& d) {
             // Without a due date, this schedule date would file the task under Today. The due
             // date takes its place, so the task stays in Next and the Future text reads "due on"
             // and not "scheduled for".
             t.setIsProcessed(true);
             t.setDueDate(d.tomorrow);
             t.setScheduleDate(d.today);
         },
         "Next,Future (due on {tomorrow})"},
        {"scheduled tomorrow, no due date",
         [](Task& t, const Days& d) {
             // A schedule date after today with no due date keeps the task out of Next, unlike the
             // due date after today in the row above.
             t.setIsProcessed(true);
             t.setScheduleDate(d.tomorrow);
         },
         "Future (scheduled for {tomorrow})"},
        {"unprocessed and marked today", [](Task& t, const Days&) { t.setIsToday(true); }, "Inbox,Today"},
        {"due tomorrow in a project",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setDueDate(d.tomorrow);
             t.setProjectId("p1");
         },
         "Next,Future (due on {tomorrow}),Projects"},
        {"assigned",
         [](Task& t, const Days&) {
             // Waiting replaces Next rather than joining it, and the back burner in the next row
             // works the same way.
             t.setIsProcessed(true);
             t.setAssignedToId("c1");
         },
         "Waiting"},
        {"on the back burner",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setIsDelayed(true);
         },
         "Backburner"},
        {"everything at once",
         [](Task& t, const Days& d) {
             // The task was never processed, so Inbox stands first, and it can share the label
             // with all the buckets that follow.
             t.setAssignedToId("c1");
             t.setIsDelayed(true);
             t.setDueDate(d.tomorrow);
             t.setProjectId("p1");
         },
         "Inbox,Waiting,Backburner,Future (due on {tomorrow}),Projects"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message, since all rows share one assertion.
        SCOPED_TRACE(c.scenario);
        Task task;
        c.given(task, days);
        EXPECT_EQ(task.filedInLabel(), expand(c.expected));
    }
}

struct NextCase
{
    const char* scenario;
    std::function<void(Task&, const Days&)> given;
    // What isNext must answer once given has changed a task that was processed beforehand.
    bool next;
};

// Next holds processed tasks that are not due yet, not waiting, not marked and not
// put aside; a schedule date counts only with a due date after today.
TEST_P(TaskOnADay, IsNextFollowsTheNextRule)
{
    // The row with an empty assignee shows that having a value counts, not what its text is. The
    // project id differs here: an empty one gives no Projects label.
    const NextCase cases[] = {
        {"processed, no dates", [](Task&, const Days&) {}, true},
        {"unprocessed", [](Task& t, const Days&) { t.setIsProcessed(false); }, false},
        {"done", [](Task& t, const Days&) { t.setIsDone(true); }, true},
        {"due tomorrow", [](Task& t, const Days& d) { t.setDueDate(d.tomorrow); }, true},
        {"due today", [](Task& t, const Days& d) { t.setDueDate(d.today); }, false},
        {"due yesterday", [](Task& t, const Days& d) { t.setDueDate(d.yesterday); }, false},
        {"scheduled today, no due date", [](Task& t, const Days& d) { t.setScheduleDate(d.today); }, false},
        {"scheduled yesterday, no due date", [](Task& t, const Days& d) { t.setScheduleDate(d.yesterday); }, false},
        {"scheduled today, due tomorrow",
         [](Task& t, const Days& d) {
             // Standing alone, a schedule date of today or earlier keeps a task out of Next. The
             // due date after today lets it back in.
             t.setScheduleDate(d.today);
             t.setDueDate(d.tomorrow);
         },
         true},
        {"scheduled yesterday, due tomorrow",
         [](Task& t, const Days& d) {
             t.setScheduleDate(d.yesterday);
             t.setDueDate(d.tomorrow);
         },
         true},
        {"scheduled tomorrow, due next week",
         [](Task& t, const Days& d) {
             // The schedule date itself still lies ahead, and a later due date does not make up
             // for that: on 9 March, a task scheduled for the 10th and due on the 16th is not in
             // Next.
             t.setScheduleDate(d.tomorrow);
             t.setDueDate(d.nextWeek);
         },
         false},
        {"assigned, even to an empty id", [](Task& t, const Days&) { t.setAssignedToId(""); }, false},
        {"marked today", [](Task& t, const Days&) { t.setIsToday(true); }, false},
        {"delayed", [](Task& t, const Days&) { t.setIsDelayed(true); }, false},
        {"archived", [](Task& t, const Days&) { t.setIsArchived(true); }, false},
        {"deleted", [](Task& t, const Days&) { t.setIsDeleted(true); }, false},
        {"a master", [](Task& t, const Days&) { t.setIsRecurringMaster(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        Task task;
        // Set before given runs, so each row begins in Next and its own change is the reason for
        // leaving it. The unprocessed row takes this back.
        task.setIsProcessed(true);
        c.given(task, days);
        EXPECT_EQ(task.isNext(), c.next);
        // Read by name, the same answer arrives as an integer, 1 for true and 0 for false.
        EXPECT_EQ(task.readProperty("isNext")->value, Value{std::int64_t{c.next}});
    }
}

// "Today" is read at every call: a task due tomorrow moves to Today when midnight passes.
TEST_P(TaskOnADay, LabelsFollowTheClockAcrossMidnight)
{
    Task task;
    task.setIsProcessed(true);
    task.setDueDate(days.tomorrow);
    // ASSERT ends the test if the starting state is wrong, since the later checks have a meaning
    // only as a change from it.
    ASSERT_TRUE(task.isNext());
    ASSERT_EQ(task.filedInLabel(), expand("Next,Future (due on {tomorrow})"));

    // This lands in the next local day whatever the length of the current one: about 02:00 after a
    // day of 23 hours, 01:00 after 24 and just past 00:00 after 25. Adding 24 hours would not get
    // out of a day of 25.
    loop.setWallClock(platform::date::startOfLocalDay(platform::date::now()) + 25 * hours{1} + milliseconds{1});
    platform::date::TimePoint newToday = platform::date::todayDayValue();

    ASSERT_EQ(newToday, days.tomorrow);
    // The task was not touched in between. The moved clock alone changes both answers, so neither
    // may be kept from an earlier call.
    EXPECT_FALSE(task.isNext());
    EXPECT_EQ(task.filedInLabel(), "Today,Future (due Today)");
}

// The Future label's short date comes from the formatter, given the local date of the day.
TEST_P(TaskOnADay, FutureLabelUsesTheShortDateFormatter)
{
    // Declared before the formatter that refers to it, so it is still alive when the end of the
    // scope takes the formatter away.
    std::vector<TimePoint> asked;
    ScopedShortDateFormatter formatter([&asked](TimePoint local) {
        asked.push_back(local);
        return std::string("<date>");
    });
    Task task;
    task.setIsProcessed(true);
    task.setScheduleDate(days.nextWeek);

    EXPECT_EQ(task.filedInLabel(), "Future (scheduled for <date>)");
    CalendarFields week = platform::date::utcFields(days.nextWeek);
    // The formatter is asked once and gets local midnight of the scheduled day, not the stored UTC
    // value. With the stored value, a formatter that reads local fields would print the day before
    // in zones west of UTC.
    EXPECT_EQ(asked, std::vector<TimePoint>{localTime(week.year, week.month, week.day)});
}

struct EventCase
{
    const char* scenario;
    std::function<void(Task&)> when;
    // The exact list in order, so one event too many fails as well as a missing one.
    std::vector<std::string> announced;
};

// Which setters announce which change event, on a task whose values are all set.
TEST(Task, SettersAnnounceTheirChangeEvents)
{
    const std::vector<std::string> change = {Task::TASK_CHANGE};
    const std::vector<std::string> nothing;
    // The setup below stores this same value, so the rows for an unchanged date write it a second
    // time.
    const TimePoint day = utcDay(2025, 3, 15);
    const TimePoint other = utcDay(2025, 4, 1);
    // Two habits show in the rows. Texts, numbers, the master flag and editable announce a real
    // change only: writing flag 1 over 1 stays quiet. The due and schedule dates, tags and
    // insertable announce even when the same value is written again.
    const EventCase cases[] = {
        {"title changed", [](Task& t) { t.setTitle("other"); }, change},
        {"title to none", [](Task& t) { t.setTitle(std::nullopt); }, change},
        {"title unchanged", [](Task& t) { t.setTitle("title"); }, nothing},
        {"description changed", [](Task& t) { t.setDescription("other"); }, change},
        {"description unchanged", [](Task& t) { t.setDescription("notes"); }, nothing},
        {"flag changed", [](Task& t) { t.setFlag(2); }, change},
        {"flag unchanged", [](Task& t) { t.setFlag(1); }, nothing},
        {"energy changed", [](Task& t) { t.setEnergy(3); }, change},
        {"energy unchanged", [](Task& t) { t.setEnergy(1); }, nothing},
        {"time changed", [](Task& t) { t.setTime(1); }, change},
        {"time unchanged", [](Task& t) { t.setTime(4); }, nothing},
        {"custom time changed", [](Task& t) { t.setCustomTime(45); }, change},
        {"custom time unchanged", [](Task& t) { t.setCustomTime(30); }, nothing},
        {"master flag changed", [](Task& t) { t.setIsRecurringMaster(false); }, change},
        {"master flag unchanged", [](Task& t) { t.setIsRecurringMaster(true); }, nothing},
        {"assignee name changed", [](Task& t) { t.setAssignedName("Ann"); }, change},
        {"assignee name unchanged", [](Task& t) { t.setAssignedName("Bob"); }, nothing},
        {"project name changed", [](Task& t) { t.setProjectName("Work"); }, change},
        {"project name unchanged", [](Task& t) { t.setProjectName("Home"); }, nothing},
        {"context name changed", [](Task& t) { t.setContextName("Phone"); }, change},
        {"context name unchanged", [](Task& t) { t.setContextName("Desk"); }, nothing},
        {"due date unchanged", [day](Task& t) { t.setDueDate(day); }, change},
        {"due date cleared", [](Task& t) { t.setDueDate(std::nullopt); }, change},
        {"schedule date unchanged", [day](Task& t) { t.setScheduleDate(day); }, change},
        {"local due date", [](Task& t) { t.setLocalDueDate(localTime(2025, 5, 1, 9)); }, change},
        {"local schedule date", [](Task& t) { t.setLocalScheduleDate(std::nullopt); }, change},
        {"a new rule", [](Task& t) { t.setRecurrence(std::make_unique<Recurrence>()); }, change},
        {"tags unchanged", [](Task& t) { t.setTags("t1"); }, {Task::TAGS_CHANGED}},
        {"editable changed", [](Task& t) { t.setEditable(true); }, {Task::EDITABLE_CHANGE}},
        {"editable unchanged", [](Task& t) { t.setEditable(false); }, nothing},
        {"insertable unchanged", [](Task& t) { t.setInsertable(false); }, {Task::INSERTABLE_CHANGE}},
        {"a copy taken over", [](Task& t) { t.copyFrom(Task()); }, change},
        {"silent properties",
         [other](Task& t) {
             // These setters stay quiet even for a new value, so a listener does not hear from
             // them that a task was done, deleted or moved to another project.
             t.setId("other");
             t.setVersion("v2");
             t.setPriority(9);
             t.setContextId("c2");
             t.setAssignedToId("a2"), t.setAssignedOn(other);
             t.setProjectId("p2");
             t.setIsProcessed(false);
             t.setIsToday(true), t.setIsDelayed(true);
             t.setIsArchived(true);
             t.setIsDeleted(true);
             t.setIsShared(true), t.setIsDone(true);
             t.setDoneOn(other);
             t.setIsDirty(false);
             t.setLastModifiedOn(other), t.setUserId("u2");
             t.setSourceId("s2");
             t.setCreatedOn(other);
             t.setRecurringTaskId("r2"), t.setOccurrenceDate(other);
             t.setSourceName("Mail");
             t.setAvailableMaster("m2"), t.setSelected(true);
         },
         nothing},
        {"write-only rule properties",
         [other](Task& t) {
             // These change the rule the task already has and send no event, whereas replacing the
             // whole rule with setRecurrence announces a change.
             t.setRecurrenceType("WEEKLY");
             t.setFrequency("WEEKLY");
             t.setInterval(2);
             t.setStartOn(other), t.setEndOn(other);
             t.setEndOnCount(3);
             t.setDaysOfMonth("1");
             t.setDaysOfWeek("MO"), t.setDaysOfYear("1");
             t.setMonthsOfYear("1");
             t.setWeeksOfYear("1");
             t.setPositions("1"), t.setStartOnCompletion(true);
             t.setMaxDateAdded(other);
         },
         nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        Task task;
        // Known values let a row either repeat one or change it. Editable and insertable are left
        // at their default of false, which their unchanged rows rely on.
        task.setTitle("title");
        task.setDescription("notes");
        task.setFlag(1);
        task.setEnergy(1);
        task.setTime(4);
        task.setCustomTime(30);
        task.setIsRecurringMaster(true);
        task.setAssignedName("Bob");
        task.setProjectName("Home");
        task.setContextName("Desk");
        task.setDueDate(day);
        task.setScheduleDate(day);
        task.setTags("t1");
        // Attached after the setup, whose own events would otherwise be in the list.
        EventRecorder recorder(task);

        c.when(task);

        EXPECT_EQ(recorder.events, c.announced);
    }
}

// Setting a field by name announces what the setter announces.
TEST(Task, WritesByNameAnnounceLikeTheSetters)
{
    Task task;
    EventRecorder recorder(task);

    Task::fields().set(task, "title", Value{std::string("From a row")});
    Task::fields().set(task, "tags", Value{std::string("a,b")});
    Task::fields().set(task, "priority", Value{std::int64_t{7}});

    // Three writes give two events, because the priority setter is one of the quiet ones.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{Task::TASK_CHANGE, Task::TAGS_CHANGED}));
}

struct DifferenceCase
{
    // Must be spelled as getDifferences reports it, which is also the name under which the
    // property is later read and written through the field table.
    const char* name;
    std::function<void(Task&)> change;
};

// Every compared property, with a change from the defaults, in the reported order.
const std::vector<DifferenceCase>& comparedChanges()
{
    // Built at the first call and shared from then on, so the returned reference stays valid
    // between tests. Each value has to differ from the default of a new task, or its row would
    // show no difference.
    static const std::vector<DifferenceCase> cases = {
        {"assignedToId", [](Task& t) { t.setAssignedToId("c1"); }},
        {"isShared", [](Task& t) { t.setIsShared(true); }},
        {"contextId", [](Task& t) { t.setContextId("x1"); }},
        {"customTime", [](Task& t) { t.setCustomTime(20); }},
        {"description", [](Task& t) { t.setDescription("notes"); }},
        {"energy", [](Task& t) { t.setEnergy(2); }},
        {"flag", [](Task& t) { t.setFlag(3); }},
        {"isDone", [](Task& t) { t.setIsDone(true); }},
        {"isProcessed", [](Task& t) { t.setIsProcessed(true); }},
        {"isToday", [](Task& t) { t.setIsToday(true); }},
        {"priority", [](Task& t) { t.setPriority(12); }},
        {"projectId", [](Task& t) { t.setProjectId("p1"); }},
        {"tags", [](Task& t) { t.setTags("t1,t2"); }},
        {"time", [](Task& t) { t.setTime(4); }},
        {"title", [](Task& t) { t.setTitle("Buy milk"); }},
        {"isArchived", [](Task& t) { t.setIsArchived(true); }},
        {"isDelayed", [](Task& t) { t.setIsDelayed(true); }},
        {"isDeleted", [](Task& t) { t.setIsDeleted(true); }},
        {"isRecurringMaster", [](Task& t) { t.setIsRecurringMaster(true); }},
        {"recurringTaskId", [](Task& t) { t.setRecurringTaskId("m1"); }},
        {"assignedOn", [](Task& t) { t.setAssignedOn(utcDay(2025, 3, 1) + hours{9}); }},
        {"doneOn", [](Task& t) { t.setDoneOn(utcDay(2025, 3, 2) + hours{10}); }},
        {"dueDate", [](Task& t) { t.setDueDate(utcDay(2025, 3, 15)); }},
        {"scheduleDate", [](Task& t) { t.setScheduleDate(utcDay(2025, 3, 10)); }},
        {"occurrenceDate", [](Task& t) { t.setOccurrenceDate(utcDay(2025, 3, 12)); }},
    };
    return cases;
}

// Each compared property is named when it alone differs.
TEST(Task, GetDifferencesNamesEachComparedProperty)
{
    for (const auto& c : comparedChanges()) {
        SCOPED_TRACE(c.name);
        Task older;
        // Copied from older, so the two agree until the row makes its one change.
        Task newer(older);
        c.change(newer);
        EXPECT_EQ(newer.getDifferences(older), std::vector<std::string>{c.name});
    }
}

// All differences together come in the fixed order: plain properties, then dates.
TEST(Task, GetDifferencesKeepsItsOrder)
{
    Task older;
    Task newer;
    // Applied from last to first, so the names cannot come out in the expected order merely
    // because the setters ran in it.
    for (auto it = comparedChanges().rbegin(); it != comparedChanges().rend(); ++it)
        it->change(newer);

    // Written out instead of taken from comparedChanges, so reordering that table does not change
    // what is expected here: twenty plain properties, then five dates.
    EXPECT_EQ(newer.getDifferences(older), (std::vector<std::string>{"assignedToId",
                                                                     "isShared",
                                                                     "contextId",
                                                                     "customTime",
                                                                     "description",
                                                                     "energy",
                                                                     "flag",
                                                                     "isDone",
                                                                     "isProcessed",
                                                                     "isToday",
                                                                     "priority",
                                                                     "projectId",
                                                                     "tags",
                                                                     "time",
                                                                     "title",
                                                                     "isArchived",
                                                                     "isDelayed",
                                                                     "isDeleted",
                                                                     "isRecurringMaster",
                                                                     "recurringTaskId",
                                                                     "assignedOn",
                                                                     "doneOn",
                                                                     "dueDate",
                                                                     "scheduleDate",
                                                                     "occurrenceDate"}));
}

// Texts tell none from empty; dates compare by instant; other properties are not compared.
TEST(Task, GetDifferencesComparesTextsAndDatesByValue)
{
    // Both tasks start new, with empty notes and no assignee. The second row therefore sets the
    // older notes to none and the third gives the newer task an empty assignee, which sets none
    // against empty from both sides.
    const struct
    {
        const char* scenario;
        std::function<void(Task&, Task&)> given;
        std::vector<std::string> expected;
    } cases[] = {
        {"equal copies", [](Task&, Task&) {}, {}},
        {"notes none and empty", [](Task& older, Task&) { older.setDescription(std::nullopt); }, {"description"}},
        {"assignee empty and none", [](Task&, Task& newer) { newer.setAssignedToId(""); }, {"assignedToId"}},
        {"due date from none to a day", [](Task&, Task& newer) { newer.setDueDate(utcDay(2025, 3, 15)); }, {"dueDate"}},
        {"due date from a day to none", [](Task& older, Task&) { older.setDueDate(utcDay(2025, 3, 15)); }, {"dueDate"}},
        {"two dates of the same instant",
         [](Task& older, Task& newer) {
             // The two writes name one instant in different ways: 1741356309000 milliseconds is 7
             // March 2025, 14:05:09 UTC.
             older.setDoneOn(platform::date::fromMs(1741356309000));
             newer.setDoneOn(utcDay(2025, 3, 7) + hours{14} + std::chrono::minutes{5} + std::chrono::seconds{9});
         },
         {}},
        {"properties that are not compared",
         [](Task&, Task& newer) {
             // Identity, version, owner, joined names, list flags and the rule may differ without
             // being reported. The dirty flag is set to false because a new task starts dirty, so
             // true would be no difference.
             newer.setId("other");
             newer.setVersion("v9");
             newer.setUserId("u9");
             newer.setSourceId("s9"), newer.setCreatedOn(utcDay(2025, 1, 1));
             newer.setLastModifiedOn(utcDay(2025, 1, 2)), newer.setIsDirty(false);
             newer.setProjectName("P");
             newer.setContextName("C"), newer.setAssignedName("A");
             newer.setSourceName("S");
             newer.setAvailableMaster("m"), newer.setSelected(true);
             newer.setEditable(true);
             newer.setInsertable(true), newer.setRecurrenceType("DAILY");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        Task older;
        Task newer;
        c.given(older, newer);
        EXPECT_EQ(newer.getDifferences(older), c.expected);
        // The cast makes the call through the general ISyncable argument, which must lead to the
        // same comparison as the typed one.
        EXPECT_EQ(newer.getDifferences(static_cast<const ISyncable&>(older)), c.expected);
    }
    // Against another kind of entity the answer is an empty list, so an empty list alone does not
    // prove that two entities are equal.
    EXPECT_TRUE(Task().getDifferences(Recurrence()).empty());
}

// The sync engine reads every differing property by name, and a master's changes are
// copied onto its occurrences by name: after that copy nothing differs any more.
TEST(Task, DifferingPropertiesAreReadableAndWritableByName)
{
    // Differs from a new task in each compared property, so the loop below visits all of them.
    Task master;
    for (const auto& c : comparedChanges())
        c.change(master);
    Task occurrence;

    // The names are collected once, before the first write, so the copying does not shorten the
    // list while the loop runs.
    for (const auto& name : master.getDifferences(occurrence)) {
        SCOPED_TRACE(name);
        auto value = master.readProperty(name);
        // Ends the test before an empty result would be read on the next line.
        ASSERT_TRUE(value);
        // The result tells whether the table took the name. A property that is compared but not
        // writable there could not be carried over to an occurrence.
        EXPECT_TRUE(Task::fields().set(occurrence, name, value->value));
    }

    EXPECT_TRUE(master.getDifferences(occurrence).empty());
}

// Gives each stored and joined property a value, so that a copy which drops one shows up. A new
// field needs a line here for that to hold.
Task fullyFilledTask()
{
    Task task;
    task.setId("t1");
    task.setTitle("Title");
    task.setDescription("Notes");
    task.setPriority(5);
    task.setCustomTime(25);
    task.setTime(4);
    task.setEnergy(2);
    task.setContextId("c1");
    task.setAssignedToId("a1");
    task.setAssignedOn(utcDay(2025, 2, 1) + hours{8});
    task.setProjectId("p1");
    task.setFlag(3);
    task.setScheduleDate(utcDay(2025, 3, 10));
    task.setDueDate(utcDay(2025, 3, 15));
    task.setTags("g1,g2");
    task.setIsProcessed(true);
    task.setIsToday(true);
    task.setIsDelayed(true);
    task.setIsArchived(true);
    task.setIsDeleted(true);
    task.setIsShared(true);
    task.setIsDone(true);
    task.setDoneOn(utcDay(2025, 3, 3) + hours{7});
    // A new task starts dirty, so false is the value that shows whether the flag was copied.
    task.setIsDirty(false);
    task.setLastModifiedOn(utcDay(2025, 3, 4) + hours{6});
    task.setVersion("v1");
    task.setUserId("u1");
    task.setSourceId("s1");
    task.setCreatedOn(utcDay(2025, 1, 5));
    // The same id as the task itself and as its available master, so this task is the master of
    // its own series.
    task.setRecurringTaskId("t1");
    task.setOccurrenceDate(utcDay(2025, 3, 9));
    task.setIsRecurringMaster(true);
    task.setProjectName("Home");
    task.setContextName("Desk");
    task.setAssignedName("Bob");
    task.setSourceName("Mail");
    task.setAvailableMaster("t1");
    // These three land on the rule and not on the task. An interval of 2 can be told from the
    // default of 1.
    task.setRecurrenceType("WEEKLY");
    task.setFrequency("WEEKLY");
    task.setInterval(2);
    return task;
}

// Walks the field table rather than a list of getters, so a new field is compared as soon as the
// table has it. The list-editing flags are not part of the table; the callers check them
// separately.
void expectSameStoredAndJoinedValues(const Task& copy, const Task& source)
{
    for (const auto& f : Task::fields().fields()) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.get(copy), f.get(source));
    }
}

// copyFrom takes over every stored and joined value and a rule of its own, and leaves
// the list-editing flags of the receiving task alone.
TEST(Task, CopyFromTakesOverValuesButNotListFlags)
{
    const Task source = fullyFilledTask();
    Task target;
    // The source has these flags at false, so finding them true after the copy shows that they
    // were not taken over.
    target.setSelected(true);
    target.setEditable(true);
    target.setInsertable(true);
    EventRecorder recorder(target);

    target.copyFrom(source);

    expectSameStoredAndJoinedValues(target, source);
    EXPECT_TRUE(target.selected());
    EXPECT_TRUE(target.editable());
    EXPECT_TRUE(target.insertable());
    // One event stands for the whole copy, although title, dates and tags all change; no separate
    // tags event comes with it.
    EXPECT_EQ(recorder.events, std::vector<std::string>{Task::TASK_CHANGE});
    // With a shared rule, an edit to the series of one task would change the other as well.
    EXPECT_NE(&target.recurrence(), &source.recurrence());
    EXPECT_EQ(target.recurrence().type(), "WEEKLY");
    EXPECT_EQ(target.recurrence().interval(), 2);
    // The rule reports the id and version that the target has just taken from the source.
    EXPECT_EQ(target.recurrence().taskId(), "t1");
    EXPECT_EQ(target.recurrence().version(), "v1");
}

// A copy made by construction is a separate task: its own rule, no listeners of the
// source, and the list-editing flags at their defaults.
TEST(Task, CopiesShareNothingWithTheirSource)
{
    Task source = fullyFilledTask();
    // Set to true here, so the false values expected on the copies cannot have been carried over.
    source.setSelected(true);
    source.setEditable(true);
    source.setInsertable(true);
    EventRecorder sourceRecorder(source);

    // The copy comes out unselected for both values of the second constructor argument.
    for (bool unselected : {false, true}) {
        SCOPED_TRACE(unselected);
        Task copy(&source, unselected);
        Task plainCopy(source);

        copy.setTitle("Changed");
        // Writes through the copy's rule; the source still reading WEEKLY below shows that there
        // are two rules.
        copy.recurrence().setFrequency("DAILY");

        expectSameStoredAndJoinedValues(plainCopy, source);
        EXPECT_EQ(source.title(), "Title");
        EXPECT_EQ(source.recurrence().frequency(), "WEEKLY");
        // The new title is announced on the copy alone. A listener carried over with the copy
        // would have left an entry here.
        EXPECT_TRUE(sourceRecorder.events.empty());
        EXPECT_FALSE(copy.selected() || copy.editable() || copy.insertable());
        EXPECT_FALSE(plainCopy.selected() || plainCopy.editable() || plainCopy.insertable());
    }
    // A null source is accepted and gives a task with its defaults: an empty title and no id.
    Task fresh(nullptr);
    EXPECT_EQ(fresh.title(), "");
    EXPECT_FALSE(fresh.id());
}

// The rule stays bound to its task's id and version, whichever changes.
TEST(Task, RuleStaysBoundToTheTask)
{
    Task task;
    // The rule a task has from the start follows both setters, so nothing needs to be set on the
    // rule itself.
    task.setId("t7");
    task.setVersion("v7");
    EXPECT_EQ(task.recurrence().taskId(), "t7");
    EXPECT_EQ(task.recurrence().version(), "v7");

    // This rule arrives bound to another task. The hand-over replaces its task id and version and
    // keeps its type.
    auto rule = std::make_unique<Recurrence>();
    rule->setTaskId("elsewhere");
    rule->setVersion("old");
    rule->setType("DAILY");
    // Ownership passes to the task and the local pointer is null from here on, so the rule is read
    // through recurrence() below.
    task.setRecurrence(std::move(rule));
    EXPECT_EQ(task.recurrence().taskId(), "t7");
    EXPECT_EQ(task.recurrence().version(), "v7");
    EXPECT_EQ(task.recurrence().type(), "DAILY");

    // The handed-over rule keeps following the task, and does not just hold the values from the
    // moment of the hand-over.
    task.setId("t8");
    task.setVersion("v8");
    EXPECT_EQ(task.recurrence().taskId(), "t8");
    EXPECT_EQ(task.recurrence().version(), "v8");

    // Null does not leave the task without a rule. An empty one takes its place, already bound to
    // the task, so recurrence() can still be read.
    task.setRecurrence(nullptr);
    EXPECT_FALSE(task.recurrence().type());
    EXPECT_EQ(task.recurrence().taskId(), "t8");
}

// A new task: empty title and notes rather than none, dirty, no rule type.
TEST(Task, StartsWithItsDefaults)
{
    // Some texts start empty and others, such as the tags, start as none. Since getDifferences
    // tells the two apart, swapping one for the other in a compared default would make untouched
    // tasks look changed.
    Task task;
    EXPECT_EQ(task.entityType(), "TASK");
    EXPECT_EQ(task.title(), "");
    EXPECT_EQ(task.description(), "");
    EXPECT_EQ(task.projectName(), "");
    EXPECT_EQ(task.availableMaster(), "");
    EXPECT_FALSE(task.id());
    EXPECT_FALSE(task.tags());
    EXPECT_TRUE(task.isDirty());
    EXPECT_FALSE(task.recurrence().type());
    EXPECT_EQ(task.recurrence().interval(), 1);
}

// The stored fields are the columns the store writes, in its order, typed as they are bound.
TEST(Task, StoredFieldsAreTheColumnsInOrder)
{
    // Name, type and place all count, because the lists are compared pair by pair. A new stored
    // field has to go to the same position here as in the table.
    const std::vector<std::pair<std::string, FieldType>> columns = {
        {"id", FieldType::Text},
        {"title", FieldType::Text},
        {"description", FieldType::Text},
        {"priority", FieldType::Integer},
        {"customTime", FieldType::Integer},
        {"time", FieldType::Integer},
        {"energy", FieldType::Integer},
        {"contextId", FieldType::Text},
        {"assignedToId", FieldType::Text},
        {"assignedOn", FieldType::Date},
        {"projectId", FieldType::Text},
        {"flag", FieldType::Integer},
        {"scheduleDate", FieldType::Date},
        {"dueDate", FieldType::Date},
        {"tags", FieldType::Text},
        {"isProcessed", FieldType::Boolean},
        {"isToday", FieldType::Boolean},
        {"isDelayed", FieldType::Boolean},
        {"isArchived", FieldType::Boolean},
        {"isDeleted", FieldType::Boolean},
        {"isShared", FieldType::Boolean},
        {"isDone", FieldType::Boolean},
        {"doneOn", FieldType::Date},
        {"isDirty", FieldType::Boolean},
        {"lastModifiedOn", FieldType::Date},
        {"version", FieldType::Text},
        {"userId", FieldType::Text},
        {"sourceId", FieldType::Text},
        {"createdOn", FieldType::Date},
        {"recurringTaskId", FieldType::Text},
        {"occurrenceDate", FieldType::Date},
        {"isRecurringMaster", FieldType::Boolean},
    };
    std::vector<std::pair<std::string, FieldType>> stored;
    for (const auto& f : Task::storedFields().fields())
        stored.emplace_back(f.name, f.type);
    EXPECT_EQ(stored, columns);
}

// A task-list row fills the task, its joined names and its series' rule by column name.
TEST(Task, RowFillsTaskJoinedNamesAndRule)
{
    // Values come in their stored form: dates as milliseconds, flags as 0 or 1, and a missing
    // value as an empty Value. The map hands the columns out sorted by name, so some of the rule's
    // columns arrive before the id and all of them before the version.
    const std::map<std::string, Value> row = {
        {"id", Value{std::string("occ-1")}},
        {"title", Value{std::string("Water plants")}},
        {"description", Value{}},
        {"priority", Value{std::int64_t{42}}},
        {"dueDate", Value{platform::date::toMs(utcDay(2025, 3, 15))}},
        {"isProcessed", Value{std::int64_t{1}}},
        {"isDirty", Value{std::int64_t{0}}},
        {"version", Value{std::string("v3")}},
        {"recurringTaskId", Value{std::string("m1")}},
        {"occurrenceDate", Value{platform::date::toMs(utcDay(2025, 3, 15))}},
        {"projectName", Value{std::string("Garden")}},
        {"contextName", Value{}},
        {"assignedName", Value{}},
        {"sourceName", Value{}},
        {"availableMaster", Value{std::string("m1")}},
        {"recurrenceType", Value{std::string("WEEKLY_MULTIPLE")}},
        {"frequency", Value{std::string("WEEKLY")}},
        {"interval", Value{std::int64_t{2}}},
        {"daysOfWeek", Value{std::string("MO,FR")}},
        {"startOn", Value{platform::date::toMs(utcDay(2025, 1, 6))}},
        {"startOnCompletion", Value{std::int64_t{0}}},
        {"daysOfMonth", Value{std::string("1,15,-1")}},
    };
    Task task;
    for (const auto& [column, value] : row) {
        SCOPED_TRACE(column);
        // Stored, joined and rule columns go through one table, so each column of the row has to
        // be accepted.
        EXPECT_TRUE(Task::fields().set(task, column, value));
    }

    EXPECT_EQ(task.id(), "occ-1");
    EXPECT_EQ(task.title(), "Water plants");
    // The empty value turns the default empty text into none, while the marked-up view still gives
    // an empty text.
    EXPECT_FALSE(task.description());
    EXPECT_EQ(task.htmlDescription(), "");
    EXPECT_EQ(task.priority(), 42u);
    EXPECT_EQ(task.dueDate(), utcDay(2025, 3, 15));
    EXPECT_TRUE(task.isProcessed());
    EXPECT_FALSE(task.isDirty());
    // The series id without the master flag makes this an occurrence, and the joined master id
    // shows that its master is there.
    EXPECT_TRUE(task.isRecurringInstance());
    EXPECT_TRUE(task.masterExists());
    EXPECT_EQ(task.projectName(), "Garden");
    EXPECT_FALSE(task.contextName());
    const Recurrence& rule = task.recurrence();
    // Bound to the occurrence and not to the master m1, although the rule comes from the series.
    // The version is the last column written and still reaches the rule.
    EXPECT_EQ(rule.taskId(), "occ-1");
    EXPECT_EQ(rule.version(), "v3");
    EXPECT_EQ(rule.type(), "WEEKLY_MULTIPLE");
    EXPECT_EQ(rule.frequency(), "WEEKLY");
    EXPECT_EQ(rule.interval(), 2);
    EXPECT_EQ(rule.startOn(), utcDay(2025, 1, 6));
    EXPECT_FALSE(rule.startOnCompletion());
    // The lists are parsed from their row form by the rule itself.
    Recurrence parsed;
    parsed.setDaysOfWeekString(std::string("MO,FR"));
    parsed.setDaysOfMonthString(std::string("1,15,-1"));
    EXPECT_EQ(rule.daysOfWeek(), parsed.daysOfWeek());
    EXPECT_EQ(rule.daysOfMonth(), parsed.daysOfMonth());

    // A name the table does not know is refused with false. The next line shows that joined names
    // can be written through the full table but are not among the stored columns.
    EXPECT_FALSE(Task::fields().set(task, "weekStartDay", Value{std::int64_t{0}}));
    EXPECT_FALSE(Task::storedFields().set(task, "projectName", Value{std::string("x")}));
}

// A task outside any series joins no rule: the NULL columns leave the empty rule as it is.
TEST(Task, RowWithoutARuleLeavesTheRuleEmpty)
{
    Task task;
    // Each write returns true even though it changes nothing: the column is known, and there is
    // just no value to take.
    for (const char* column : {"recurrenceType", "frequency", "interval", "daysOfWeek", "startOn", "startOnCompletion",
                               "endOn", "endOnCount", "daysOfMonth", "daysOfYear", "monthsOfYear", "weeksOfYear",
                               "positions", "maxDateAdded", "nextSchedule", "lastOccurrenceAdded", "currentCount"})
        EXPECT_TRUE(Task::fields().set(task, column, Value{}));

    EXPECT_FALSE(task.recurrence().type());
    // An empty value must not turn into 0 here; the interval keeps its default of 1.
    EXPECT_EQ(task.recurrence().interval(), 1);
    EXPECT_FALSE(task.isRecurring());
    // Write-only: nothing reads them back.
    EXPECT_FALSE(task.readProperty("interval"));
    EXPECT_FALSE(task.readProperty("recurrenceType"));
}

// Stored, joined and derived properties read by name with their types.
TEST(Task, ReadsPropertiesByName)
{
    Task task = fullyFilledTask();
    // The filled task is deleted and a master. Without these two flags its series id makes it an
    // occurrence, so isRecurringInstance reads 1 below, and its label is no longer just Trash.
    task.setIsDeleted(false);
    task.setIsRecurringMaster(false);

    auto due = task.readProperty("dueDate");
    ASSERT_TRUE(due);
    EXPECT_EQ(due->type, FieldType::Date);
    // A date reads as milliseconds since the start of 1970 in UTC: 15 March 2025 is 1741996800000.
    EXPECT_EQ(due->value, Value{platform::date::toMs(utcDay(2025, 3, 15))});
    EXPECT_EQ(task.readProperty("isShared")->type, FieldType::Boolean);
    EXPECT_EQ(task.readProperty("assignedName")->value, Value{std::string("Bob")});
    // This and the next two are worked out rather than stored, yet they are read by name in the
    // same way.
    EXPECT_EQ(task.readProperty("entityType")->value, Value{std::string("TASK")});
    EXPECT_EQ(task.readProperty("isRecurringInstance")->value, Value{std::int64_t{1}});
    EXPECT_EQ(task.readProperty("filedInLabel")->value, Value{task.filedInLabel()});
    // An unknown name gives an empty result, so a caller has to test it before using the type or
    // value.
    EXPECT_FALSE(task.readProperty("nonsense"));
}

// Each row holds three inputs, the series id, the master flag and the joined master, and then the
// three roles expected from them.
struct SeriesCase
{
    const char* scenario;
    Task::Text recurringTaskId;
    bool isRecurringMaster;
    Task::Text availableMaster;
    bool recurring;
    bool instance;
    bool masterExists;
};

// The roles in a series follow from the master's id, the master flag and the joined master.
TEST(Task, SeriesRolesFollowTheSeriesFields)
{
    // A master and an occurrence can carry the same series id, and the flag tells them apart. An
    // empty series id counts as no series. In the last row the joined master is none: the task
    // stays an occurrence, and only masterExists turns false.
    const SeriesCase cases[] = {
        {"an ordinary task", std::nullopt, false, std::nullopt, false, false, false},
        {"an empty series id", std::string(), false, std::string(), false, false, false},
        {"a master", std::string("m1"), true, std::string("m1"), true, false, true},
        {"an occurrence", std::string("m1"), false, std::string("m1"), true, true, true},
        {"an occurrence whose master is gone", std::string("m1"), false, std::nullopt, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        Task task;
        task.setRecurringTaskId(c.recurringTaskId);
        task.setIsRecurringMaster(c.isRecurringMaster);
        task.setAvailableMaster(c.availableMaster);
        EXPECT_EQ(task.isRecurring(), c.recurring);
        EXPECT_EQ(task.isRecurringInstance(), c.instance);
        EXPECT_EQ(task.masterExists(), c.masterExists);
    }
}

// The tag ids split at every comma; only a missing text gives no id at all.
TEST(Task, TagsArraySplitsAtCommas)
{
    // There is one id more than there are commas: "t1,,t2," has three commas and gives four ids,
    // two of them empty. An empty text therefore gives one empty id and not an empty list. Blanks
    // are kept as part of the id.
    const struct
    {
        Task::Text tags;
        std::vector<std::string> ids;
    } cases[] = {
        {std::nullopt, {}},
        {std::string(), {""}},
        {std::string("t1"), {"t1"}},
        {std::string("t1,t2,t3"), {"t1", "t2", "t3"}},
        {std::string("t1,,t2,"), {"t1", "", "t2", ""}},
        {std::string(" t1"), {" t1"}},
    };
    for (const auto& c : cases) {
        // Shows a missing text as a word, since it would otherwise look like the empty text of the
        // next row.
        SCOPED_TRACE(c.tags.value_or("(none)"));
        Task task;
        task.setTags(c.tags);
        EXPECT_EQ(task.tagsArray(), c.ids);
    }
}

// A local date written to the day views is stored as 00:00 UTC of its local calendar
// day, whatever the time of day and the zone, and reads back as that day's local midnight.
TEST(Task, LocalDayViewsKeepTheLocalCalendarDay)
{
    // Clocks change on 9 March and 2 November 2025 in the United States and on 30 March and 26
    // October in the European Union, so the local day is not 24 hours long there. The others are
    // an ordinary day, a leap day and the end of a year.
    const CalendarFields days[] = {{2025, 3, 15}, {2025, 3, 9},  {2025, 3, 30}, {2025, 10, 26},
                                   {2025, 11, 2}, {2024, 2, 29}, {2025, 12, 31}};
    for (const auto& d : days) {
        // At both ends of the day the UTC date can differ from the local one. In New York, 23:59
        // on 15 March 2025 is 03:59 UTC on the 16th; in Berlin, 00:00 on the 15th is 23:00 UTC on
        // the 14th.
        const int times[][4] = {{0, 0, 0, 0}, {12, 30, 0, 0}, {23, 59, 59, 999}};
        for (const auto& [hour, minute, second, ms] : times) {
            SCOPED_TRACE(std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) + " " +
                         std::to_string(hour) + ":" + std::to_string(minute));
            const TimePoint local = localTime(d.year, d.month, d.day, hour, minute, second, ms);
            Task task;

            task.setLocalDueDate(local);
            task.setLocalScheduleDate(local);

            // The day has to come from the local fields. Cutting the instant down to its UTC day
            // would give the neighbouring date in the zones described above.
            EXPECT_EQ(task.dueDate(), utcDay(d.year, d.month, d.day));
            EXPECT_EQ(task.scheduleDate(), utcDay(d.year, d.month, d.day));
            // The time of day is not kept: 12:30 goes in and 00:00 of the same local day comes
            // back.
            EXPECT_EQ(task.localDueDate(), localTime(d.year, d.month, d.day));
            EXPECT_EQ(task.localScheduleDate(), localTime(d.year, d.month, d.day));
        }
    }
    Task task;
    task.setDueDate(utcDay(2025, 3, 15));
    // Writing none through the local view clears the stored day itself. The schedule date, which
    // was never set on this task, reads as none too.
    task.setLocalDueDate(std::nullopt);
    EXPECT_FALSE(task.dueDate());
    EXPECT_FALSE(task.localDueDate());
    EXPECT_FALSE(task.localScheduleDate());
}

// The notes as marked-up text: escaped, with links, and empty without notes.
TEST(Task, HtmlDescriptionMarksUpTheNotes)
{
    Task task;
    task.setDescription("Plan & buy: https://shop.example.com/list?x=1&y=2 <soon>");
    // The ampersand inside the address is escaped in the link target and in the shown text alike.
    // The link ends at the blank, and the angle brackets after it are escaped as ordinary text.
    EXPECT_EQ(task.htmlDescription(), "Plan &amp; buy: <u><a href=\"event:https://shop.example.com/list?x=1&amp;y=2\">"
                                      "https://shop.example.com/list?x=1&amp;y=2</a></u> &lt;soon&gt;");
    task.setDescription(std::nullopt);
    // Missing notes give an empty text rather than none, so the result can be shown without a
    // test.
    EXPECT_EQ(task.htmlDescription(), "");
}

} // namespace
} // namespace tivora::model
