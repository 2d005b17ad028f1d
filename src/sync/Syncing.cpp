/*
 * Reads, fills and clears the two change logs, together with the rows a push sends along, through
 * statements queued on the SQL service that resolve an Answer later. A whole log is read by a list
 * of keyed statements; a chunk is read as a growing prefix of the log, followed by the items it
 * names. Each log has a PushState that counts the reads under way and remembers the creations
 * handed out. insertRow() asks it whether a deletion may still cancel its creation on the device
 * or has to be sent. The callbacks share ownership of that state.
 */
#include "sync/Syncing.h"

#include <array>

#include <nlohmann/json.hpp>

#include "data/MultipleResultHandler.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ids/Uuid.h"
#include "sync/PushChunk.h"

namespace tivora::sync {

namespace {

namespace pf = platform::fields;
using platform::async::Fault;
using platform::sql::Parameters;
using platform::sql::StatementResult;

// The logs' tables are picked from these two names only, never from outside text.
std::string logTable(bool shared)
{
    return shared ? Syncing::SHARE_LOG : Syncing::LOG;
}

// Oldest change first; rows of one instant in the order they were written (a row
// replaced on its key counts as written anew).
std::string logQuery(const std::string& table)
{
    return "SELECT id, entityType, entityId, field, value, modifiedOn, action, isBackup, userId, version FROM " +
           table + " ORDER BY modifiedOn, rowid";
}

// The first `:limit` rows of the log in the order a push takes them.
std::string logPrefixQuery()
{
    return logQuery(Syncing::LOG) + " LIMIT :limit";
}

// The items of one table that a chunk names and that have a creation row of their
// kind waiting in the log; `select` ends in the item table aliased `i` and `column`
// names the item by its row of the log.
struct ChunkItems
{
    // Key of the result, under which toLogRecords() looks for the rows.
    const char* key;
    const char* entityType;
    std::string select;
    const char* column;
};

// Selects the same tables and columns as accountSteps(); a change in one belongs in the other, or
// an item would be sent with different fields depending on how the log was read. A rule is found
// by taskId, as its log rows carry the id of its master task.
std::vector<ChunkItems> chunkItemKinds()
{
    return {
        {"tasks", "TASK", "SELECT * FROM task i", "id"},
        {"projects", "PROJECT", "SELECT * FROM project i", "id"},
        {"contexts", "CONTEXT", "SELECT * FROM context i", "id"},
        {"tags", "TAG", "SELECT * FROM tag i", "id"},
        {"contacts", "CONTACT", "SELECT * FROM contact i", "id"},
        {"recurrence", "RECURRENCE",
         "SELECT i.taskId, i.type, i.frequency, i.interval, i.startOn, i.endOn, i.endOnCount, i.startOnCompletion, "
         "i.maxDateAdded, i.userId, i.daysOfWeek AS daysOfWeekString, i.daysOfMonth AS daysOfMonthString, "
         "i.daysOfYear AS daysOfYearString, i.weeksOfYear AS weeksOfYearString, "
         "i.monthsOfYear AS monthsOfYearString, i.positions AS positionsString, t.lastModifiedOn, t.version "
         "FROM recurrence i JOIN task t ON t.id = i.taskId",
         "taskId"},
        {"recurrenceDates", "RECURRENCE_DATE", "SELECT * FROM recurrence_date i", "id"},
    };
}

// `kind`'s items among `ids` (bound as :id0, :id1, ...), each only while its
// creation row waits in the log, as the whole-log read picks them.
std::string chunkItemsQuery(const ChunkItems& kind, std::size_t count)
{
    // Three ids give ":id0, :id1, :id2", the names under which readChunkItems() binds them. The
    // count must match the bound ids.
    std::string list;
    for (std::size_t i = 0; i < count; ++i)
        list += (i == 0 ? ":id" : ", :id") + std::to_string(i);
    // Entity type and column are spliced in as text, which works because they come from the fixed
    // list above; the ids are bound.
    return kind.select + " WHERE i." + kind.column + " IN (" + list +
           ") AND EXISTS (SELECT 1 FROM sync_log l WHERE l.entityType = '" + kind.entityType + "' AND l.entityId = i." +
           kind.column + " AND l.action = 'CREATE')";
}

// Picks the ids of items that have a creation waiting in the account log. An item with nothing but
// field changes there is not read from its table; its log rows carry the changes.
std::string pendingCreations(const char* entityType)
{
    return std::string("SELECT entityId FROM sync_log WHERE entityType = '") + entityType + "' AND action = 'CREATE'";
}

// The keys are the ones toLogRecords() asks for; rows under another key would not reach the
// result.
std::vector<std::pair<std::string, std::string>> accountSteps()
{
    return {
        {"log", logQuery(Syncing::LOG)},
        {"tasks", "SELECT * FROM task WHERE id IN (" + pendingCreations("TASK") + ")"},
        {"projects", "SELECT * FROM project WHERE id IN (" + pendingCreations("PROJECT") + ")"},
        {"contexts", "SELECT * FROM context WHERE id IN (" + pendingCreations("CONTEXT") + ")"},
        {"tags", "SELECT * FROM tag WHERE id IN (" + pendingCreations("TAG") + ")"},
        {"contacts", "SELECT * FROM contact WHERE id IN (" + pendingCreations("CONTACT") + ")"},
        // The rule travels with its master's stamps, and its lists under the names of
        // their text forms.
        {"recurrence",
         "SELECT r.taskId, r.type, r.frequency, r.interval, r.startOn, r.endOn, r.endOnCount, r.startOnCompletion, "
         "r.maxDateAdded, r.userId, r.daysOfWeek AS daysOfWeekString, r.daysOfMonth AS daysOfMonthString, "
         "r.daysOfYear AS daysOfYearString, r.weeksOfYear AS weeksOfYearString, "
         "r.monthsOfYear AS monthsOfYearString, r.positions AS positionsString, t.lastModifiedOn, t.version "
         "FROM recurrence r JOIN task t ON t.id = r.taskId WHERE r.taskId IN (" +
             pendingCreations("RECURRENCE") + ")"},
        {"recurrenceDates", "SELECT * FROM recurrence_date WHERE id IN (" + pendingCreations("RECURRENCE_DATE") + ")"},
    };
}

std::vector<std::pair<std::string, std::string>> shareSteps()
{
    const std::string loggedSharedTasks = "SELECT entityId FROM sync_log_share WHERE entityType = 'TASK'";
    // A project or contact is taken when a shared task uses it and, besides, it was modified since
    // :since or one of the shared tasks using it is in the share log. A project last modified in
    // March thus goes along with a task logged in May, even when :since lies in April.
    auto usedBySharedTasks = [&](const char* table, const char* reference) {
        return std::string("SELECT * FROM ") + table + " WHERE id IN (SELECT " + reference +
               " FROM task WHERE isShared = 1) AND (lastModifiedOn >= :since OR id IN (SELECT " + reference +
               " FROM task WHERE isShared = 1 AND id IN (" + loggedSharedTasks + ")))";
    };
    return {
        {"log", logQuery(Syncing::SHARE_LOG)},
        {"tasks", "SELECT * FROM task WHERE id IN (" + loggedSharedTasks + ")"},
        {"projects", usedBySharedTasks("project", "projectId")},
        {"contacts", usedBySharedTasks("contact", "assignedToId")},
    };
}

// Missing rows become an empty list. The share steps read no contexts, tags or rules, for example,
// and those lists are simply empty.
template <typename T> std::vector<std::shared_ptr<T>> rowsOf(const data::KeyedResult& keyed, const std::string& key)
{
    auto rows = keyed.rowsAs<T>(key);
    return rows ? std::move(*rows) : std::vector<std::shared_ptr<T>>{};
}

LogRecords toLogRecords(const data::KeyedResult& keyed)
{
    LogRecords out;
    out.log = rowsOf<model::ChangeLog>(keyed, "log");
    out.tasks = rowsOf<model::Task>(keyed, "tasks");
    out.projects = rowsOf<model::Project>(keyed, "projects");
    out.contexts = rowsOf<model::Context>(keyed, "contexts");
    out.tags = rowsOf<model::Tag>(keyed, "tags");
    out.contacts = rowsOf<model::Contact>(keyed, "contacts");
    out.recurrence = rowsOf<model::Recurrence>(keyed, "recurrence");
    out.recurrenceDates = rowsOf<model::RecurrenceDate>(keyed, "recurrenceDates");
    return out;
}

std::int64_t totalOf(const data::KeyedResult& keyed, const std::string& key)
{
    // A missing key, result, row or column counts as zero.
    auto found = keyed.entries.find(key);
    if (found == keyed.entries.end() || !found->second || found->second->empty())
        return 0;
    const auto& row = found->second->front();
    auto total = row.find("total");
    return total == row.end() ? 0 : pf::toInteger(total->second);
}

pf::Value text(const std::optional<std::string>& value)
{
    return pf::toValue(value);
}

// A text of a row's key as the deletion of pushed rows reads it; none is null.
nlohmann::json jsonText(const std::optional<std::string>& value)
{
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

// Each call makes a new row id and leaves the id in the record unused, so a change logged again
// gets a different id. pushedRowsDeletion() depends on that.
Parameters rowParameters(const model::ChangeLog& record)
{
    return {
        {"id", platform::ids::newId()},      {"entityType", text(record.entityType)},
        {"entityId", text(record.entityId)}, {"field", text(record.field)},
        {"value", text(record.value)},       {"modifiedOn", pf::toValue(record.modifiedOn)},
        {"action", text(record.action)},     {"userId", text(record.userId)},
        {"version", text(record.version)},
    };
}

std::string insertSql(const std::string& table)
{
    return "INSERT INTO " + table +
           " (id, entityType, entityId, field, value, modifiedOn, action, userId, version) "
           "VALUES (:id, :entityType, :entityId, :field, :value, :modifiedOn, :action, :userId, :version)";
}

// Compares with IS because = is not true for two nulls, and a row with a null type or id would not
// be counted.
std::string creationCount(const std::string& table)
{
    return "(SELECT COUNT(*) FROM " + table +
           " WHERE entityType IS :entityType AND entityId IS :entityId AND action = 'CREATE')";
}

// The two guarded writes of a deletion, each checking inside its own statement, so
// nothing queued meanwhile can come between a check and its write. The insert goes
// first: it adds no creation row, so both see the same count.
std::vector<data::BatchItem> guardedDeletion(const std::string& table, const Parameters& params)
{
    // With no creation waiting, the insert stores the deletion and the second statement removes
    // nothing. With one, the insert adds nothing and the second statement removes the item's rows
    // from the log. An item created and then edited twice before a push thus loses its three rows,
    // and the service does not hear of it.
    return {
        {"INSERT INTO " + table +
             " (id, entityType, entityId, field, value, modifiedOn, action, userId, version) "
             "SELECT :id, :entityType, :entityId, :field, :value, :modifiedOn, :action, :userId, :version WHERE " +
             creationCount(table) + " = 0",
         params, "stored"},
        {"DELETE FROM " + table + " WHERE entityType IS :entityType AND entityId IS :entityId AND " +
             creationCount(table) + " = 1",
         params, "purged"},
    };
}

// One creation row with the backup flag for every row of `source` that has none in
// `log` yet; `idColumn` names the item (a rule is named by its master task).
std::string backupSql(const std::string& log, const char* entityType, const std::string& source, const char* idColumn,
                      const std::string& modifiedOn, const char* version)
{
    // Source, column, time and version are pieces of SQL, not values: "s.createdOn" names a column
    // and "NULL" is the keyword. The item's id also becomes the row's id, so a task and its rule
    // get rows with equal ids. A second run adds nothing for items that got their row in the
    // first.
    return "INSERT INTO " + log +
           " (id, entityType, entityId, field, value, modifiedOn, action, isBackup, userId, version) SELECT s." +
           idColumn + ", '" + entityType + "', s." + idColumn + ", 'id', s." + idColumn + ", " + modifiedOn +
           ", 'CREATE', 1, s.userId, " + version + " FROM " + source + " s WHERE NOT EXISTS (SELECT 1 FROM " + log +
           " l WHERE l.entityType = '" + entityType + "' AND l.entityId = s." + idColumn + " AND l.action = 'CREATE')";
}

// Occurrence dates have no creation time of their own; their backup rows carry the
// first instant of 2000, as milliseconds like every stored date.
std::string dateBackupInstant()
{
    auto instant = platform::date::fromUtcFields(platform::date::CalendarFields{2000, 1, 1, 0, 0, 0, 0});
    // The result, 946684800000, is spliced into the statement as a number.
    return std::to_string(platform::date::toMs(instant));
}

// The deletion of pushed rows from `table`: one statement for the whole chunk, so a
// failure deletes none of its rows; each row found by its key (the row id alone is not
// unique).
data::BatchItem pushedRowsDeletion(const std::string& table,
                                   const std::vector<std::shared_ptr<model::ChangeLog>>& records)
{
    // The keys of the whole chunk travel as one bound JSON text, so the statement has one
    // parameter however many rows there are. Null records are left out, and an empty array matches
    // no row.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& record : records)
        if (record)
            rows.push_back({{"id", jsonText(record->id)},
                            {"entityType", jsonText(record->entityType)},
                            {"entityId", jsonText(record->entityId)},
                            {"field", jsonText(record->field)},
                            {"action", jsonText(record->action)}});
    // A JSON null read with ->> is an SQL null, which IS matches to a null column. The id is
    // compared as well, so that a change of the same field logged while the push was under way,
    // which has a new id, stays in the log for the next push.
    return {"DELETE FROM " + table + " WHERE rowid IN (SELECT l.rowid FROM json_each(:rows) AS r JOIN " + table +
                " AS l ON l.entityType IS r.value ->> 'entityType' AND l.entityId IS r.value ->> 'entityId' AND "
                "l.field IS r.value ->> 'field' AND l.action IS r.value ->> 'action' AND l.id IS r.value ->> 'id')",
            {{"rows", rows.dump()}},
            "result"};
}

} // namespace

// Answers yes in doubt. While a read is under way its rows are not known yet, so any creation may
// be among them; afterwards the set tells which creations were handed out and not yet deleted. A
// null type or id is replaced the same way in all three methods, so their keys agree.
bool Syncing::PushState::mayHaveSent(const model::ChangeLog& record) const
{
    return reading > 0 || sentCreations.contains({record.entityType.value_or(""), record.entityId.value_or("")});
}

// Runs in the callback that lowers `reading` and before the answer is resolved, so there is no
// moment when a creation is handed out but not known as such.
void Syncing::PushState::noteRead(const std::vector<std::shared_ptr<model::ChangeLog>>& log)
{
    for (const auto& row : log)
        if (row->action == model::ChangeLog::CREATE)
            sentCreations.emplace(row->entityType.value_or(""), row->entityId.value_or(""));
}

// Runs after the rows have been deleted. A push that fails leaves its creations in the set, since
// the service may have received them.
void Syncing::PushState::noteDeleted(const std::vector<std::shared_ptr<model::ChangeLog>>& records)
{
    for (const auto& row : records)
        if (row && row->action == model::ChangeLog::CREATE)
            sentCreations.erase({row->entityType.value_or(""), row->entityId.value_or("")});
}

Syncing::Syncing(data::SQLService& service)
    : DataAccessObject(service), account_(std::make_shared<PushState>()), share_(std::make_shared<PushState>())
{}

Syncing::Answer<LogRecords> Syncing::retrieveLog()
{
    return readLog(account_, accountSteps(), {});
}

Syncing::Answer<LogRecords> Syncing::retrieveLogChunk(std::size_t size)
{
    Answer<LogRecords> answer(sqlService.runLoop());
    // Stays raised through repeated prefix reads and the read of the items; the callback that ends
    // the chunk, by success or by fault, lowers it once.
    ++account_->reading;
    // Begins with twice the chunk's size, 20 rows for a size of 10, to see whether the last change
    // goes on beyond the chunk.
    readChunk(sqlService, account_, answer, size, size * 2);
    return answer;
}

// Reads a prefix of the log; when the chunk may go on past it (a change whose rows
// run to the prefix's end), reads again with twice the rows.
void Syncing::readChunk(data::SQLService& service, const std::shared_ptr<PushState>& state, Answer<LogRecords> answer,
                        std::size_t size, std::size_t limit)
{
    // The callbacks own a copy of the state and the answer but hold the service by reference, so
    // the service must outlive them.
    service.execute(
        logPrefixQuery(), {{"limit", static_cast<std::int64_t>(limit)}},
        [&service, state, answer, size, limit](const StatementResult& result) {
            prefixRead(service, state, answer, size, limit, result);
        },
        [state, answer](const Fault& fault) {
            --state->reading;
            answer.fail(fault);
        });
}

void Syncing::prefixRead(data::SQLService& service, const std::shared_ptr<PushState>& state, Answer<LogRecords> answer,
                         std::size_t size, std::size_t limit, const StatementResult& result)
{
    LogRecords prefix;
    // Without rows the prefix stays empty, and so the answer's log is empty, which logRetrieved()
    // can take as nothing to push.
    if (auto rows = data::fillRows<model::ChangeLog>(result.data))
        prefix.log = std::move(*rows);
    LogRecords chunk = pushChunk(prefix, size);
    // A prefix shorter than the limit is the whole log and needs no second look. With a size of 10
    // and 20 rows read, a chunk of 12 rows is complete, as row 13 was seen to belong elsewhere. A
    // chunk of all 20 may go on, so 40 rows are read next. The doubling ends at the latest when
    // the limit exceeds the log.
    if (prefix.log.size() >= limit && chunk.log.size() == prefix.log.size()) {
        readChunk(service, state, answer, size, limit * 2);
        return;
    }
    readChunkItems(service, state, answer, std::move(chunk));
}

void Syncing::readChunkItems(data::SQLService& service, const std::shared_ptr<PushState>& state,
                             Answer<LogRecords> answer, LogRecords chunk)
{
    // Several rows can name one item; the set binds each id once.
    std::set<std::string> named;
    for (const auto& record : chunk.log)
        if (record && record->entityId)
            named.insert(*record->entityId);
    Parameters ids;
    std::size_t i = 0;
    for (const auto& id : named)
        ids.emplace("id" + std::to_string(i++), id);

    // One job on the connection: the items are read as of one moment, without keeping
    // a writer waiting.
    std::vector<data::BatchItem> items;
    // Each kind is asked for the ids of the whole chunk, whatever their type. The test for a
    // creation row of the right type in chunkItemsQuery() sorts out which ones belong to it. A
    // chunk that names no item skips these queries.
    if (!named.empty())
        for (const auto& kind : chunkItemKinds())
            items.push_back({chunkItemsQuery(kind, named.size()), ids, kind.key});
    auto fail = [state, answer](const Fault& fault) {
        --state->reading;
        answer.fail(fault);
    };
    service.executeReads(std::move(items),
                         std::make_shared<data::BatchResponder>(
                             [state, answer, log = std::move(chunk.log)](const data::BatchOutcomeList& outcomes) {
                                 --state->reading;
                                 data::KeyedResult keyed;
                                 for (const auto& outcome : outcomes)
                                     keyed.entries.emplace(outcome.id, outcome.result.data);
                                 LogRecords records = toLogRecords(keyed);
                                 // The batch has no "log" entry, so toLogRecords() left that list
                                 // empty; the chunk's rows from the prefix read go in here, before
                                 // noteRead() looks through them.
                                 records.log = log;
                                 state->noteRead(records.log);
                                 answer.resolve(std::move(records));
                             },
                             fail));
}

Syncing::Answer<LogRecords> Syncing::retrieveShareLog(platform::date::TimePoint since)
{
    return readLog(share_, shareSteps(), {{"since", platform::date::toMs(since)}});
}

Syncing::Answer<LogRecords> Syncing::readLog(const std::shared_ptr<PushState>& state,
                                             const std::vector<std::pair<std::string, std::string>>& steps,
                                             Parameters params)
{
    Answer<LogRecords> answer(sqlService.runLoop());
    // The statements report to a token of their own rather than to the answer, so the state is
    // brought up to date before the caller sees a row.
    data::MultipleResultHandler::Token keyed(sqlService.runLoop());
    auto sequence = std::make_shared<data::MultipleResultHandler>(keyed, sqlService, true);
    for (const auto& [key, sql] : steps)
        sequence->addStatement(key, sql, params);
    // From the moment the log may be read until its rows are known, any creation in
    // it may be on its way.
    ++state->reading;
    keyed.addResponder(
        [state, answer](const data::KeyedResult& result) {
            --state->reading;
            LogRecords records = toLogRecords(result);
            state->noteRead(records.log);
            answer.resolve(std::move(records));
        },
        [state, answer](const Fault& fault) {
            --state->reading;
            answer.fail(fault);
        });
    // Started last, when the statements are listed, the read is counted and the responder is
    // attached.
    sequence->start();
    return answer;
}

Syncing::Answer<SharedTotals> Syncing::checkShared()
{
    Answer<SharedTotals> answer(sqlService.runLoop());
    data::MultipleResultHandler::Token keyed(sqlService.runLoop());
    auto sequence = std::make_shared<data::MultipleResultHandler>(keyed, sqlService, true);
    // Waiting rows count apart from shared tasks: after the last task is unshared its change may
    // still have to be sent, and resetSharing() keeps the channel on for it.
    sequence->addStatement("log", "SELECT COUNT(id) AS total FROM sync_log_share");
    sequence->addStatement("tasks", "SELECT COUNT(*) AS total FROM task WHERE isShared = 1");
    keyed.addResponder(
        [answer](const data::KeyedResult& result) {
            answer.resolve(SharedTotals{totalOf(result, "log"), totalOf(result, "tasks")});
        },
        [answer](const Fault& fault) { answer.fail(fault); });
    sequence->start();
    return answer;
}

Syncing::Answer<LogWrite> Syncing::insertRow(model::ChangeLog& record, bool shared)
{
    // The new version is written into the caller's record, so after the call it matches the stored
    // row.
    if (!record.version || record.version->empty())
        record.version = platform::ids::newId();
    Answer<LogWrite> answer(sqlService.runLoop());
    const std::string table = logTable(shared);
    Parameters params = rowParameters(record);
    auto fail = [answer](const Fault& fault) { answer.fail(fault); };

    // A deletion whose creation may have reached the service has to be logged like any change, or
    // the service would keep the item. One whose creation has not been handed out goes to the
    // guarded statements below, which can drop both. The state is asked when the write is queued;
    // a read queued later finds the log as the write left it.
    if (record.action != model::ChangeLog::DELETE || stateOf(shared)->mayHaveSent(record)) {
        sqlService.execute(
            insertSql(table), std::move(params),
            [answer](const StatementResult&) {
                answer.resolve(LogWrite{true, false});
            },
            fail);
        return answer;
    }
    sqlService.executeTransaction(guardedDeletion(table, params), std::make_shared<data::BatchResponder>(
                                                                      [answer](const data::BatchOutcomeList& outcomes) {
                                                                          LogWrite write;
                                                                          for (const auto& outcome : outcomes) {
                                                                              // Rows affected tell which of the two guards held.
                                                                              // If the insert affects 0 rows and the deletion 3,
                                                                              // the result is stored false and purged true.
                                                                              bool wrote =
                                                                                  outcome.result.rowsAffected > 0;
                                                                              if (outcome.id == "stored")
                                                                                  write.stored = wrote;
                                                                              else if (outcome.id == "purged")
                                                                                  write.purged = wrote;
                                                                          }
                                                                          answer.resolve(write);
                                                                      },
                                                                      fail));
    return answer;
}

// Gives the items that have no creation row one, because accountSteps() and chunkItemKinds() read
// an item from its table on the strength of that row. Later pushes can then carry the stored items
// in full. A repeated run fills in what is still missing.
Syncing::Answer<data::KeyedResult> Syncing::makeBackup()
{
    Answer<data::KeyedResult> answer(sqlService.runLoop());
    auto sequence = std::make_shared<data::MultipleResultHandler>(answer, sqlService);
    const std::string log = LOG;
    sequence->addStatement("tasks", backupSql(log, "TASK", "task", "id", "s.createdOn", "s.version"));
    sequence->addStatement("projects", backupSql(log, "PROJECT", "project", "id", "s.createdOn", "s.version"));
    sequence->addStatement("contacts", backupSql(log, "CONTACT", "contact", "id", "s.createdOn", "s.version"));
    sequence->addStatement("contexts", backupSql(log, "CONTEXT", "context", "id", "s.createdOn", "s.version"));
    sequence->addStatement("tags", backupSql(log, "TAG", "tag", "id", "s.createdOn", "s.version"));
    sequence->addStatement("recurrence",
                           backupSql(log, "RECURRENCE", "recurrence", "taskId", "s.lastModifiedOn", "s.version"));
    sequence->addStatement("recurrence_date",
                           backupSql(log, "RECURRENCE_DATE", "recurrence_date", "id", dateBackupInstant(), "NULL"));
    // A subquery stands in for the table here, so the share log gets rows for shared tasks and no
    // others.
    sequence->addStatement("sharedTasks", backupSql(SHARE_LOG, "TASK", "(SELECT * FROM task WHERE isShared = 1)", "id",
                                                    "s.createdOn", "s.version"));
    sequence->start();
    return answer;
}

Syncing::Answer<data::KeyedResult> Syncing::deleteAll()
{
    // The first name is the key in the result and the second the table; they differ for projects,
    // contacts, contexts and tags.
    static constexpr std::array<std::pair<const char*, const char*>, 12> tables = {{
        {"sync_log", "sync_log"},
        {"sync_log_share", "sync_log_share"},
        {"notification", "notification"},
        {"task", "task"},
        {"projects", "project"},
        {"contacts", "contact"},
        {"contexts", "context"},
        {"task_tag", "task_tag"},
        {"tags", "tag"},
        {"source", "source"},
        {"recurrence", "recurrence"},
        {"recurrence_date", "recurrence_date"},
    }};
    std::vector<data::BatchItem> items;
    for (const auto& [key, table] : tables)
        items.push_back({std::string("DELETE FROM ") + table, {}, key});

    Answer<data::KeyedResult> answer(sqlService.runLoop());
    auto account = account_;
    auto share = share_;
    // One transaction for the twelve tables, so a failure does not leave logs without their items
    // or items without their logs.
    sqlService.executeTransaction(std::move(items),
                                  std::make_shared<data::BatchResponder>(
                                      [answer, account, share](const data::BatchOutcomeList& outcomes) {
                                          // Cleared after the deletion has succeeded, as the
                                          // creations remembered here are gone from the logs.
                                          // `reading` is left alone: a read still under way lowers
                                          // it itself.
                                          account->sentCreations.clear();
                                          share->sentCreations.clear();
                                          data::KeyedResult done;
                                          for (const auto& outcome : outcomes)
                                              done.entries.emplace(outcome.id, std::nullopt);
                                          answer.resolve(std::move(done));
                                      },
                                      [answer](const Fault& fault) { answer.fail(fault); }));
    return answer;
}

Syncing::Answer<data::KeyedResult> Syncing::deleteRows(const std::vector<std::shared_ptr<model::ChangeLog>>& records,
                                                       bool shared)
{
    Answer<data::KeyedResult> answer(sqlService.runLoop());
    // Nothing to delete still answers, after everything queued before.
    std::vector<data::BatchItem> items{pushedRowsDeletion(logTable(shared), records)};
    auto state = stateOf(shared);
    sqlService.executeTransaction(std::move(items), std::make_shared<data::BatchResponder>(
                                                        [answer, state, records](const data::BatchOutcomeList&) {
                                                            // The creations can be forgotten now because their
                                                            // rows are gone: a later deletion of such an item
                                                            // counts no creation in guardedDeletion() and is
                                                            // therefore stored for the service. Forgotten
                                                            // earlier, the deletion could have cancelled a
                                                            // creation that was already pushed.
                                                            state->noteDeleted(records);
                                                            data::KeyedResult done;
                                                            done.entries.emplace("result", std::nullopt);
                                                            answer.resolve(std::move(done));
                                                        },
                                                        [answer](const Fault& fault) { answer.fail(fault); }));
    return answer;
}

// Joins the end of one account push to the start of the next: deletes the pushed rows and reads
// the following prefix in one transaction, then goes on like retrieveLogChunk(). An empty log in
// the answer means that nothing is left to push.
Syncing::Answer<LogRecords>
Syncing::deleteRowsAndReadChunk(const std::vector<std::shared_ptr<model::ChangeLog>>& records, std::size_t size)
{
    Answer<LogRecords> answer(sqlService.runLoop());
    const std::size_t limit = size * 2;
    // The read may pick up any creation row from the moment it is queued.
    ++account_->reading;
    // The deletion stands first so the prefix no longer holds the pushed rows. The read must stay
    // last, as its result is taken from the back of the outcomes.
    std::vector<data::BatchItem> items{pushedRowsDeletion(LOG, records),
                                       {logPrefixQuery(), {{"limit", static_cast<std::int64_t>(limit)}}, "prefix"}};
    auto& service = sqlService;
    auto state = account_;
    sqlService.executeTransaction(
        std::move(items), std::make_shared<data::BatchResponder>(
                              [&service, state, answer, records, size, limit](const data::BatchOutcomeList& outcomes) {
                                  state->noteDeleted(records);
                                  // `reading` stays raised here; it falls when prefixRead() and
                                  // the reads it starts have finished.
                                  prefixRead(service, state, answer, size, limit, outcomes.back().result);
                              },
                              [state, answer](const Fault& fault) {
                                  // After a fault the pushed creations stay in the set, so a
                                  // deletion of one of these items is still logged rather than
                                  // cancelled.
                                  --state->reading;
                                  answer.fail(fault);
                              }));
    return answer;
}

} // namespace tivora::sync
