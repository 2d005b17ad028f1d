/*
 * Turns task operations into ordered lists of SQL statements and queues each list as one
 * transaction. Local saves stamp the task object first and then copy its fields into parameters,
 * while pulled tasks keep their stamps and go through guarded statements chosen by channel. A
 * priority counter, shared with the query that loads it, gives each inserted task its number and
 * is raised by pulled tasks. Within a batch the order matters: rows to be reported are selected
 * before they are deleted, and a task's tag links are removed before they are written again.
 */
#include "data/TaskDAO.h"

#include <algorithm>
#include <limits>

#include "data/ItemAnswers.h"
#include "data/TaskSql.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ids/Uuid.h"

namespace tivora::data {

namespace {
using model::Task;
using platform::fields::toValue;
using platform::fields::Value;
using platform::sql::Parameters;

const TaskSql& sql()
{
    return TaskSql::texts();
}

// The 32 stored fields as named parameters.
Parameters taskParameters(const Task& task)
{
    // The field names serve as the parameter names. The writers below also look up id, userId,
    // lastModifiedOn and version here with at(), which throws if such a field is renamed or
    // dropped.
    Parameters out;
    for (const auto& field : Task::storedFields().fields())
        out.insert_or_assign(field.name, field.get(task));
    return out;
}

// The link statements bind the task's id as taskId, whereas taskParameters binds it as id.
Parameters taskIdParameter(const Task& task)
{
    return {{"taskId", toValue(task.id())}};
}

// The pieces of `tags` that name a tag, in order, neither trimmed nor de-duplicated.
std::vector<std::string> tagIds(const Task& task)
{
    // Empty pieces are skipped so that no link with an empty tag id is written: the pieces "t1",
    // "" and "t2" give t1 and t2.
    std::vector<std::string> ids;
    for (auto& piece : task.tagsArray())
        if (!piece.empty())
            ids.push_back(std::move(piece));
    return ids;
}

// The task's links dropped and written again from its `tags`.
void appendTagLinks(std::vector<BatchItem>& items, const Task& task)
{
    // Deleting first lets a tag removed from the task lose its link. A task with two tags adds
    // three statements: one delete and two inserts.
    items.push_back({sql().deleteTagLinks, taskIdParameter(task), ""});
    for (const auto& tagId : tagIds(task))
        items.push_back({sql().insertTagLink, {{"taskId", toValue(task.id())}, {"tagId", tagId}}, ""});
}

// Does no rounding to a day itself; the value is bound as the caller gives it.
Value day(platform::date::TimePoint t)
{
    return Value{platform::date::toMs(t)};
}

// A pulled task's write: absent rows when the row was written, an empty list when a
// waiting change held it back (and with it the link rebuild).
class TaskEditResponder : public BatchResponder
{
public:
    using Token = DataAccessObject<Task>::Token;

    // The base is built before token_, which is fine because the handlers only touch token_ when
    // an answer arrives. They hold this object's address, so a copy would still answer through the
    // original.
    explicit TaskEditResponder(Token token)
        : BatchResponder([this](const BatchOutcomeList& outcomes) { resultFunction(outcomes); },
                         [this](const platform::async::Fault& error) { token_.fail(error); }),
          token_(std::move(token))
    {}

private:
    // Relies on the guarded task write being the first statement of the batch, as addSyncWrite
    // places it.
    void resultFunction(const BatchOutcomeList& outcomes)
    {
        if (!outcomes.empty() && outcomes.front().result.rowsAffected > 0)
            token_.resolve(fillRows<Task>(outcomes.front().result.data));
        else
            token_.resolve(RowList<Task>{});
    }

    Token token_;
};

// A batch whose answer is only that it committed: absent rows.
class CommitResponder : public BatchResponder
{
public:
    using Token = DataAccessObject<Task>::Token;

    // The outcomes are ignored, so a batch that changed no row answers the same as one that did.
    explicit CommitResponder(Token token)
        : BatchResponder([this](const BatchOutcomeList&) { token_.resolve(std::nullopt); },
                         [this](const platform::async::Fault& error) { token_.fail(error); }),
          token_(std::move(token))
    {}

private:
    Token token_;
};
} // namespace

TaskDAO::TaskDAO(SQLService& service) : DataAccessObject(service)
{
    // The answer comes later; until then the counter holds its initial 1.
    getPriority();
}

TaskDAO::BatchToken TaskDAO::insertRow(Task& task)
{
    // An id the caller has already set is kept.
    if (!task.id() || task.id()->empty())
        task.setId(platform::ids::newId());
    // Read once, so that the created and modified times are equal.
    const auto now = platform::date::now();
    task.setLastModifiedOn(now);
    task.setVersion(platform::ids::newId());
    task.setIsDirty(true);
    task.setCreatedOn(now);
    task.setPriority(static_cast<std::uint32_t>(*priority_));

    // The parameters are copies, so every stamp has to be set before this point to reach the row.
    const auto params = taskParameters(task);
    std::vector<BatchItem> items{{sql().insertTask, params, ""}};
    // Only a task that stands for one occurrence of a master needs this. Being in the same batch,
    // the insert and the removal of the date take effect together or not at all.
    if (task.occurrenceDate())
        items.push_back({sql().deleteMaterialisedDate, {{"id", params.at("id")}, {"userId", params.at("userId")}}, ""});
    appendTagLinks(items, task);
    auto token = runBatch(std::move(items));
    // Taken when queued, not when committed: an insert that fails still uses its number.
    ++*priority_;
    return token;
}

TaskDAO::BatchToken TaskDAO::updateRow(Task& task)
{
    std::vector<BatchItem> items;
    appendUpdate(items, task);
    return runBatch(std::move(items));
}

// Changes the caller's object and only appends statements; nothing runs until the caller queues
// the list. This lets one task or many share a transaction.
void TaskDAO::appendUpdate(std::vector<BatchItem>& items, Task& task)
{
    task.setLastModifiedOn(platform::date::now());
    task.setVersion(platform::ids::newId());
    task.setIsDirty(true);
    // An archived task that is no longer done becomes unarchived, and below it also loses its done
    // date.
    task.setIsArchived(task.isArchived() && task.isDone());
    if (!task.isDone())
        task.setDoneOn(std::nullopt);
    // Uses the modified time set above, so a task first stored here gets equal created and
    // modified times.
    if (!task.createdOn())
        task.setCreatedOn(task.lastModifiedOn());

    const auto params = taskParameters(task);
    items.push_back({sql().replaceTask, params, ""});
    // A master takes the first branch even if it carries an occurrence date, so its date is not
    // removed.
    if (task.isRecurringMaster()) {
        auto rule = parametersOf(task.recurrence());
        // The task's values replace the rule's own, so both rows are stored with the same version,
        // time and user.
        for (const char* name : {"lastModifiedOn", "version", "userId"})
            rule.insert_or_assign(name, params.at(name));
        rule.insert_or_assign("taskId", params.at("id"));
        items.push_back({sql().replaceRule, std::move(rule), ""});
    } else if (task.occurrenceDate()) {
        items.push_back({sql().deleteMaterialisedDate, {{"id", params.at("id")}, {"userId", params.at("userId")}}, ""});
    }
    appendTagLinks(items, task);
}

TaskDAO::BatchToken TaskDAO::updateRows(const std::vector<TaskPtr>& tasks)
{
    // Dereferences each pointer without a check, so none may be null.
    return eachBatch(tasks.size(), [&](std::size_t i) { return updateRow(*tasks[i]); });
}

TaskDAO::BatchToken TaskDAO::updateRowsTogether(const std::vector<TaskPtr>& tasks)
{
    std::vector<BatchItem> items;
    // Each task gets its own stamps, and its statements follow those of the task before it.
    for (const auto& task : tasks)
        appendUpdate(items, *task);
    return runBatch(std::move(items));
}

TaskDAO::BatchToken TaskDAO::deleteRow(const Task& task)
{
    // An absent id is passed on as an empty one, so the batch still runs and the token is still
    // answered.
    return deleteById(task.id().value_or(""));
}

TaskDAO::BatchToken TaskDAO::deleteById(const std::string& id)
{
    const Parameters params{{"taskId", id}};
    // No statement carries an id, so the answer is an empty list whether or not the task existed.
    return runBatch({{sql().deleteDatesOfTask, params, ""},
                     {sql().deleteRulesOfTask, params, ""},
                     {sql().deleteTagLinks, params, ""},
                     {sql().deleteTask, params, ""}});
}

TaskDAO::BatchToken TaskDAO::insertMultipleDates(const std::vector<MasterDates>& items)
{
    std::vector<BatchItem> batch;
    for (const auto& item : items) {
        // Also protects the back() call below, which must not run on an empty list. A master
        // skipped here gets no "max_date_change" entry.
        if (item.dates.empty())
            continue;
        const Parameters master{{"taskId", item.id}, {"userId", item.userId}};
        for (auto date : item.dates) {
            // A fresh id per date lets the select after the insert look for exactly this row; if
            // the insert added nothing, that select finds nothing.
            const std::string id = platform::ids::newId();
            batch.push_back({sql().insertDate,
                             {{"id", id}, {"taskId", item.id}, {"occurrenceDate", day(date)}, {"userId", item.userId}},
                             ""});
            batch.push_back({sql().selectAddedDate, {{"id", id}, {"userId", item.userId}}, "date_added"});
        }
        auto last = master;
        // Takes the last element without comparing, so the dates must be in ascending order.
        last.insert_or_assign("maxDateAdded", day(item.dates.back()));
        batch.push_back({sql().setMaxDateAdded, std::move(last), ""});
        // Read after the update, so it reports the new value. A master with two dates makes six
        // statements, three of which are named in the answer.
        batch.push_back({sql().selectMaxDateAdded, master, "max_date_change"});
    }
    // With nothing to add the empty batch still answers, after everything queued before.
    return runBatch(std::move(batch));
}

TaskDAO::BatchToken TaskDAO::insertDate(model::RecurrenceDate& date)
{
    // Only an absent id is replaced; an empty one is stored as it is.
    if (!date.id())
        date.setId(platform::ids::newId());
    const auto params = parametersOf(date);
    return runBatch({{sql().insertDate, params, ""},
                     {sql().setMaxDateAdded,
                      {{"maxDateAdded", params.at("occurrenceDate")},
                       {"taskId", params.at("taskId")},
                       {"userId", params.at("userId")}},
                      ""}});
}

TaskDAO::BatchToken TaskDAO::resetOccurrencies(const std::string& masterId, const std::string& userId,
                                               const std::vector<platform::date::TimePoint>& dates,
                                               platform::date::TimePoint startDay, platform::date::OptionalDate)
{
    const Parameters master{{"taskId", masterId}, {"userId", userId}};
    // The same parameters plus the start day, for the statements that look only at the later part
    // of the series.
    auto later = master;
    later.insert_or_assign("startDay", day(startDay));

    // The rows are selected before the delete, since they could not be reported afterwards.
    std::vector<BatchItem> batch{{sql().selectLaterDates, later, "deleted_dates"}, {sql().deleteLaterDates, later, ""}};
    for (auto date : dates) {
        const std::string id = platform::ids::newId();
        batch.push_back({sql().insertDate,
                         {{"id", id}, {"taskId", masterId}, {"occurrenceDate", day(date)}, {"userId", userId}},
                         ""});
        batch.push_back({sql().selectAddedDate, {{"id", id}, {"userId", userId}}, "date_added"});
    }
    // Without new dates the rule keeps the last date it had.
    if (!dates.empty()) {
        auto last = master;
        last.insert_or_assign("maxDateAdded", day(dates.back()));
        batch.push_back({sql().setMaxDateAdded, std::move(last), ""});
    }
    batch.push_back({sql().selectMaxDateAdded, master, "max_date_change"});
    // Comes after the new dates are inserted, so that instances are judged against the master's
    // new days. Moved earlier, it could drop an instance whose day is about to be added again.
    batch.push_back({sql().selectDroppedInstances, later, "deleted_tasks"});
    // The links go before the tasks they belong to.
    batch.push_back({sql().deleteDroppedInstanceLinks, later, ""});
    batch.push_back({sql().deleteDroppedInstances, later, ""});
    // This is the second entry named "deleted_dates" in the same answer, so a reader must handle
    // both and not stop at the first.
    batch.push_back({sql().selectMaterialisedDates, master, "deleted_dates"});
    batch.push_back({sql().deleteMaterialisedDates, master, ""});
    return runBatch(std::move(batch));
}

TaskDAO::BatchToken TaskDAO::emptyTrash()
{
    // None of these statements takes a parameter, so they find the trashed tasks in the stored
    // rows. The tasks are therefore deleted last, after their dates, rules and links.
    return runBatch({{sql().selectTrash, {}, "deleted_tasks"},
                     {sql().selectTrashDates, {}, "deleted_dates"},
                     {sql().deleteTrashDates, {}, ""},
                     {sql().selectTrashRules, {}, "deleted_recurrences"},
                     {sql().deleteTrashRules, {}, ""},
                     {sql().deleteTrashLinks, {}, ""},
                     {sql().deleteTrash, {}, ""}});
}

TaskDAO::Token TaskDAO::syncOverwrite(const std::vector<TaskPtr>& tasks, bool shared)
{
    // Every task is its own transaction, so one that fails does not undo the others.
    return eachItem<Task>(tasks, [this, shared](const TaskPtr& task) { return singleSyncInsert(*task, shared); });
}

void TaskDAO::addSyncWrite(std::vector<BatchItem>& items, Task& task, bool shared)
{
    // The menu's waiting counter tests assignedToId IS NOT NULL, so an empty text would count an
    // unassigned task as waiting.
    if (task.assignedToId() && task.assignedToId()->empty())
        task.setAssignedToId(std::nullopt);
    // Happens when the write is queued, so the counter rises even if the guard then holds the task
    // back.
    raisePriorityAbove(task.priority());

    // One index picks the variant of all three statements, so the links are checked against the
    // same log as the task.
    const int log = shared ? TaskSql::Share : TaskSql::Account;
    items.push_back({sql().syncInsertTask[log], taskParameters(task), SYNC_WRITE});
    items.push_back({sql().syncDeleteTagLinks[log], taskIdParameter(task), ""});
    for (const auto& tagId : tagIds(task))
        items.push_back({sql().syncInsertTagLink[log], {{"taskId", toValue(task.id())}, {"tagId", tagId}}, ""});
}

TaskDAO::WrittenToken TaskDAO::syncInsertAll(const std::vector<TaskPtr>& tasks, bool shared)
{
    WrittenToken token(sqlService.runLoop());
    std::vector<BatchItem> items;
    // A null pointer adds no statement and so no answer: a, null, b gives two results, and the
    // second belongs to b.
    for (const auto& task : tasks)
        if (task)
            addSyncWrite(items, *task, shared);
    // The task's own write is the first statement of its group; its guard decides
    // whether the task was written.
    auto answer = [token](const BatchOutcomeList& outcomes) {
        // A task with two tags yields four outcomes, of which only the first has the SYNC_WRITE
        // id, so it adds one entry.
        std::vector<bool> written;
        for (const auto& outcome : outcomes)
            if (outcome.id == SYNC_WRITE)
                written.push_back(outcome.result.rowsAffected > 0);
        token.resolve(std::move(written));
    };
    sqlService.executeTransaction(
        std::move(items),
        std::make_shared<BatchResponder>(answer, [token](const platform::async::Fault& fault) { token.fail(fault); }));
    return token;
}

TaskDAO::Token TaskDAO::singleSyncInsert(Task& task, bool shared)
{
    std::vector<BatchItem> items;
    addSyncWrite(items, task, shared);
    Token token = newToken();
    sqlService.executeTransaction(std::move(items), std::make_shared<TaskEditResponder>(token));
    return token;
}

TaskDAO::BatchToken TaskDAO::syncDelete(const std::vector<std::string>& ids)
{
    // Each id is its own transaction, so deletions that succeeded stay when another one fails.
    return eachBatch(ids.size(), [&](std::size_t i) { return deleteById(ids[i]); });
}

TaskDAO::Token TaskDAO::purgeArchives(bool includeArchived)
{
    // The cutoff is computed once and bound to all four statements, so they select by the same
    // moment. Run in mid-August, it lies in mid-February.
    const Parameters params{{"cutoff", day(platform::date::addMonths(platform::date::now(), -6))},
                            {"includeArchived", toValue(includeArchived)}};
    Token token = newToken();
    sqlService.executeTransaction({{sql().deletePurgedLinks, params, ""},
                                   {sql().deletePurgedDates, params, ""},
                                   {sql().deletePurgedRules, params, ""},
                                   {sql().deletePurged, params, ""}},
                                  std::make_shared<CommitResponder>(token));
    return token;
}

TaskDAO::Token TaskDAO::purgeDatesFromDeletedTasks()
{
    Token token = newToken();
    sqlService.executeWithResponder(sql().purgeDatesOfTrashedMasters, {{"today", day(platform::date::todayDayValue())}},
                                    std::make_shared<AsyncResultHandler<Task>>(token));
    return token;
}

void TaskDAO::getPriority()
{
    // The counter is shared with the callback, so an answer after the store is gone
    // writes nowhere harmful. Errors are not reported: the counter stays as it was.
    sqlService.execute(sql().selectMaxPriority, {}, [counter = priority_](const platform::sql::StatementResult& r) {
        // No rows count as 0, which makes the next priority 1; a stored maximum of 41 gives 42.
        // The sum is made in 64 bits and capped, so the largest 32-bit value does not overflow.
        std::int64_t largest =
            r.data && !r.data->empty() ? platform::fields::toInteger(r.data->front().at("maxPriority")) : 0;
        *counter =
            static_cast<std::int32_t>(std::min<std::int64_t>(largest + 1, std::numeric_limits<std::int32_t>::max()));
    });
}

TaskDAO::BatchToken TaskDAO::runBatch(std::vector<BatchItem> items)
{
    BatchToken token(sqlService.runLoop());
    sqlService.executeTransaction(std::move(items), std::make_shared<AsyncBatchResultHandler>(token));
    return token;
}

TaskDAO::BatchToken TaskDAO::eachBatch(std::size_t count, const std::function<BatchToken(std::size_t)>& operation)
{
    // An empty batch still goes through the service's queue, so the caller gets its answer after
    // earlier work, not at once.
    if (count == 0)
        return runBatch({});
    std::vector<BatchToken> tokens;
    tokens.reserve(count);
    // Each operation is called here, before returning, so the callers' lambdas may capture their
    // arguments by reference. Calling in index order also queues the transactions in that order.
    for (std::size_t i = 0; i < count; ++i)
        tokens.push_back(operation(i));
    return answerAfterAll(sqlService.runLoop(), tokens);
}

// Only ever raises the counter: with it at 5, a pulled priority of 9 makes it 10, while a counter
// at 20 stays. The 64-bit sum keeps the largest unsigned priority from wrapping to 0 before the
// cap applies.
void TaskDAO::raisePriorityAbove(std::uint32_t priority)
{
    // A pulled task keeps its priority; the next local insert must still land above it.
    const auto above = std::min<std::int64_t>(std::int64_t{priority} + 1, std::numeric_limits<std::int32_t>::max());
    *priority_ = std::max<std::int32_t>(*priority_, static_cast<std::int32_t>(above));
}

} // namespace tivora::data
