/*
 * Assembles the SELECT texts for the task lists and the recurrence upkeep, and looks one up by
 * section id or item kind. Most texts start from one of three row shapes, the joined list row, the
 * plain row or the row made from an occurrence date, which share column and join fragments;
 * build() then appends a filter and often an order. The first call of texts() runs build(), and
 * later calls hand out the same const object. Fragments are glued together as they stand, so their
 * aliases, commas and leading spaces have to fit each other.
 */
#include "data/TaskListSql.h"

#include <string>

#include "model/constants/NavigationSection.h"

namespace tivora::data {

namespace {
// Every column of the rule of the task's series (`r`), under the names the task fills
// its rule from, so a held master carries its whole rule into its next save.
constexpr const char* ruleColumns =
    "r.type AS recurrenceType, r.frequency AS frequency, r.interval AS interval, r.startOn AS startOn, "
    "r.endOn AS endOn, r.endOnCount AS endOnCount, r.startOnCompletion AS startOnCompletion, "
    "r.daysOfWeek AS daysOfWeek, r.daysOfMonth AS daysOfMonth, r.daysOfYear AS daysOfYear, "
    "r.weeksOfYear AS weeksOfYear, r.monthsOfYear AS monthsOfYear, r.positions AS positions, "
    "r.nextSchedule AS nextSchedule, r.maxDateAdded AS maxDateAdded, r.lastOccurrenceAdded AS lastOccurrenceAdded, "
    "r.currentCount AS currentCount";

// Ends in a comma, so a further column has to follow before namesAndRuleJoins, which defines the
// aliases p, c, ct and s used here.
constexpr const char* namesAndRule = "SELECT t.*, p.name AS projectName, c.name AS contextName, ct.name AS "
                                     "assignedName, s.name AS sourceName, ";
// LEFT joins keep a task that lacks a project, context, contact, source or rule; those columns are
// then NULL. The rule is found by recurringTaskId, so an instance shows the rule stored under its
// master's id.
constexpr const char* namesAndRuleJoins =
    " FROM task t LEFT JOIN project p ON p.id = t.projectId LEFT JOIN context c ON c.id = t.contextId "
    "LEFT JOIN contact ct ON ct.id = t.assignedToId LEFT JOIN source s ON s.id = t.sourceId "
    "LEFT JOIN recurrence r ON r.taskId = t.recurringTaskId";

// The task-list row: the task, the names of its project, context, contact and source,
// its series' rule and whether its master row exists.
std::string listRow()
{
    // availableMaster is NULL for a task outside any series and for an instance whose master row
    // is gone. A master in the trash still counts as present, because the join does not test
    // isDeleted.
    return std::string(namesAndRule) + "m.id AS availableMaster, " + ruleColumns + namesAndRuleJoins +
           " LEFT JOIN task m ON m.id = t.recurringTaskId";
}

// The columns of `task` and the rule of the task's series.
std::string plainRow()
{
    // No name tables are joined here, so a filter put behind this row can use only the aliases t
    // and r.
    return std::string("SELECT t.*, ") + ruleColumns +
           " FROM task t LEFT JOIN recurrence r ON r.taskId = t.recurringTaskId";
}

// isDone sorts before priority, so an open task of priority 1 comes ahead of a done one of
// priority 9.
constexpr const char* openFirst = " ORDER BY t.isDone ASC, t.priority DESC";
// Still lets delayed tasks through, unlike onTheDays below. Neither fragment has an AND at its
// ends, so the place that uses it supplies one.
constexpr const char* current = "t.isArchived = 0 AND t.isDeleted = 0";
constexpr const char* onTheDays = "t.isDelayed = 0 AND t.isArchived = 0 AND t.isDeleted = 0";

// A master's columns under the task's names, for the rows made from its occurrence dates.
std::string masterColumns(std::initializer_list<const char*> names)
{
    // Each name leaves a trailing comma: "title" becomes "m.title AS title, ". Another column must
    // therefore follow the result.
    std::string out;
    for (const char* name : names)
        out += std::string("m.") + name + " AS " + name + ", ";
    return out;
}

// One row per date row of the day, made from the master's values. Its id is the date row's id, so
// the master is reached through recurringTaskId. The inner join on the date leaves out masters
// that have no occurrence on :day.
std::string virtualRowsOfDay()
{
    return "SELECT d.id AS id, " +
           masterColumns({"title", "description", "priority", "time", "customTime", "energy", "contextId", "projectId",
                          "flag", "tags", "isProcessed", "isDelayed", "sourceId", "isDirty", "lastModifiedOn",
                          "createdOn", "userId"}) +
           "p.name AS projectName, c.name AS contextName, '' AS assignedName, m.id AS recurringTaskId, "
           "m.id AS availableMaster, " +
           ruleColumns +
           ", d.occurrenceDate AS scheduleDate, d.occurrenceDate AS occurrenceDate, 'VIRTUAL' AS version "
           "FROM task m JOIN recurrence_date d ON d.taskId = m.id AND d.occurrenceDate = :day "
           "LEFT JOIN project p ON p.id = m.projectId LEFT JOIN context c ON c.id = m.contextId "
           "LEFT JOIN recurrence r ON r.taskId = m.id "
           "WHERE m.isRecurringMaster = 1 AND m.isDeleted = 0 ORDER BY m.priority DESC";
}

// The row of an occurrence come due: the master's values on the occurrence's day.
std::string dueOccurrenceRow()
{
    // Stops after the joins so that each user of the row appends its own WHERE. The date must
    // belong to the master's user as well as to the master. scheduleDate takes the occurrence's
    // day, while dueDate is copied from the master unchanged.
    return "SELECT d.id AS id, " +
           masterColumns({"title",     "description",  "priority",   "time",      "customTime", "energy",
                          "contextId", "assignedToId", "assignedOn", "projectId", "flag",       "dueDate",
                          "tags",      "isProcessed",  "isToday",    "isDelayed", "isArchived", "isDeleted",
                          "isShared",  "isDone",       "doneOn",     "sourceId",  "isDirty",    "lastModifiedOn",
                          "version",   "userId"}) +
           ruleColumns +
           ", d.occurrenceDate AS occurrenceDate, m.id AS recurringTaskId, d.occurrenceDate AS scheduleDate "
           "FROM task m JOIN recurrence_date d ON d.taskId = m.id AND d.userId = m.userId "
           "LEFT JOIN recurrence r ON r.taskId = m.id";
}

TaskListSql build()
{
    using model::NavigationSection;
    TaskListSql sql;
    const std::string row = listRow();
    // The order text is appended directly, so it must be empty or begin with a space. A condition
    // with an OR at its top level needs its own parentheses once an AND follows, since AND binds
    // tighter.
    const auto where = [&](const std::string& condition, const char* order) {
        return row + " WHERE " + condition + order;
    };

    sql.allTasks = row;
    // A schedule date counts only when there is no due date. With today as 100, a task scheduled
    // for 90 and due on 150 stays out unless isToday is set; without the due date it is in.
    sql.today = where("(t.isToday = 1 OR t.dueDate <= :today OR (t.scheduleDate <= :today AND t.dueDate IS NULL)) "
                      "AND t.isDelayed = 0 AND t.isArchived = 0 AND t.isDeleted = 0 AND t.isRecurringMaster = 0",
                      openFirst);
    // With today as 100, a task scheduled for 90 and due on 150 is in. Scheduled for 90 with no
    // due date it is out, because comparing NULL is never true; the Today filter picks that one
    // up. A due date of exactly 100 also belongs to Today.
    sql.next = where("t.isProcessed = 1 AND (t.scheduleDate IS NULL OR (t.scheduleDate <= :today AND t.dueDate >= "
                     ":today)) AND t.assignedToId IS NULL AND t.isToday = 0 AND (t.dueDate > :today OR t.dueDate IS "
                     "NULL) AND t.isDelayed = 0 AND t.isArchived = 0 AND t.isDeleted = 0 AND t.isRecurringMaster = 0",
                     openFirst);
    sql.waiting = where(std::string("t.assignedToId IS NOT NULL AND ") + current, openFirst);
    // Today itself counts, so an ordinary task due today matches both this filter and the one for
    // Today.
    sql.future = where(std::string("(t.dueDate >= :today OR t.scheduleDate >= :today) AND ") + onTheDays, openFirst);
    sql.inbox = where(std::string("t.isProcessed = 0 AND ") + current, openFirst);
    // SQLite sorts NULL lowest, so under DESC the rows without doneOn come last, ordered among
    // themselves by their last change.
    sql.archives = where("t.isArchived = 1 AND t.isDeleted = 0", " ORDER BY t.doneOn DESC, t.lastModifiedOn DESC");
    sql.trash = where("t.isDeleted = 1", " ORDER BY t.lastModifiedOn DESC");
    sql.backburner = where(std::string("t.isDelayed = 1 AND ") + current + " AND t.isRecurringMaster = 0", openFirst);
    sql.repeating = where("t.isDeleted = 0 AND t.isRecurringMaster = 1", " ORDER BY t.priority DESC");

    sql.byProject = where(std::string(current) + " AND t.projectId = :id", openFirst);
    sql.byContext = where(std::string(current) + " AND t.contextId = :id", openFirst);
    // A whole id of the comma-separated list, compared exactly: tag "1" is not in "11",
    // and no character of an id acts as a wildcard.
    sql.byTag = where(std::string(current) + " AND instr(',' || t.tags || ',', ',' || :tagId || ',') > 0", openFirst);
    // The doubled backslash is one backslash in the SQL, the same escape character that
    // containing() in the gateway puts before wildcards. The project and context names can be
    // searched because the list row joins p and c.
    sql.bySearch = where("(t.title LIKE :pattern ESCAPE '\\' OR t.description LIKE :pattern ESCAPE '\\' OR p.name LIKE "
                         ":pattern ESCAPE '\\' OR c.name LIKE :pattern ESCAPE '\\')",
                         openFirst);
    sql.byId = where("t.id = :id", "");
    // :ids is a JSON array of ids, bound as one text.
    sql.byIds = where("t.id IN (SELECT value FROM json_each(:ids))", "");

    // A due date outranks the schedule: with today as 100, a task scheduled for 90 but due on 120
    // is not overdue.
    sql.pastCell =
        where(std::string("(t.dueDate < :today OR (t.scheduleDate < :today AND t.dueDate IS NULL)) AND ") + onTheDays,
              openFirst);
    // The isToday branch leaves out tasks already overdue by due date, which pastCell lists. With
    // today as 100, a marked task due on 90 appears only there, and one due on 120 only here.
    sql.todayCell = where(std::string("(t.dueDate = :today OR (t.scheduleDate = :today AND t.dueDate IS NULL) OR "
                                      "(t.isToday = 1 AND (t.dueDate > :today OR t.dueDate IS NULL))) AND ") +
                              onTheDays,
                          openFirst);
    sql.virtualRowsOfDay = virtualRowsOfDay();
    // Masters are excluded because virtualRowsOfDay already stands in for them on their occurrence
    // days. Either date is enough here, so a task scheduled for 100 and due on 120 shows on both
    // days.
    sql.realRowsOfDay = where(std::string("(t.dueDate = :day OR t.scheduleDate = :day) AND ") + onTheDays +
                                  " AND t.isRecurringMaster = 0",
                              openFirst);

    const std::string plain = plainRow();
    // lastModifiedOn is compared with the start of the local day, not with a day value. The strict
    // comparison keeps a task changed at or after that moment out of the archive for now.
    sql.toArchive = plain + " WHERE t.isDone = 1 AND t.lastModifiedOn < :dayStart AND t.isArchived = 0 AND "
                            "t.isDeleted = 0";
    sql.relatedProject = plain + " WHERE t.projectId = :id";
    sql.relatedContact = plain + " WHERE t.assignedToId = :id";
    sql.relatedContext = plain + " WHERE t.contextId = :id";
    // Selects instances only, so the master itself stays out even if its own recurringTaskId names
    // it.
    sql.relatedMaster = plain + " WHERE t.recurringTaskId = :id AND t.isRecurringMaster = 0";

    // Day values against today's day value, so an occurrence is due on its own local
    // day in every time zone.
    sql.dueOccurrences = dueOccurrenceRow() + " WHERE d.occurrenceDate <= :today AND m.isDeleted = 0 "
                                              "ORDER BY d.occurrenceDate ASC, m.priority ASC";
    sql.occurrenceByDate = dueOccurrenceRow() + " WHERE m.id = :taskId AND m.userId = :userId AND d.occurrenceDate = "
                                                ":day AND m.isDeleted = 0";
    // Built from the fragments rather than listRow(), which leaves out the join on the master and
    // with it availableMaster.
    sql.repeatingInstances = std::string(namesAndRule) + ruleColumns + namesAndRuleJoins +
                             " WHERE t.isDone = 0 AND t.recurringTaskId = :taskId AND t.userId = :userId AND "
                             "t.isRecurringMaster = 0";
    // A rule is picked while its last added date is not past the horizon; a NULL maxDateAdded
    // never matches. The list columns carry a String suffix here, unlike in ruleColumns, so the
    // two column lists are not interchangeable.
    sql.rulesToTopUp =
        "SELECT r.taskId AS taskId, r.type AS type, r.frequency AS frequency, r.interval AS interval, r.startOn AS "
        "startOn, r.endOn AS endOn, r.endOnCount AS endOnCount, r.startOnCompletion AS startOnCompletion, "
        "r.maxDateAdded AS maxDateAdded, r.userId AS userId, r.daysOfWeek AS daysOfWeekString, r.daysOfMonth AS "
        "daysOfMonthString, r.daysOfYear AS daysOfYearString, r.weeksOfYear AS weeksOfYearString, r.monthsOfYear AS "
        "monthsOfYearString, r.positions AS positionsString FROM recurrence r JOIN task t ON t.id = r.taskId "
        "WHERE r.maxDateAdded <= :horizon AND r.startOnCompletion = 0 AND t.isDeleted = 0";
    return sql;
}
} // namespace

const TaskListSql& TaskListSql::texts()
{
    // C++ initialises a local static once, even when several threads arrive together, and not
    // before the first call.
    static const TaskListSql sql = build();
    return sql;
}

const std::string& TaskListSql::section(std::string_view sectionId) const
{
    using model::NavigationSection;
    // Pointers to members name a field without an object, so the table works for whichever
    // instance the method is called on.
    const struct
    {
        const char* id;
        const std::string TaskListSql::*text;
    } table[] = {
        {NavigationSection::TODAY, &TaskListSql::today},
        {NavigationSection::NEXT, &TaskListSql::next},
        {NavigationSection::WAITING, &TaskListSql::waiting},
        {NavigationSection::FUTURE, &TaskListSql::future},
        {NavigationSection::INBOX, &TaskListSql::inbox},
        {NavigationSection::ARCHIVES, &TaskListSql::archives},
        {NavigationSection::TRASH, &TaskListSql::trash},
        {NavigationSection::BACKBURNER, &TaskListSql::backburner},
        {NavigationSection::REPEATING, &TaskListSql::repeating},
    };
    // Compares the characters, not the pointers. An id that matches no entry falls through to
    // allTasks, so a mistyped section yields every task rather than an error.
    for (const auto& entry : table)
        if (sectionId == entry.id)
            return this->*entry.text;
    return allTasks;
}

const std::string* TaskListSql::relatedItem(std::string_view kind) const
{
    const struct
    {
        const char* kind;
        const std::string TaskListSql::*text;
    } table[] = {
        {"project", &TaskListSql::relatedProject},
        {"contact", &TaskListSql::relatedContact},
        {"context", &TaskListSql::relatedContext},
        {"master", &TaskListSql::relatedMaster},
    };
    // The result points into this object and must not outlive it. An unknown kind gives nullptr,
    // which has to be checked before use.
    for (const auto& entry : table)
        if (kind == entry.kind)
            return &(this->*entry.text);
    return nullptr;
}

} // namespace tivora::data
