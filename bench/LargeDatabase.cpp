/*
 * Generates a synthetic task database from a seed. A build makes the file from the blueprint,
 * opens it and, inside one transaction, inserts groupings, then masters, then the other tasks in
 * shuffled bucket order, and last the tag counts. The order matters because later rows pick from
 * the ids that earlier steps left in the shared contents. The writer draws from one generator, so
 * adding, removing or moving a draw changes the values drawn after it. A fault from the writer
 * rolls the transaction back and ends up in the contents' error field.
 */
#include "bench/LargeDatabase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string_view>

#include <fmt/format.h>

#include "data/RowMapping.h"
#include "data/TaskSql.h"
#include "model/constants/DatabaseSetup.h"
#include "model/constants/RecurrenceFrequence.h"
#include "model/vos/Recurrence.h"
#include "model/vos/RecurringOption.h"
#include "platform/date/LocalCalendar.h"
#include "platform/sql/Connection.h"
#include "platform/sql/ScriptDatabase.h"
#include "support/TemporaryFolder.h"

namespace tivora::bench {

namespace {

namespace date = platform::date;
using platform::async::Fault;
using platform::fields::Value;
using platform::sql::Parameters;
using Bucket = LargeDatabase::Bucket;

// 64 bits wide, so that a product with an int day count is too: 800 days are 69,120,000,000 ms,
// past the range of a 32-bit int.
constexpr std::int64_t DAY_MS = 86'400'000;
constexpr const char* USER_ID = "1";

// How the tasks that are not masters spread over the buckets, per mille; the last one
// takes what the rounding leaves. A long-used account holds mostly archived tasks.
struct Share
{
    Bucket bucket;
    int perMille;
};
// The weights add up to 1000. bucketPlan() does not read the last weight but gives that entry the
// remainder, so raising another weight takes from Archived. Master is absent because masters()
// writes those rows.
constexpr Share shares[] = {
    {Bucket::Inbox, 40},    {Bucket::Today, 35},      {Bucket::Next, 155}, {Bucket::Waiting, 30},
    {Bucket::Future, 120},  {Bucket::BackBurner, 30}, {Bucket::Done, 30},  {Bucket::Trashed, 40},
    {Bucket::Instance, 30}, {Bucket::Archived, 490},
};

constexpr const char* verbs[] = {"Call",  "Email", "Buy",   "Fix",    "Write", "Review",  "Plan",
                                 "Book",  "Clean", "Pay",   "Send",   "Check", "Prepare", "Update",
                                 "Print", "Read",  "Order", "Finish", "Draft", "Renew"};
// Two of these forty phrases hold SEARCH_WORD, so about one title in twenty matches it: some 500
// of the default 10,000 tasks.
constexpr const char* objects[] = {
    "the plumber",           "groceries",         "the quarterly report", "the car insurance", "the garden fence",
    "the team agenda",       "a dentist visit",   "the electricity bill", "the slides",        "the project plan",
    "the expense report",    "birthday presents", "the train tickets",    "the tax return",    "the bike brakes",
    "the newsletter",        "the landlord",      "the budget",           "the printer",       "the hotel",
    "the library books",     "the kitchen shelf", "the invoices",         "the passport",      "the meeting notes",
    "the backup drive",      "the contract",      "the website",          "the flat viewing",  "the gym membership",
    "the conference talk",   "the school forms",  "the recycling",        "the photo album",   "the spare keys",
    "the interview answers", "the roof gutter",   "the phone plan",       "the wedding gifts", "the sprint review"};
constexpr const char* sentences[] = {
    "Ask about the weekend rates first.",
    "Bring the folder with last year's papers.",
    "See the thread from Tuesday for the numbers.",
    "Only after the delivery has arrived.",
    "Two copies, one for the office.",
    "Compare at least three offers before deciding.",
    "Keep the receipt in the blue box.",
    "Mention the open question about the deadline.",
};
constexpr const char* groupingWords[] = {"Home",   "Work",   "Garden", "Travel",  "Finance",
                                         "Health", "Family", "Car",    "Studies", "Club"};

// A deterministic generator: the standard engines are fully specified, the
// distributions are not, so ranges are taken from the raw output.
class Dice
{
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    // 0 to n - 1.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: between(2, 3) calls below(2) and gives 2 or 3. If high is under low,
    // below() returns 0 without a draw and the result is low.
    int between(int low, int high) { return low + below(high - low + 1); }
    // chance(30) holds for the draws 0 to 29. Even 0 and 100 percent, whose answers are certain,
    // use up a draw.
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N])
    {
        return items[below(static_cast<int>(N))];
    }
    // The list must not be empty, since below(0) gives 0 and there is no item at that index;
    // tags() and sometimes() check this first.
    const std::string& pick(const std::vector<std::string>& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }
    // An identifier of the form the app makes: a random (version 4) UUID in lower case.
    std::string id()
    {
        // Two statements fix which draw becomes `high`; as function arguments they could be
        // evaluated in either order.
        const std::uint64_t high = engine_();
        const std::uint64_t low = engine_();
        // The literal 4 is the version digit, and 0x8000 sets the variant bits, so the fourth
        // group starts with 8, 9, a or b. The other 122 bits come from the two draws.
        return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                           0x8000 | ((low >> 48) & 0x3fff), low & 0xffffffffffffULL);
    }

private:
    std::mt19937_64 engine_;
};

// For the columns that hold days, such as due and schedule dates: 0 is the given day, -1 the day
// before. Columns that hold a moment use instantDaysAgo() instead.
Value dayValueAt(date::TimePoint today, int offset)
{
    return Value{date::toMs(today) + offset * DAY_MS};
}

// What the builder writes, with the connection and generator it writes with.
class Writer
{
public:
    // Keeps references to all three arguments, so they must outlive the writer. contents.today
    // must be set before write(), because the day columns are counted from it.
    Writer(platform::sql::Connection& connection, const LargeDatabase::Options& options,
           LargeDatabase::Contents& contents)
        : connection_(connection), options_(options), contents_(contents), dice_(options.seed),
          dayStart_(date::toMs(date::startOfLocalDay(date::now())))
    {}

    // Stops at the first fault with part of the rows written; undoing them is left to the caller,
    // who owns the transaction.
    std::optional<Fault> write()
    {
        if (auto fault = groupings())
            return fault;
        if (auto fault = masters())
            return fault;
        std::vector<Bucket> plan = bucketPlan();
        for (Bucket bucket : plan)
            if (auto fault = task(bucket))
                return fault;
        return tagTotals();
    }

private:
    // Reduces an outcome to its fault, with an empty optional for success, and drops any rows, so
    // that each step can test the result and pass it up.
    std::optional<Fault> run(std::string_view sql, const Parameters& parameters)
    {
        auto outcome = connection_.execute(sql, parameters);
        if (!outcome.ok())
            return outcome.fault();
        return std::nullopt;
    }

    // In the first minute of the local day `days` ago, so the same day gives the same rows.
    Value instantDaysAgo(int days) { return Value{dayStart_ - days * DAY_MS + dice_.below(60'000)}; }

    std::optional<Fault> groupings()
    {
        struct Kind
        {
            const char* sql;
            int count;
            std::vector<std::string>* ids;
            const char* noun;
        };
        // Each entry joins an insert to its row count and to the contents list that collects the
        // ids. A count of 0 leaves that list empty, which the task steps allow for.
        const Kind kinds[] = {
            {"INSERT INTO project (id, name, isDirty, lastModifiedOn, version, createdOn, userId) VALUES (:id, :name, "
             "0, :modified, :version, :created, :userId)",
             options_.projects, &contents_.projectIds, "project"},
            {"INSERT INTO context (id, name, isDirty, lastModifiedOn, version, createdOn, userId) VALUES (:id, :name, "
             "0, :modified, :version, :created, :userId)",
             options_.contexts, &contents_.contextIds, "context"},
            {"INSERT INTO tag (id, name, taskCount, isDirty, lastUsed, lastModifiedOn, version, createdOn, userId) "
             "VALUES (:id, :name, 0, 0, :modified, :modified, :version, :created, :userId)",
             options_.tags, &contents_.tagIds, "tag"},
            {"INSERT INTO contact (id, name, email, isDirty, lastModifiedOn, version, createdOn, userId) VALUES (:id, "
             ":name, :email, 0, :modified, :version, :created, :userId)",
             options_.contacts, &contents_.contactIds, "contact"},
        };
        for (const Kind& kind : kinds)
            for (int i = 0; i < kind.count; ++i) {
                std::string id = dice_.id();
                std::string name = fmt::format("{} {} {}", dice_.pick(groupingWords), kind.noun, i + 1);
                // One parameter set serves all four inserts, though only the contact one names
                // :email. The day ranges meet at 400, so no row was modified on a day before its
                // creation.
                if (auto fault = run(kind.sql, {{"id", id},
                                                {"name", name},
                                                {"email", fmt::format("{}{}@example.org", kind.noun, i + 1)},
                                                {"modified", instantDaysAgo(dice_.between(0, 400))},
                                                {"version", dice_.id()},
                                                {"created", instantDaysAgo(dice_.between(400, 800))},
                                                {"userId", USER_ID}}))
                    return fault;
                // Listed only after the insert succeeded, so later rows refer to ids that are in
                // the database.
                kind.ids->push_back(std::move(id));
            }
        return std::nullopt;
    }

    // The non-master buckets in a shuffled order, so rows of every bucket interleave in
    // the file as they would after years of use.
    std::vector<Bucket> bucketPlan()
    {
        // The task count includes the masters, so they come off here: 10,000 less 200 leaves
        // 9,800. More masters than tasks gives an empty plan instead of a negative size.
        const int plain = std::max(0, options_.tasks - options_.masters);
        std::vector<Bucket> plan;
        plan.reserve(static_cast<std::size_t>(plain));
        int given = 0;
        for (const Share& share : shares) {
            // Found by address, which works only while the loop variable is a reference into
            // `shares`; a copy would not match.
            const bool last = &share == std::end(shares) - 1;
            // Multiplying before dividing keeps small shares from becoming 0, and what integer
            // division cuts off goes to the last entry. With 10 tasks, Next and Future get 1 each,
            // the other shares round down to 0 and Archived takes the remaining 8.
            const int count = last ? plain - given : plain * share.perMille / 1000;
            plan.insert(plan.end(), static_cast<std::size_t>(count), share.bucket);
            given += count;
        }
        // A Fisher-Yates shuffle from the end: each place is swapped with one at or before it.
        // Stopping at 1 also keeps the unsigned index from wrapping when the plan is empty.
        for (std::size_t i = plan.size(); i > 1; --i)
            std::swap(plan[i - 1], plan[static_cast<std::size_t>(dice_.below(static_cast<int>(i)))]);
        return plan;
    }

    // Twenty verbs and forty objects make 800 titles, so many tasks share one; only the id tells
    // them apart.
    std::string title() { return fmt::format("{} {}", dice_.pick(verbs), dice_.pick(objects)); }

    // About 30 percent of tasks get one to three sentences, the others a default Value. Sentences
    // are drawn independently, so one can appear twice in a text.
    Value description()
    {
        if (!dice_.chance(30))
            return Value{};
        std::string text = dice_.pick(sentences);
        for (int more = dice_.below(3); more > 0; --more) {
            text += ' ';
            text += dice_.pick(sentences);
        }
        return Value{text};
    }

    // Zero to three distinct tags, as the comma-separated ids the task row holds.
    std::vector<std::string> tags()
    {
        // The weights add up to 100 and the roll is at most 99, which stops the loop before it
        // leaves the array. A roll of 75 loses 40 and then 30; the 5 left is under 20, so the
        // count is 2.
        static constexpr int weights[] = {40, 30, 20, 10};
        int roll = dice_.below(100);
        int count = 0;
        while (roll >= weights[count]) {
            roll -= weights[count];
            ++count;
        }
        std::vector<std::string> chosen;
        // A tag already chosen is not added again but drawn anew, so a task never links twice to
        // the same tag. Without any tags the list stays empty.
        while (static_cast<int>(chosen.size()) < count && !contents_.tagIds.empty()) {
            const std::string& tag = dice_.pick(contents_.tagIds);
            if (std::find(chosen.begin(), chosen.end(), tag) == chosen.end())
                chosen.push_back(tag);
        }
        return chosen;
    }

    // Picks an id in `percent` of the calls and gives a default Value otherwise. An empty list is
    // tested first and takes no draw.
    Value sometimes(const std::vector<std::string>& ids, int percent)
    {
        if (ids.empty() || !dice_.chance(percent))
            return Value{};
        return Value{dice_.pick(ids)};
    }

    // The columns every task starts from: an open, processed task in no list of its own.
    // The store's insert names every column, so each flag is given.
    Parameters baseTask(const std::string& id)
    {
        // Drawn first because both instants depend on it: the last change lies 0 to age - 1 days
        // back, so it falls on a later day than the creation. An age of 1 means created yesterday
        // and changed today.
        const int age = dice_.between(1, 700);
        // A braced list is evaluated from left to right, so the order of the entries is also the
        // order of the draws. Columns such as dueDate, scheduleDate and doneOn are not set here;
        // the later steps add them where a bucket needs them.
        return {
            {"id", id},
            {"title", title()},
            {"description", description()},
            {"priority", std::int64_t{dice_.below(100'000)}},
            {"customTime", std::int64_t{0}},
            {"time", std::int64_t{dice_.below(4)}},
            {"energy", std::int64_t{dice_.below(4)}},
            {"flag", std::int64_t{dice_.chance(20) ? dice_.between(1, 3) : 0}},
            {"contextId", sometimes(contents_.contextIds, 50)},
            {"projectId", sometimes(contents_.projectIds, 60)},
            {"isProcessed", std::int64_t{1}},
            {"isToday", std::int64_t{0}},
            {"isDelayed", std::int64_t{0}},
            {"isArchived", std::int64_t{0}},
            {"isDeleted", std::int64_t{0}},
            {"isShared", std::int64_t{0}},
            {"isDone", std::int64_t{0}},
            {"isDirty", std::int64_t{0}},
            {"lastModifiedOn", instantDaysAgo(dice_.below(age))},
            {"version", dice_.id()},
            {"userId", USER_ID},
            {"createdOn", instantDaysAgo(age)},
            {"isRecurringMaster", std::int64_t{0}},
        };
    }

    // Turns a base row into one of the given bucket by adding columns or overwriting those from
    // baseTask(), so it must run after it and before the insert.
    void shape(Bucket bucket, Parameters& row)
    {
        const Value today = dayValueAt(contents_.today, 0);
        switch (bucket) {
        case Bucket::Inbox:
            row["isProcessed"] = std::int64_t{0};
            // Replaces the project drawn at 60 percent in baseTask(), so that few unprocessed
            // tasks have one.
            row["projectId"] = sometimes(contents_.projectIds, 10);
            row["contextId"] = Value{};
            if (dice_.chance(15))
                row["dueDate"] = dayValueAt(contents_.today, dice_.between(-5, 30));
            break;
        case Bucket::Today:
            // Each row gets just one of the four reasons to be in the list, so a query that misses
            // a reason loses about a quarter of these tasks.
            switch (dice_.below(4)) {
            case 0:
                row["isToday"] = std::int64_t{1};
                break;
            case 1:
                row["dueDate"] = today;
                break;
            case 2:
                row["dueDate"] = dayValueAt(contents_.today, -dice_.between(1, 30));
                break;
            default:
                row["scheduleDate"] = dayValueAt(contents_.today, -dice_.between(0, 20));
                break;
            }
            break;
        case Bucket::Next:
            // The due date starts at tomorrow, since one of today or earlier would make this a
            // Today task.
            if (dice_.chance(20))
                row["dueDate"] = dayValueAt(contents_.today, dice_.between(1, 180));
            break;
        case Bucket::Waiting:
            // At 100 percent, a row goes without a contact only when no contacts were written.
            row["assignedToId"] = sometimes(contents_.contactIds, 100);
            row["assignedOn"] = instantDaysAgo(dice_.between(0, 60));
            if (dice_.chance(40))
                row["dueDate"] = dayValueAt(contents_.today, dice_.between(-10, 60));
            break;
        case Bucket::Future: {
            // Kept in a variable so that the due date is counted from it and never falls before
            // the schedule: a start of 180 gives a due date 180 to 194 days ahead.
            const int start = dice_.between(1, 180);
            row["scheduleDate"] = dayValueAt(contents_.today, start);
            if (dice_.chance(40))
                row["dueDate"] = dayValueAt(contents_.today, start + dice_.between(0, 14));
            break;
        }
        case Bucket::BackBurner:
            row["isDelayed"] = std::int64_t{1};
            break;
        case Bucket::Done:
            // Half are finished today, the rest one to three days ago. isArchived stays 0 from
            // baseTask(), which sets these apart from Archived.
            done(row, dice_.chance(50) ? 0 : dice_.between(1, 3));
            break;
        case Bucket::Archived:
            done(row, dice_.between(1, 700));
            row["isArchived"] = std::int64_t{1};
            break;
        case Bucket::Trashed:
            row["isDeleted"] = std::int64_t{1};
            row["lastModifiedOn"] = instantDaysAgo(dice_.between(0, 30));
            break;
        // task() sends neither of these here: an instance is filled by instance() or shaped as
        // Next, and masters are not in the plan.
        case Bucket::Instance:
        case Bucket::Master:
            break;
        }
    }

    void done(Parameters& row, int daysAgo)
    {
        // Drawn once for both columns, as two calls would give different milliseconds within the
        // day.
        const Value when = instantDaysAgo(daysAgo);
        row["isDone"] = std::int64_t{1};
        row["doneOn"] = when;
        row["lastModifiedOn"] = when;
    }

    // An occurrence of a master that came due in the last two weeks, carrying the
    // master's values; some are done already.
    void instance(Parameters& row)
    {
        // task() calls this only when masters_ has entries; an empty list would leave nothing to
        // index.
        const Master& master = masters_[static_cast<std::size_t>(dice_.below(static_cast<int>(masters_.size())))];
        const Value day = dayValueAt(contents_.today, -dice_.between(0, 14));
        // These overwrite what baseTask() drew. Description, priority and tags remain the
        // instance's own.
        row["title"] = master.title;
        row["projectId"] = master.projectId;
        row["contextId"] = master.contextId;
        row["recurringTaskId"] = master.id;
        row["occurrenceDate"] = day;
        row["scheduleDate"] = day;
        // Done or open, the id is listed under Instance, not under Done.
        if (dice_.chance(30))
            done(row, dice_.between(0, 14));
    }

    std::optional<Fault> links(const std::string& taskId, const std::vector<std::string>& tagIds)
    {
        for (const auto& tagId : tagIds) {
            if (auto fault = run(data::TaskSql::texts().insertTagLink, {{"taskId", taskId}, {"tagId", tagId}}))
                return fault;
            ++contents_.tagLinks;
        }
        return std::nullopt;
    }

    // Stores the tags twice, as joined text in the task row and as one link row per tag. Both come
    // from the same tags() call, so they agree.
    std::optional<Fault> insertTask(Bucket bucket, const std::string& id, Parameters& row)
    {
        const auto tagIds = tags();
        // Without tags the column is left out of the row, not set to an empty string.
        if (!tagIds.empty()) {
            std::string joined;
            for (const auto& tag : tagIds) {
                if (!joined.empty())
                    joined += ',';
                joined += tag;
            }
            row["tags"] = joined;
        }
        if (auto fault = run(data::TaskSql::texts().replaceTask, row))
            return fault;
        // The enumerator's number is the index, so bucketCount must exceed the highest one: Master
        // is 10 and the array holds 11.
        contents_.tasks[static_cast<std::size_t>(bucket)].push_back(id);
        return links(id, tagIds);
    }

    std::optional<Fault> task(Bucket bucket)
    {
        const std::string id = dice_.id();
        Parameters row = baseTask(id);
        // With no masters there is nothing to copy, so the row is shaped as Next. Its id still
        // goes under Instance, which keeps the counts as planned.
        if (bucket == Bucket::Instance && !masters_.empty())
            instance(row);
        else
            shape(bucket == Bucket::Instance ? Bucket::Next : bucket, row);
        return insertTask(bucket, id, row);
    }

    // A rule of one of the kinds people repeat most: every day or few days, weekly on
    // one or several days, monthly.
    model::Recurrence rule(const std::string& masterId, date::TimePoint startOn)
    {
        model::Recurrence r;
        r.setTaskId(masterId);
        r.setUserId(std::string(USER_ID));
        r.setStartOn(startOn);
        // One roll splits the rules: 0 to 39 daily, 40 to 59 on named weekdays, 60 to 79 every
        // week or two, 80 to 99 monthly. Each test relies on the ones before it having failed.
        const int kind = dice_.below(100);
        if (kind < 40) {
            // The type is derived from the interval, so the two cannot disagree: 1 gives DAILY, 2
            // or 3 gives DAILY_MULTIPLE.
            const int every = dice_.chance(60) ? 1 : dice_.between(2, 3);
            r.setFrequency(std::string(model::RecurrenceFrequence::DAILY));
            r.setType(std::string(every == 1 ? model::RecurringOption::DAILY : model::RecurringOption::DAILY_MULTIPLE));
            r.setInterval(every);
        } else if (kind < 60) {
            r.setFrequency(std::string(model::RecurrenceFrequence::WEEKLY));
            r.setType(std::string(model::RecurringOption::WEEKLY_DAY_OF_WEEK));
            r.setDaysOfWeekString(std::string(dice_.chance(50) ? "MO,WE,FR" : "TU,TH"));
        } else if (kind < 80) {
            const int every = dice_.between(1, 2);
            r.setFrequency(std::string(model::RecurrenceFrequence::WEEKLY));
            r.setType(
                std::string(every == 1 ? model::RecurringOption::WEEKLY : model::RecurringOption::WEEKLY_MULTIPLE));
            r.setInterval(every);
        } else {
            r.setFrequency(std::string(model::RecurrenceFrequence::MONTHLY));
            r.setType(std::string(model::RecurringOption::MONTHLY));
        }
        return r;
    }

    std::optional<Fault> masters()
    {
        const date::TimePoint today = contents_.today;
        // Months are added to the local midnight of the day, and the result is turned back into a
        // day value, the same form as `today`.
        const date::TimePoint horizon =
            date::dayValue(date::addMonths(date::localMidnightOfDayValue(today), options_.monthsAhead));
        for (int i = 0; i < options_.masters; ++i) {
            const std::string id = dice_.id();
            Parameters row = baseTask(id);
            const Value startOn = dayValueAt(today, -dice_.between(0, 90));
            row["isRecurringMaster"] = std::int64_t{1};
            row["scheduleDate"] = startOn;
            // The start comes from the Value that is also the task's scheduleDate, so rule and
            // task begin on the same day.
            model::Recurrence r = rule(id, date::fromMs(std::get<std::int64_t>(startOn)));
            // The range begins at today, not at startOn, so a rule that began weeks ago gets no
            // rows for its past dates.
            const auto days = r.getOccurenceDates(today, horizon);
            // front() and back() need at least one date. The dates are taken to be in ascending
            // order: the first is the next schedule, the last the furthest one written.
            if (!days.empty()) {
                r.setNextSchedule(days.front());
                r.setMaxDateAdded(days.back());
                r.setLastOccurrenceAdded(days.back());
            }
            r.setLastModifiedOn(date::fromMs(std::get<std::int64_t>(row["lastModifiedOn"])));
            r.setVersion(dice_.id());
            // insertTask() may add the tags to `row` but leaves the other columns, which are read
            // again below for masters_.
            if (auto fault = insertTask(Bucket::Master, id, row))
                return fault;
            if (auto fault = run(data::TaskSql::texts().replaceRule, data::parametersOf(r)))
                return fault;
            // One row per date, so a daily rule over the default six months writes about 180 of
            // them.
            for (auto day : days) {
                if (auto fault = run(
                        data::TaskSql::texts().insertDate,
                        {{"id", dice_.id()}, {"taskId", id}, {"occurrenceDate", date::toMs(day)}, {"userId", USER_ID}}))
                    return fault;
                ++contents_.occurrenceDates;
            }
            // Added once the task, its rule and its dates are all written. The three keys were set
            // by baseTask(), so the lookups add no entries.
            masters_.push_back(Master{id, row["title"], row["projectId"], row["contextId"]});
        }
        return std::nullopt;
    }

    std::optional<Fault> tagTotals()
    {
        // groupings() wrote each count as 0. One statement after the last link replaces them all,
        // and it counts links of tasks in every state, deleted and archived ones included; a tag
        // without links gets 0.
        return run("UPDATE tag SET taskCount = (SELECT count(*) FROM task_tag WHERE task_tag.tagId = tag.id)", {});
    }

    // What an instance copies from its master, kept in memory so that no row has to be read back.
    struct Master
    {
        std::string id;
        Value title;
        Value projectId;
        Value contextId;
    };

    platform::sql::Connection& connection_;
    const LargeDatabase::Options& options_;
    LargeDatabase::Contents& contents_;
    Dice dice_;
    // Midnight is read from the clock once, so all instants of a build count from the same one,
    // even if it runs into the next day.
    std::int64_t dayStart_;
    std::vector<Master> masters_;
};

// The names come from the file's own schema, which the blueprint made.
std::optional<Fault> dropIndexes(platform::sql::Connection& connection)
{
    // SQLite leaves `sql` null for the indexes it makes itself for PRIMARY KEY and UNIQUE
    // constraints, and refuses to drop those.
    auto listed = connection.execute("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    if (!listed.ok())
        return listed.fault();
    for (const auto& row : listed.value().data.value_or(std::vector<platform::sql::Row>{}))
        if (auto dropped = connection.execute("DROP INDEX \"" + platform::fields::toText(row.at("name")) + "\"");
            !dropped.ok())
            return dropped.fault();
    return std::nullopt;
}

} // namespace

// Adds up the bucket lists, masters and instances included; it relies on each id being in just one
// list.
std::size_t LargeDatabase::Contents::taskCount() const
{
    std::size_t total = 0;
    for (const auto& ids : tasks)
        total += ids.size();
    return total;
}

LargeDatabase::Contents LargeDatabase::build(const std::filesystem::path& folder)
{
    return build(folder, Options{});
}

LargeDatabase::Contents LargeDatabase::build(const std::filesystem::path& folder, const Options& options)
{
    Contents contents;
    contents.file = folder / "tivora.db";
    // Set before the writer is made, which reads it for every day column.
    contents.today = date::todayDayValue();
    contents.userId = std::string(USER_ID);
    if (auto fault = platform::sql::writeDatabaseFromScript(contents.file, model::DatabaseSetup::blueprintSql())) {
        contents.error = fault;
        return contents;
    }
    platform::sql::Connection connection;
    if (auto fault = connection.open(contents.file, {platform::sql::OpenMode::ReadWrite})) {
        contents.error = fault;
        return contents;
    }
    // A ROLLBACK outside a transaction is an error in SQLite, hence the check: BEGIN may have
    // failed, or COMMIT may already have succeeded when dropping an index fails. In the latter
    // case the rows stay in the file and only the error marks the build as failed.
    auto fail = [&](Fault fault) {
        if (connection.inTransaction())
            connection.execute("ROLLBACK");
        contents.error = std::move(fault);
        return contents;
    };
    // One transaction spares a commit to disk for each insert. IMMEDIATE takes the write lock now,
    // so a locked file shows before any row is generated.
    if (auto begun = connection.execute("BEGIN IMMEDIATE"); !begun.ok())
        return fail(begun.fault());
    Writer writer(connection, options, contents);
    if (auto fault = writer.write())
        return fail(*fault);
    if (auto committed = connection.execute("COMMIT"); !committed.ok())
        return fail(committed.fault());
    // Runs after the commit, so each index is dropped in a transaction of its own.
    if (!options.indexes)
        if (auto fault = dropIndexes(connection))
            return fail(*fault);
    // No ANALYZE: the app never runs it, so the planner chooses here as it does there.
    return contents;
}

const LargeDatabase::Contents& LargeDatabase::shared(const Options& options)
{
    // Declared before `contents`, whose initialiser builds the file in this folder.
    static test::TemporaryFolder folder;
    // The initialiser runs once, at the first call, so options passed later have no effect, even
    // if they differ.
    static const Contents contents = [&options] {
        Contents built = build(folder.path(), options);
        if (built.error) {
            std::fprintf(stderr, "could not build the database: %s\n", built.error->message.c_str());
            // Unlike abort, exit destroys the statics already made, so the temporary folder is
            // cleaned up here as well.
            std::exit(1);
        }
        return built;
    }();
    return contents;
}

} // namespace tivora::bench
