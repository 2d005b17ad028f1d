#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/DataAccessObject.h"
#include "data/KeyedResult.h"
#include "model/vos/Recurrence.h"
#include "model/vos/Task.h"
#include "platform/date/Clock.h"
#include "ui/model/FutureDate.h"

namespace tivora::data {

// The read side of the task table: the lists of the buckets, of a project, context or
// tag, of a Future day and of a search, and the rows the day-change upkeep works on.
// Writes nothing. "Today" is today's day value, read at each call. A query that
// matches nothing answers absent rows, not an empty list.
//
// A task-list row is the task with the names of its project, context, contact and
// source, the whole rule of its series (an instance carries its master's) and, in
// `availableMaster`, its master's id while the master row exists. Lists ordered "open
// first by priority" put undone tasks before done ones, higher priority first.
class TasksGateway : public DataAccessObject<model::Task>
{
public:
    // Future day lists: one key, DAY_KEY, holding the rows (an empty list for none).
    using DayToken = platform::async::AsyncToken<KeyedResult>;
    using RuleToken = platform::async::AsyncToken<Rows<model::Recurrence>>;
    static constexpr const char* DAY_KEY = "data";

    explicit TasksGateway(SQLService& service);

    // The bucket of a NavigationSection id; every task row, unordered, for another id.
    Token getBySection(std::string_view sectionId);
    // Open first by priority, archived and trashed tasks left out.
    Token getByProject(const std::string& id);
    Token getByContext(const std::string& id);
    // The tasks whose tags hold `id` as one whole entry.
    Token getByTag(const std::string& id);
    // Tasks in any state whose title, notes, project or context name hold `text`,
    // ignoring the case of A to Z; "%" and "_" in the text match themselves.
    Token getBySearch(const std::string& text);
    // The task in any state, as a list of at most one row.
    Token getById(const std::string& id);
    // The tasks of those ids in any state, in one query: one row per stored id, in no
    // particular order.
    Token getByIds(const std::vector<std::string>& ids);
    // "PAST": what is overdue; "TODAY": what is due or marked today; any other cell:
    // the virtual occurrences of its day (version "VIRTUAL", the occurrence date's id),
    // then the tasks due or scheduled that day. The two lists of a day are two queries.
    DayToken getByDate(const ui::FutureDate& cell);

    // Upkeep. Plain rows: the task's columns and its series' rule.
    // Done tasks last changed before the local day began.
    Token getTasksToArchive();
    // Tasks in any state that refer to an item of `kind` ("project", "contact",
    // "context", or "master": its instances); a fault for any other kind.
    Token getTasksWithRelatedItem(std::string_view kind, const std::string& id);
    // A row per occurrence date on or before today of a master not in the trash, made
    // from the master on that day; oldest day first, then lower priority first.
    Token getOcurrencesToCreate();
    Token getOcurrenceByDate(const std::string& masterId, const std::string& userId, platform::date::TimePoint day);
    // The master's open instances (trashed and archived ones included), as list rows
    // without `availableMaster`.
    Token getRepeatingInstances(const std::string& masterId, const std::string& userId);
    // The rules, not of trashed tasks and not dated from completion, whose dates run out
    // by the local start of the day of `until` (default six months from now).
    RuleToken getRecurringDatesToCreate(platform::date::OptionalDate until = std::nullopt);

private:
    Token query(const std::string& sql, platform::sql::Parameters params = {});
};

} // namespace tivora::data
