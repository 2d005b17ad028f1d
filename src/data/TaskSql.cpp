/*
 * Builds the write statements of the task store, with the small SELECTs that belong to them, once
 * on the first call of texts(). Column lists come from the records' stored fields, and the filters
 * for a rule reset, the trash and a purge are shared fragments, so a SELECT and its DELETE aim at
 * the same rows. Many deletes find their rows through the task table, so links, dates and rules
 * have to go before the tasks they hang on.
 */
#include "data/TaskSql.h"

#include <string_view>
#include <vector>

#include "data/SqlText.h"
#include "model/vos/Recurrence.h"
#include "model/vos/Task.h"

namespace tivora::data {

namespace {
using sqlText::columnsOf;
using sqlText::insertInto;
using sqlText::joined;

// The task columns in the store's order, taken from the record's stored fields so a
// column is named in one place; `withMaster` = false leaves out isRecurringMaster.
std::vector<std::string> taskColumns(bool withMaster)
{
    // The list is a local copy, so removing a name here leaves the record's own field list as it
    // was.
    auto names = columnsOf(model::Task::storedFields());
    if (!withMaster)
        std::erase(names, "isRecurringMaster");
    return names;
}

// Indexed by TaskSql::Log, so the order must stay Account, then Share.
const char* const logTables[] = {"sync_log", "sync_log_share"};

// idParameter is the name of the parameter holding the task's id in the guarded statement: "id"
// for the task insert, "taskId" for the tag links.
std::string noWaitingChange(int log, std::string_view idParameter)
{
    return sqlText::noWaitingChange(logTables[log], "TASK", idParameter);
}

// The master's own dates and its instances, by master and user.
constexpr const char* masterDates = "SELECT occurrenceDate FROM recurrence_date WHERE taskId = :taskId AND userId = "
                                    ":userId";
constexpr const char* instancesWhere = "recurringTaskId = :taskId AND userId = :userId AND isRecurringMaster = 0";

// An instance is dropped only if neither its occurrence day nor its schedule day is among the
// master's dates. With dates 10 and 20 and startDay 5, an instance of day 15 moved to 20 stays,
// and one still on 15 goes. If the master has no dates left, NOT IN holds for every instance after
// startDay.
std::string droppedInstancesWhere()
{
    return std::string(instancesWhere) + " AND occurrenceDate > :startDay AND occurrenceDate NOT IN (" + masterDates +
           ") AND scheduleDate NOT IN (" + masterDates + ")";
}

// Looks the other way from droppedInstancesWhere(): it finds dates whose day an instance already
// takes, by occurrence or by schedule, so that a day does not get both.
std::string materialisedDatesWhere()
{
    return std::string("taskId = :taskId AND userId = :userId AND (occurrenceDate IN (SELECT occurrenceDate FROM task "
                       "WHERE ") +
           instancesWhere + ") OR occurrenceDate IN (SELECT scheduleDate FROM task WHERE " + instancesWhere + "))";
}

// Reads the task table when the statement runs, so it finds nothing once deleteTrash has removed
// the rows.
constexpr const char* trashIds = "SELECT id FROM task WHERE isDeleted = 1";

// Rows last changed before the cut-off that are in the trash, or archived when the
// archived rows are included.
constexpr const char* purgedWhere =
    "lastModifiedOn < :cutoff AND (isDeleted = 1 OR (:includeArchived = 1 AND isArchived = 1))";

TaskSql build()
{
    TaskSql sql;
    const auto all = taskColumns(true);
    sql.insertTask = insertInto("INSERT", "task", taskColumns(false));
    // On a conflict SQLite deletes the old row and inserts a new one. A column left out would fall
    // back to its default, which is why the full list is used.
    sql.replaceTask = insertInto("INSERT OR REPLACE", "task", all);
    sql.replaceRule = insertInto("INSERT OR REPLACE", "recurrence", columnsOf(model::Recurrence::storedFields()));
    sql.deleteMaterialisedDate = "DELETE FROM recurrence_date WHERE id = :id AND userId = :userId";
    sql.deleteTagLinks = "DELETE FROM task_tag WHERE taskId = :taskId";
    sql.insertTagLink = "INSERT INTO task_tag (taskId, tagId) VALUES (:taskId, :tagId)";

    sql.deleteDatesOfTask = "DELETE FROM recurrence_date WHERE taskId = :taskId";
    sql.deleteRulesOfTask = "DELETE FROM recurrence WHERE taskId = :taskId";
    sql.deleteTask = "DELETE FROM task WHERE id = :taskId";

    // A row that breaks a uniqueness constraint is skipped without an error, so success alone does
    // not prove that the date was added; selectAddedDate can look for its id.
    sql.insertDate = "INSERT OR IGNORE INTO recurrence_date (id, taskId, occurrenceDate, userId) VALUES (:id, :taskId, "
                     ":occurrenceDate, :userId)";
    sql.selectAddedDate = "SELECT id FROM recurrence_date WHERE id = :id AND userId = :userId";
    sql.setMaxDateAdded = "UPDATE recurrence SET maxDateAdded = :maxDateAdded WHERE taskId = :taskId AND userId = "
                          ":userId";
    sql.selectMaxDateAdded = "SELECT maxDateAdded, taskId FROM recurrence WHERE taskId = :taskId AND userId = :userId";

    // Days after startDay only; a date on startDay itself survives the reset.
    const std::string laterDates = "recurrence_date WHERE taskId = :taskId AND userId = :userId AND occurrenceDate > "
                                   ":startDay";
    sql.selectLaterDates = "SELECT id FROM " + laterDates;
    sql.deleteLaterDates = "DELETE FROM " + laterDates;
    sql.selectDroppedInstances = "SELECT id FROM task WHERE " + droppedInstancesWhere();
    // Has to run before deleteDroppedInstances, since it finds the links through the task rows.
    sql.deleteDroppedInstanceLinks =
        "DELETE FROM task_tag WHERE taskId IN (SELECT id FROM task WHERE " + droppedInstancesWhere() + ")";
    sql.deleteDroppedInstances = "DELETE FROM task WHERE " + droppedInstancesWhere();
    // Belongs after the dropped instances are deleted. Removing the date of day 10 first would
    // make a valid instance on day 10 look like one whose day is gone.
    sql.selectMaterialisedDates = "SELECT id FROM recurrence_date WHERE " + materialisedDatesWhere();
    sql.deleteMaterialisedDates = "DELETE FROM recurrence_date WHERE " + materialisedDatesWhere();

    sql.selectTrash = "SELECT * FROM task WHERE isDeleted = 1";
    sql.selectTrashDates = std::string("SELECT id FROM recurrence_date WHERE taskId IN (") + trashIds + ")";
    sql.deleteTrashDates = std::string("DELETE FROM recurrence_date WHERE taskId IN (") + trashIds + ")";
    sql.selectTrashRules = std::string("SELECT taskId FROM recurrence WHERE taskId IN (") + trashIds + ")";
    sql.deleteTrashRules = std::string("DELETE FROM recurrence WHERE taskId IN (") + trashIds + ")";
    sql.deleteTrashLinks = std::string("DELETE FROM task_tag WHERE taskId IN (") + trashIds + ")";
    sql.deleteTrash = "DELETE FROM task WHERE isDeleted = 1";

    for (int log : {TaskSql::Account, TaskSql::Share}) {
        // A SELECT without FROM gives one row if its WHERE holds and none otherwise, so a waiting
        // change turns the insert into a no-op. Columns and parameters are joined from the same
        // list and therefore line up.
        sql.syncInsertTask[log] = "INSERT INTO task (" + joined(all) + ") SELECT " + joined(all, ":") + " WHERE " +
                                  noWaitingChange(log, "id");
        sql.syncDeleteTagLinks[log] =
            "DELETE FROM task_tag WHERE taskId = :taskId AND " + noWaitingChange(log, "taskId");
        sql.syncInsertTagLink[log] =
            "INSERT INTO task_tag (taskId, tagId) SELECT :taskId, :tagId WHERE " + noWaitingChange(log, "taskId");
    }

    // The dependent rows are found through this subquery, so deletePurged comes last.
    const std::string purgedIds = std::string("SELECT id FROM task WHERE ") + purgedWhere;
    sql.deletePurgedLinks = "DELETE FROM task_tag WHERE taskId IN (" + purgedIds + ")";
    sql.deletePurgedDates = "DELETE FROM recurrence_date WHERE taskId IN (" + purgedIds + ")";
    sql.deletePurgedRules = "DELETE FROM recurrence WHERE taskId IN (" + purgedIds + ")";
    sql.deletePurged = std::string("DELETE FROM task WHERE ") + purgedWhere;
    // Takes no cut-off: past dates of a trashed master go however recently it was changed, while
    // those of today and later stay.
    sql.purgeDatesOfTrashedMasters = "DELETE FROM recurrence_date WHERE occurrenceDate < :today AND taskId IN (SELECT "
                                     "id FROM task WHERE isDeleted = 1 AND isRecurringMaster = 1)";

    // Gives one row even for an empty table, with maxPriority NULL.
    sql.selectMaxPriority = "SELECT MAX(priority) AS maxPriority FROM task";
    return sql;
}
} // namespace

const TaskSql& TaskSql::texts()
{
    static const TaskSql sql = build();
    return sql;
}

} // namespace tivora::data
