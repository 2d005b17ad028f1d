/*
 * These tests build one list of every kind, hand them tasks and compare which lists accept each
 * task. The fixture pins the clock first and then derives the reference days and the lists from
 * that same instant, so "yesterday", "today" and "tomorrow" mean the same to the test tables and
 * to the Future cells. Membership is read as one comma-joined string of list labels, so a single
 * comparison checks the lists that accept and those that refuse. The same lists are then asked for
 * new tasks, whose preset fields are compared with a blank task filled by hand, and for their
 * titles.
 */
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/lists/ArchiveList.h"
#include "model/vos/lists/ContextList.h"
#include "model/vos/lists/DelayedList.h"
#include "model/vos/lists/FutureList.h"
#include "model/vos/lists/InboxList.h"
#include "model/vos/lists/ListTesting.h"
#include "model/vos/lists/NextList.h"
#include "model/vos/lists/ProjectList.h"
#include "model/vos/lists/RepeatingList.h"
#include "model/vos/lists/TagList.h"
#include "model/vos/lists/TaskList.h"
#include "model/vos/lists/TodayList.h"
#include "model/vos/lists/TrashList.h"
#include "model/vos/lists/WaitingList.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/PinnedMoments.h"
#include "support/PrintedName.h"

namespace tivora::model {
namespace {

using namespace testing;
using platform::date::CalendarFields;

// One list of every kind, as the tasks manager builds them, with the Future cells of
// the day before today, today and tomorrow.
struct Buckets
{
    explicit Buckets(platform::date::TimePoint now)
    {
        // The three cells get their day once, from `now`. Moving the clock afterwards leaves them
        // where they are, which TodayIsReadAtEachCall relies on.
        past.setDate(ui::FutureDate::makePast(now));
        today.setDate(ui::FutureDate::makeToday(now));
        tomorrow.setDate(ui::FutureDate::makeDay(platform::date::addDays(now, 1)));
        project.setProjectId("p1");
        project.setProjectName("Garden");
        context.setContextId("c1");
        context.setContextName("Home");
        tag.setTagId("t1");
        tag.setTagName("urgent");
    }

    // The names of the lists that accept the task, in the order of `all`.
    std::string accepting(const Task& task) const
    {
        // Stays empty when no list accepts the task. Otherwise the labels are joined without a
        // trailing comma, as in "next,search".
        std::string names;
        for (const auto& [name, list] : all())
            if (list->taskBelongs(task))
                names += (names.empty() ? "" : ",") + std::string(name);
        return names;
    }

    // The order here is a contract: the expected strings of the membership table follow it, and
    // the defaults table is matched to it by index. A new list needs an entry here, one in the
    // defaults table at the same position, and its label in each membership string it affects. The
    // pointers refer to members of this object, so the result must not outlive it.
    std::vector<std::pair<const char*, const TaskList*>> all() const
    {
        return {{"inbox", &inbox},
                {"today", &todayList},
                {"next", &next},
                {"waiting", &waiting},
                {"backburner", &delayed},
                {"future:PAST", &past},
                {"future:TODAY", &today},
                {"future:tomorrow", &tomorrow},
                {"project", &project},
                {"context", &context},
                {"tag", &tag},
                {"repeating", &repeating},
                {"archives", &archives},
                {"trash", &trash},
                {"search", &search}};
    }

    // Each list starts with no tasks and with the owner "u1", the id that a created task is
    // expected to carry.
    InboxList inbox{{}, "inbox", "u1"};
    TodayList todayList{{}, "today", "u1"};
    NextList next{{}, "next", "u1"};
    WaitingList waiting{{}, "waiting", "u1"};
    DelayedList delayed{{}, "backburner", "u1"};
    // The three Future lists are built alike and differ only in the day the constructor sets, so
    // `all` gives them distinct labels.
    FutureList past{{}, "future", "u1"};
    FutureList today{{}, "future", "u1"};
    FutureList tomorrow{{}, "future", "u1"};
    ProjectList project{{}, "projects", "u1"};
    ContextList context{{}, "contexts", "u1"};
    TagList tag{{}, "tags", "u1"};
    RepeatingList repeating{{}, "repeating", "u1"};
    ArchiveList archives{{}, "archives", "u1"};
    TrashList trash{{}, "trash", "u1"};
    // The search bucket is the plain base class, so it shows the membership rule that applies
    // without any narrowing: in the table below it takes everything except the trashed task.
    TaskList search{{}, "search", "u1"};
};

class BucketsOnADay : public ::testing::TestWithParam<test::PinnedMoment>
{
protected:
    // Must stay the first member. Members are initialised in declaration order, and both `days`
    // and `buckets` read `loop.now()`.
    platform::loop::ManualRunLoop loop{platform::date::fromLocalFields(GetParam().local)};
    Days days{loop.now()};
    Buckets buckets{loop.now()};
};

// Every TEST_P of the fixture runs once for each pinned moment, so expectations must be written
// relative to `days`, never as fixed dates.
INSTANTIATE_TEST_SUITE_P(PinnedClock, BucketsOnADay, ::testing::ValuesIn(test::pinnedMoments()), test::PrintedName());

struct MembershipCase
{
    const char* scenario;
    // Receives a blank task and sets only what the scenario needs. Dates come from the `Days`
    // argument because the table is run under several clocks.
    std::function<void(Task&, const Days&)> given;
    // Labels in the order of `Buckets::all`, separated by commas without spaces.
    const char* expected;
};

// Which lists take a task, relative to the local day of the pinned clock. Done plays no
// part; archived and trashed tasks leave every bucket.
TEST_P(BucketsOnADay, MembershipOfEveryList)
{
    // Most cases mark the task as processed, since an unprocessed one is also taken by the inbox,
    // as "unprocessed, due today" shows.
    const MembershipCase cases[] = {
        {"unprocessed, no dates", [](Task&, const Days&) {}, "inbox,search"},
        {"processed, no dates", [](Task& t, const Days&) { t.setIsProcessed(true); }, "next,search"},
        {"processed and done",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setIsDone(true);
         },
         "next,search"},
        {"due yesterday",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setDueDate(d.yesterday);
         },
         "today,future:PAST,search"},
        {"due today",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setDueDate(d.today);
         },
         "today,future:TODAY,search"},
        {"due tomorrow",
         [](Task& t, const Days& d) {
             // A due day ahead keeps the task in Next, whereas a schedule day ahead, as in
             // "scheduled tomorrow, no due date", takes it out until that day.
             t.setIsProcessed(true);
             t.setDueDate(d.tomorrow);
         },
         "next,future:tomorrow,search"},
        {"scheduled yesterday, no due date",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.yesterday);
         },
         "today,future:PAST,search"},
        {"scheduled today, no due date",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.today);
         },
         "today,future:TODAY,search"},
        {"scheduled tomorrow, no due date",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.tomorrow);
         },
         "future:tomorrow,search"},
        {"scheduled today, due tomorrow",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             // The schedule day has arrived, so it no longer holds the task back from Next. The
             // due day then picks the cell, which is tomorrow's and not today's.
             t.setScheduleDate(d.today);
             t.setDueDate(d.tomorrow);
         },
         "next,future:tomorrow,search"},
        {"scheduled tomorrow, due later: the schedule day counts on its cell",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.tomorrow);
             // The due day, three days on, has no say while the schedule day is still ahead, so
             // the task sits in tomorrow's cell and stays out of Next.
             t.setDueDate(d.plus(3));
         },
         "future:tomorrow,search"},
        {"scheduled yesterday, due today: the due day decides",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.yesterday);
             t.setDueDate(d.today);
         },
         "today,future:TODAY,search"},
        {"marked today, no dates",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setIsToday(true);
         },
         "today,future:TODAY,search"},
        {"marked today, due next week",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             // The mark outweighs a later due day: the task shows under today and leaves Next.
             t.setIsToday(true);
             t.setDueDate(d.plus(7));
         },
         "today,future:TODAY,search"},
        {"marked today, due yesterday",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setIsToday(true);
             // The mark does not hide that the task is overdue. It stays in Today, but its cell is
             // PAST and not TODAY.
             t.setDueDate(d.yesterday);
         },
         "today,future:PAST,search"},
        {"unprocessed, due today", [](Task& t, const Days& d) { t.setDueDate(d.today); },
         "inbox,today,future:TODAY,search"},
        {"assigned",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setAssignedToId("c1");
         },
         "waiting,search"},
        {"assigned to an empty id",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             // Having an assignee id at all is what counts, not its content, so an empty string
             // still moves the task from Next to Waiting.
             t.setAssignedToId("");
         },
         "waiting,search"},
        {"on the back burner, due yesterday",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             // The back burner wins over dates: the overdue day alone would give Today and the
             // PAST cell.
             t.setIsDelayed(true);
             t.setDueDate(d.yesterday);
         },
         "backburner,search"},
        {"filed in a project, a context and tags",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setProjectId("p1");
             t.setContextId("c1");
             // Tags are one comma-separated string of ids. The list's "t1" is found in second
             // place, after "t0".
             t.setTags("t0,t1");
         },
         "next,project,context,tag,search"},
        {"another project, context and tag",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setProjectId("p2");
             t.setContextId("c2");
             t.setTags("t2");
         },
         "next,search"},
        {"a tag id that only contains the list's is another tag",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             // A plain substring search would find "t1" in both ids, at the start of "t10" and at
             // the end of "xt1". Whole ids have to be compared.
             t.setTags("t10,xt1");
         },
         "next,search"},
        {"the list's tag last among others",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             // The near miss "t10" comes first, so the search must go on past it to reach "t1".
             t.setTags("t10,t1");
         },
         "next,tag,search"},
        {"archived, due today, filed everywhere",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setIsArchived(true);
             t.setIsDone(true);
             t.setDueDate(d.today);
             t.setProjectId("p1");
             t.setContextId("c1");
             t.setTags("t1");
             t.setAssignedToId("c1");
         },
         "archives,search"},
        {"trashed, whatever else",
         [](Task& t, const Days& d) {
             t.setIsDeleted(true);
             // Being trashed beats being archived: the task is refused by the archives, and by the
             // repeating list and search as well.
             t.setIsArchived(true);
             t.setIsRecurringMaster(true);
             t.setIsToday(true);
             t.setDueDate(d.today);
             t.setProjectId("p1");
         },
         "trash"},
        {"a master marked today and due today",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             // A repeating master is kept out of Today despite both the mark and the due day, yet
             // its Future cell and its project still take it.
             t.setIsRecurringMaster(true);
             t.setIsToday(true);
             t.setDueDate(d.today);
             t.setProjectId("p1");
         },
         "future:TODAY,project,repeating,search"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // given
        Task task;
        // The task is new for each case while the lists are shared, which works because
        // `accepting` only asks and adds nothing.
        c.given(task, days);

        // then
        EXPECT_EQ(buckets.accepting(task), c.expected);
    }
}

// "Today" is read at each test: at midnight a task due tomorrow moves from Next into
// Today, and a Future cell keeps the day it was made for.
TEST_P(BucketsOnADay, TodayIsReadAtEachCall)
{
    // given
    Task task;
    task.setIsProcessed(true);
    task.setDueDate(days.tomorrow);
    // Fixes the starting point, so the later check proves that the clock alone moved the task.
    // Neither the task nor the lists are touched in between.
    ASSERT_EQ(buckets.accepting(task), "next,future:tomorrow,search");

    // when
    loop.setWallClock(platform::date::localMidnightOfDayValue(days.tomorrow));

    // then
    EXPECT_EQ(buckets.accepting(task), "today,future:tomorrow,search");
}

// A list that has not been given its day accepts nothing and makes an unscheduled task.
TEST(FutureListWithoutDay, AcceptsNothing)
{
    // given
    platform::loop::ManualRunLoop loop;
    FutureList list({}, "future", "u1");
    Task task;
    // The mark would place the task in a cell made for today, so the refusal comes from the
    // missing day and not from a task without dates.
    task.setIsToday(true);

    // then
    EXPECT_FALSE(list.taskBelongs(task));
    EXPECT_FALSE(list.createTask()->scheduleDate());
}

struct DefaultsCase
{
    const char* list;
    // Fills a blank task with the fields the list is expected to preset. An empty body means that
    // the list presets none of them.
    std::function<void(Task&, const Days&)> expected;
};

// A new task carries the list's owner and defaults, and nothing else; it is not added.
TEST_P(BucketsOnADay, NewTasksCarryTheDefaultsOfTheirList)
{
    const DefaultsCase cases[] = {
        {"inbox", [](Task&, const Days&) {}},
        {"today",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             // The Today list sets the mark, while the Future cell for the same day sets a
             // schedule date. Both routes lead to Today and the TODAY cell in the membership
             // table.
             t.setIsToday(true);
         }},
        {"next", [](Task& t, const Days&) { t.setIsProcessed(true); }},
        {"waiting", [](Task&, const Days&) {}},
        {"backburner",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setIsDelayed(true);
         }},
        {"future:PAST",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             // The PAST cell schedules its new task for yesterday, which brings the task back into
             // that cell.
             t.setScheduleDate(d.yesterday);
         }},
        {"future:TODAY",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.today);
         }},
        {"future:tomorrow",
         [](Task& t, const Days& d) {
             t.setIsProcessed(true);
             t.setScheduleDate(d.tomorrow);
         }},
        {"project",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setProjectId("p1");
             t.setProjectName("Garden");
         }},
        {"context",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             t.setContextId("c1");
             t.setContextName("Home");
         }},
        {"tag",
         [](Task& t, const Days&) {
             t.setIsProcessed(true);
             // Only the id is preset. The tag's name, "urgent", does not travel with the task,
             // unlike the names of a project or a context.
             t.setTags("t1");
         }},
        {"repeating", [](Task&, const Days&) {}},
        {"archives", [](Task&, const Days&) {}},
        {"trash", [](Task&, const Days&) {}},
        {"search", [](Task&, const Days&) {}},
    };
    const auto lists = buckets.all();
    // An assertion that stops the test, since the loop indexes `cases` by the position in `lists`
    // and would read past its end if it were shorter.
    ASSERT_EQ(lists.size(), std::size(cases));
    for (std::size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(cases[i].list);
        // Guards the pairing by index. The label is wrapped in a string so that the text is
        // compared and not two pointers.
        ASSERT_EQ(std::string(lists[i].first), cases[i].list);
        // given
        Task expected;
        cases[i].expected(expected, days);

        // when
        auto created = lists[i].second->createTask();

        // then
        EXPECT_EQ(created->userId(), "u1");
        // `expected` has no owner set, so this comparison must not report the user id, which is
        // checked by itself above. The project and context names get their own checks below.
        EXPECT_EQ(created->getDifferences(expected), std::vector<std::string>{});
        EXPECT_EQ(created->projectName(), expected.projectName());
        EXPECT_EQ(created->contextName(), expected.contextName());
        // The list began empty, so it would hold one task here if `createTask` had added what it
        // made.
        EXPECT_TRUE(lists[i].second->empty());
    }
}

// Only the lists of a project, a context and a tag have a heading: the item's name.
TEST_P(BucketsOnADay, Titles)
{
    for (const auto& [name, list] : buckets.all()) {
        SCOPED_TRACE(name);
        // The tag's title is the name "urgent", not the id "t1" that its tasks store. Every other
        // label, the Future cells included, expects an empty title.
        const std::string expected = std::string(name) == "project"   ? "Garden"
                                     : std::string(name) == "context" ? "Home"
                                     : std::string(name) == "tag"     ? "urgent"
                                                                      : "";
        EXPECT_EQ(list->title(), expected);
    }
}

} // namespace
} // namespace tivora::model
