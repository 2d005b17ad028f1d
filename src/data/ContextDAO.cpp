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

} // namespace

ContextDAO::ContextDAO(SQLService& service)
    : GroupingStore(service, {.table = "context", .leftToTheTable = {"isDirty"}})
{}

ContextDAO::Token ContextDAO::getAll()
{
    return run(GET_ALL, todayParameters());
}

ContextDAO::Token ContextDAO::getById(const std::optional<std::string>& id)
{
    return run(GET_BY_ID, {{"id", platform::fields::toValue(id)}});
}

} // namespace tivora::data
