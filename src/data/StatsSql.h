#pragma once

namespace tivora::data {

// The statements of the menu counters. Every text is fixed: the section picks one,
// nothing is formatted into it. Dates are day values compared with today's day value
// (or the chosen day's), :todaysDate.
struct StatsSql
{
    // The statements of one counter; `alert` is null for counters without an alert subset.
    struct Counter
    {
        const char* normal;
        const char* alert;
    };

    // open: isDone = 0 AND isDeleted = 0 AND isArchived = 0
    // overdue: dueDate < today OR (scheduleDate < today AND dueDate IS NULL)
    static constexpr Counter TODAY{
        "SELECT count(*) AS total FROM task WHERE (isToday = 1 OR dueDate <= :todaysDate OR "
        "(scheduleDate <= :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
        "AND isDelayed = 0 AND isRecurringMaster = 0",
        "SELECT count(*) AS total FROM task WHERE (dueDate < :todaysDate OR "
        "(scheduleDate < :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
        "AND isDelayed = 0 AND isRecurringMaster = 0"};

    // Both of Today's numbers in one pass over the open tasks: every overdue task of the
    // alert statement is also a row of the normal one, so the alert number is counted
    // among the normal rows.
    static constexpr const char* TODAY_WITH_ALERT =
        "SELECT count(*) AS total, count(CASE WHEN dueDate < :todaysDate OR "
        "(scheduleDate < :todaysDate AND dueDate IS NULL) THEN 1 END) AS alertTotal FROM task WHERE "
        "(isToday = 1 OR dueDate <= :todaysDate OR (scheduleDate <= :todaysDate AND dueDate IS NULL)) "
        "AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 AND isDelayed = 0 AND isRecurringMaster = 0";

    static constexpr Counter NEXT{
        "SELECT count(*) AS total FROM task WHERE isProcessed = 1 AND (scheduleDate IS NULL OR "
        "(scheduleDate <= :todaysDate AND dueDate >= :todaysDate)) AND assignedToId IS NULL AND isToday = 0 AND "
        "(dueDate > :todaysDate OR dueDate IS NULL) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
        "AND isDelayed = 0 AND isRecurringMaster = 0",
        nullptr};

    // Delayed tasks wait too.
    static constexpr Counter WAITING{
        "SELECT count(*) AS total FROM task WHERE assignedToId IS NOT NULL AND isDone = 0 AND isDeleted = 0 "
        "AND isArchived = 0 AND isRecurringMaster = 0",
        "SELECT count(*) AS total FROM task WHERE assignedToId IS NOT NULL AND (dueDate < :todaysDate OR "
        "(scheduleDate < :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
        "AND isRecurringMaster = 0"};

    // The whole strip: a master stands for its occurrences.
    static constexpr Counter FUTURE_TOTALS{
        "SELECT count(*) AS total FROM task WHERE (dueDate IS NOT NULL OR scheduleDate IS NOT NULL OR isToday = 1 "
        "OR isRecurringMaster = 1) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 AND isDelayed = 0",
        "SELECT count(*) AS total FROM task WHERE (dueDate < :todaysDate OR "
        "(scheduleDate < :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
        "AND isDelayed = 0"};

    static constexpr Counter FUTURE_PAST{
        "SELECT count(*) AS total FROM task WHERE (dueDate < :todaysDate OR "
        "(scheduleDate < :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
        "AND isDelayed = 0",
        nullptr};

    static constexpr Counter FUTURE_TODAY{
        "SELECT count(*) AS total FROM task WHERE (dueDate = :todaysDate OR "
        "(scheduleDate = :todaysDate AND dueDate IS NULL) OR "
        "(isToday = 1 AND (dueDate > :todaysDate OR dueDate IS NULL))) AND isDone = 0 AND isDeleted = 0 "
        "AND isArchived = 0 AND isDelayed = 0",
        nullptr};

    // :todaysDate carries the chosen day. Each task counts once, however many of its
    // occurrence dates fall on the day.
    static constexpr Counter FUTURE_DAY{
        "SELECT count(*) AS total FROM task WHERE (dueDate = :todaysDate OR scheduleDate = :todaysDate OR "
        "EXISTS (SELECT 1 FROM recurrence_date WHERE recurrence_date.taskId = task.id AND "
        "recurrence_date.occurrenceDate = :todaysDate)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
        "AND isDelayed = 0",
        nullptr};

    // LIKE ignores the case of ASCII letters.
    static constexpr Counter NOTIFICATIONS{
        "SELECT count(*) AS total FROM notification WHERE isRead = 0",
        "SELECT count(*) AS total FROM notification WHERE type LIKE 'ERROR%' AND isRead = 0"};

    static constexpr Counter INBOX{
        "SELECT count(*) AS total FROM task WHERE isProcessed = 0 AND isDone = 0 AND isDeleted = 0 "
        "AND isArchived = 0 AND isRecurringMaster = 0",
        nullptr};

    static constexpr Counter BACKBURNER{
        "SELECT count(*) AS total FROM task WHERE isDelayed = 1 AND isDone = 0 AND isDeleted = 0 AND isArchived = 0",
        nullptr};

    // Tasks of existing groupings only; delayed tasks count in the normal number, not
    // in the alert one.
    static constexpr Counter PROJECTS{
        "SELECT count(*) AS total FROM task INNER JOIN project ON task.projectId = project.id "
        "WHERE task.isProcessed = 1 AND task.isDone = 0 AND task.isDeleted = 0 AND task.isArchived = 0",
        "SELECT count(*) AS total FROM task INNER JOIN project ON task.projectId = project.id "
        "WHERE task.isProcessed = 1 AND (task.dueDate < :todaysDate OR "
        "(task.scheduleDate < :todaysDate AND task.dueDate IS NULL)) AND task.isDone = 0 AND task.isDeleted = 0 "
        "AND task.isArchived = 0 AND task.isDelayed = 0"};

    static constexpr Counter CONTEXTS{
        "SELECT count(*) AS total FROM task INNER JOIN context ON task.contextId = context.id "
        "WHERE task.isProcessed = 1 AND task.isDone = 0 AND task.isDeleted = 0 AND task.isArchived = 0",
        "SELECT count(*) AS total FROM task INNER JOIN context ON task.contextId = context.id "
        "WHERE task.isProcessed = 1 AND (task.dueDate < :todaysDate OR "
        "(task.scheduleDate < :todaysDate AND task.dueDate IS NULL)) AND task.isDone = 0 AND task.isDeleted = 0 "
        "AND task.isArchived = 0 AND task.isDelayed = 0"};

    // One count per tag link.
    static constexpr Counter TAGS{
        "SELECT count(*) AS total FROM task INNER JOIN task_tag ON task.id = task_tag.taskId "
        "INNER JOIN tag ON tag.id = task_tag.tagId "
        "WHERE task.isProcessed = 1 AND task.isDone = 0 AND task.isDeleted = 0 AND task.isArchived = 0",
        "SELECT count(*) AS total FROM task INNER JOIN task_tag ON task.id = task_tag.taskId "
        "INNER JOIN tag ON tag.id = task_tag.tagId "
        "WHERE task.isProcessed = 1 AND (task.dueDate < :todaysDate OR "
        "(task.scheduleDate < :todaysDate AND task.dueDate IS NULL)) AND task.isDone = 0 AND task.isDeleted = 0 "
        "AND task.isArchived = 0 AND task.isDelayed = 0"};

    static constexpr Counter REPEATING{
        "SELECT count(*) AS total FROM task WHERE isDeleted = 0 AND isRecurringMaster = 1", nullptr};

    // Matches nothing: the answer of a section without a counter, in queue order.
    static constexpr Counter NONE{"SELECT 0 AS total WHERE 0 = 1", nullptr};

    static constexpr const char* GET_TOTAL = "SELECT count(*) AS total FROM task";

    // Every project some task refers to, whatever the task's flags. Unlike the menu's
    // overdue test, a past schedule date counts even with a later due date.
    static constexpr const char* GET_PROJECT_STATS =
        "SELECT project.id AS id, totals.totalTasks AS totalTasks, totals.totalAlertTasks AS totalAlertTasks "
        "FROM project INNER JOIN (SELECT projectId, "
        "sum(isDone = 0 AND isDeleted = 0 AND isArchived = 0) AS totalTasks, "
        "coalesce(sum(isDone = 0 AND isDeleted = 0 AND isArchived = 0 AND "
        "(dueDate < :todaysDate OR scheduleDate < :todaysDate)), 0) AS totalAlertTasks "
        "FROM task GROUP BY projectId) AS totals ON totals.projectId = project.id ORDER BY project.name";
};

} // namespace tivora::data
