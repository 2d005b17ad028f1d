/*
 * Reads projects together with their task totals. The three queries share one select and differ
 * only in filter and order, and each is run with the parameters for today's date that the totals
 * compare against.
 */
#include "data/ProjectDAO.h"

namespace tivora::data {

namespace {

// The totals come from one pass over the tasks, grouped by project, joined to the
// projects; a project without tasks reads 0 and 0.
constexpr const char* SELECT_WITH_TOTALS =
    "SELECT project.id AS id, project.name AS name, coalesce(totals.totalTasks, 0) AS totalTasks, "
    "coalesce(totals.totalAlertTasks, 0) AS totalAlertTasks FROM project LEFT OUTER JOIN "
    "(SELECT projectId, count(*) AS totalTasks, "
    "sum(dueDate < :todaysDate OR scheduleDate < :todaysDate) AS totalAlertTasks "
    "FROM task WHERE isDone = 0 AND isDeleted = 0 AND isArchived = 0 GROUP BY projectId) AS totals "
    "ON totals.projectId = project.id";

// In the shared totals, a task due yesterday without a schedule date counts once, since 1 OR NULL
// is 1. A task with neither date gives NULL, which sum skips; if all do, coalesce turns the NULL
// sum into 0.
const std::string GET_ALL = std::string(SELECT_WITH_TOTALS) + " ORDER BY project.name";
const std::string GET_BY_ID = std::string(SELECT_WITH_TOTALS) + " WHERE project.id = :id";
// isDone is not tested here, so a project whose tasks are all done is still listed, with totals of
// 0.
const std::string GET_ACTIVE = std::string(SELECT_WITH_TOTALS) +
                               " WHERE EXISTS (SELECT 1 FROM task WHERE task.projectId = project.id "
                               "AND task.isDeleted = 0 AND task.isArchived = 0) ORDER BY project.name";

} // namespace

ProjectDAO::ProjectDAO(SQLService& service) : GroupingStore(service, {.table = "project"}) {}

ProjectDAO::Token ProjectDAO::getAll()
{
    return run(GET_ALL, todayParameters());
}

ProjectDAO::Token ProjectDAO::getById(const std::optional<std::string>& id)
{
    // The shared select needs today's date even for one project, so the id is added to those
    // parameters.
    auto params = todayParameters();
    params.insert_or_assign("id", platform::fields::toValue(id));
    return run(GET_BY_ID, std::move(params));
}

ProjectDAO::Token ProjectDAO::getActiveProjects()
{
    return run(GET_ACTIVE, todayParameters());
}

} // namespace tivora::data
