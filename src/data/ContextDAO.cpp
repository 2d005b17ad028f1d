#include "data/ContextDAO.h"

namespace tivora::data {

namespace {

// The totals come from one pass over the tasks, grouped by context, joined to the
// contexts; a context without tasks reads 0 and 0.
constexpr const char* GET_ALL =
    "SELECT context.id AS id, context.name AS name, coalesce(totals.totalTasks, 0) AS totalTasks, "
    "coalesce(totals.totalAlertTasks, 0) AS totalAlertTasks FROM context LEFT OUTER JOIN "
    "(SELECT contextId, count(*) AS totalTasks, "
    "sum(dueDate < :todaysDate OR scheduleDate < :todaysDate) AS totalAlertTasks "
    "FROM task WHERE isDone = 0 AND isDeleted = 0 AND isArchived = 0 GROUP BY contextId) AS totals "
    "ON totals.contextId = context.id ORDER BY context.name";
constexpr const char* GET_BY_ID = "SELECT * FROM context WHERE id = :id";

constexpr const char* INSERT = "INSERT INTO context (id, name, lastModifiedOn, version, userId, createdOn) "
                               "VALUES (:id, :name, :lastModifiedOn, :version, :userId, :createdOn)";
constexpr const char* UPDATE =
    "UPDATE context SET name = :name, lastModifiedOn = :lastModifiedOn, version = :version WHERE id = :id";
constexpr const char* DELETE_BY_ID = "DELETE FROM context WHERE id = :id";
// The key replaces a stored row of the same id.
constexpr const char* SYNC_INSERT = "INSERT INTO context (id, name, lastModifiedOn, version, userId, createdOn) "
                                    "SELECT :id, :name, :lastModifiedOn, :version, :userId, :createdOn "
                                    "WHERE NOT EXISTS (SELECT 1 FROM sync_log WHERE entityId = :id "
                                    "AND entityType = 'CONTEXT')";

} // namespace

ContextDAO::ContextDAO(SQLService& service) : GroupingStore(service, DELETE_BY_ID, SYNC_INSERT) {}

ContextDAO::Token ContextDAO::getAll()
{
    return run(GET_ALL, todayParameters());
}

ContextDAO::Token ContextDAO::getById(const std::optional<std::string>& id)
{
    return run(GET_BY_ID, {{"id", platform::fields::toValue(id)}});
}

ContextDAO::Token ContextDAO::insertRow(model::Context& item)
{
    stampInsert(item);
    return run(INSERT, parametersOf(item));
}

ContextDAO::Token ContextDAO::updateRow(model::Context& item)
{
    stampUpdate(item);
    return run(UPDATE, parametersOf(item));
}

} // namespace tivora::data
