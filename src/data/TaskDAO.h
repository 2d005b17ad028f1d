#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/AsyncBatchResultHandler.h"
#include "data/DataAccessObject.h"
#include "model/vos/RecurrenceDate.h"
#include "model/vos/Task.h"
#include "platform/date/Clock.h"

namespace tivora::data {

// The one writer of task rows: tasks with their tag links, the rules of masters and
// the occurrence dates of repeating tasks. Every local write is one batch in one
// immediate transaction; a failing statement rolls all of it back and faults the
// token. The stamps written onto a task object stay on it either way.
class TaskDAO : public DataAccessObject<model::Task>
{
public:
    // The identified results of a batch; an empty list when no statement carries an id.
    using BatchToken = platform::async::AsyncToken<BatchResult>;
    using TaskPtr = std::shared_ptr<model::Task>;

    // The occurrence dates to add to one master, the last one the latest.
    struct MasterDates
    {
        std::string id;
        std::string userId;
        std::vector<platform::date::TimePoint> dates;
    };

    // Queues the query of the stored priorities at once.
    explicit TaskDAO(SQLService& service);

    // Gives the task an id when it has none, a new version, now as its modified and
    // created time, the dirty flag and the next priority. Never stores a master.
    BatchToken insertRow(model::Task& task);
    // Restamps the task, keeps it archived only while done and its done date only while
    // done, and stores it whole (a task never stored, such as a virtual occurrence, is
    // inserted); a master's rule is stored with it.
    BatchToken updateRow(model::Task& task);
    // One transaction per task, in order. The answer comes after the last one: its
    // result, or the first fault of any; with no task, an empty list in a later turn.
    BatchToken updateRows(const std::vector<TaskPtr>& tasks);
    // The same saves as one transaction: every task is stored, or none is and the token
    // faults; for bulk changes that must not stop half-way. No task: an empty list.
    BatchToken updateRowsTogether(const std::vector<TaskPtr>& tasks);
    BatchToken deleteRow(const model::Task& task);
    // The task with its occurrence dates, rule and tag links; a master's instances stay.
    BatchToken deleteById(const std::string& id);

    // Entries "date_added" (one per date: its row, or absent when the master already had
    // that day) and "max_date_change"; an empty list when there is no date at all.
    BatchToken insertMultipleDates(const std::vector<MasterDates>& items);
    // Gives the date an id when it has none; moves the rule's last added date to it.
    BatchToken insertDate(model::RecurrenceDate& date);
    // Replaces the master's dates after `startDay` by `dates` and drops the instances
    // left on days the master no longer has. Entries "deleted_dates", "date_added",
    // "max_date_change", "deleted_tasks", "deleted_dates". `endDay` is not used.
    BatchToken resetOccurrencies(const std::string& masterId, const std::string& userId,
                                 const std::vector<platform::date::TimePoint>& dates,
                                 platform::date::TimePoint startDay,
                                 platform::date::OptionalDate endDay = std::nullopt);
    // Entries "deleted_tasks" (the trashed rows), "deleted_dates", "deleted_recurrences".
    BatchToken emptyTrash();

    // Stores pulled tasks as received, each unless a change of it waits in the log of
    // the channel it came through (`shared`: the sharing channel). The answer comes
    // after the last: absent rows, an empty list when that one was held back, or the
    // first fault of any; absent rows for no task.
    Token syncOverwrite(const std::vector<TaskPtr>& tasks, bool shared = false);
    Token singleSyncInsert(model::Task& task, bool shared);
    // Whether each pulled task was written, in order.
    using WrittenToken = platform::async::AsyncToken<std::vector<bool>>;
    // The writes of singleSyncInsert for every task, each guarded as there and with its
    // tag links, all in one transaction: answers, per task, whether it was written
    // (false: a change of it waiting in the log held it back). A failing statement rolls
    // back every task's write and faults the token. No task: an empty list.
    WrittenToken syncInsertAll(const std::vector<TaskPtr>& tasks, bool shared);
    // deleteById of each id; the answer as updateRows gives it.
    BatchToken syncDelete(const std::vector<std::string>& ids);

    // Removes the rows last changed more than six months ago that are in the trash or,
    // when `includeArchived`, archived, with their tag links, rules and dates.
    Token purgeArchives(bool includeArchived = true);
    // Removes the past occurrence dates of trashed masters.
    Token purgeDatesFromDeletedTasks();

    // Reads the stored priorities again; the next insert then gets the largest plus one.
    void getPriority();
    // The priority the next inserted task receives.
    std::int32_t currentPriority() const { return *priority_; }

private:
    // Names the statement of a pulled task's own write in its batch.
    static constexpr const char* SYNC_WRITE = "sync_write";

    // Appends the guarded writes of one pulled task: the task, then its tag links.
    void addSyncWrite(std::vector<BatchItem>& items, model::Task& task, bool shared);
    // Stamps the task as updateRow does and appends the statements that store it.
    static void appendUpdate(std::vector<BatchItem>& items, model::Task& task);
    BatchToken runBatch(std::vector<BatchItem> items);
    BatchToken eachBatch(std::size_t count, const std::function<BatchToken(std::size_t)>& operation);
    void raisePriorityAbove(std::uint32_t priority);

    // Shared with the answer of the priority query.
    std::shared_ptr<std::int32_t> priority_ = std::make_shared<std::int32_t>(1);
};

} // namespace tivora::data
