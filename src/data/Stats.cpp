#include "data/Stats.h"

#include <array>
#include <string_view>

#include "data/AsyncResultHandler.h"
#include "data/MultipleResultHandler.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"
#include "ui/model/FutureDate.h"

namespace tivora::data {

namespace {

using model::NavigationSection;

// The statements of one counter; `alert` is null for counters without an alert subset.
// Every text is fixed: the section picks one, nothing is formatted into it. Dates are
// day values compared with today's day value (or the chosen day's), :todaysDate.
struct Counter
{
    const char* normal;
    const char* alert;
};

// open: isDone = 0 AND isDeleted = 0 AND isArchived = 0
// overdue: dueDate < today OR (scheduleDate < today AND dueDate IS NULL)
constexpr Counter TODAY{
    "SELECT count(*) AS total FROM task WHERE (isToday = 1 OR dueDate <= :todaysDate OR "
    "(scheduleDate <= :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
    "AND isDelayed = 0 AND isRecurringMaster = 0",
    "SELECT count(*) AS total FROM task WHERE (dueDate < :todaysDate OR "
    "(scheduleDate < :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
    "AND isDelayed = 0 AND isRecurringMaster = 0"};

constexpr Counter NEXT{
    "SELECT count(*) AS total FROM task WHERE isProcessed = 1 AND (scheduleDate IS NULL OR "
    "(scheduleDate <= :todaysDate AND dueDate >= :todaysDate)) AND assignedToId IS NULL AND isToday = 0 AND "
    "(dueDate > :todaysDate OR dueDate IS NULL) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
    "AND isDelayed = 0 AND isRecurringMaster = 0",
    nullptr};

// Delayed tasks wait too.
constexpr Counter WAITING{
    "SELECT count(*) AS total FROM task WHERE assignedToId IS NOT NULL AND isDone = 0 AND isDeleted = 0 "
    "AND isArchived = 0 AND isRecurringMaster = 0",
    "SELECT count(*) AS total FROM task WHERE assignedToId IS NOT NULL AND (dueDate < :todaysDate OR "
    "(scheduleDate < :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
    "AND isRecurringMaster = 0"};

// The whole strip: a master stands for its occurrences.
constexpr Counter FUTURE_TOTALS{
    "SELECT count(*) AS total FROM task WHERE (dueDate IS NOT NULL OR scheduleDate IS NOT NULL OR isToday = 1 "
    "OR isRecurringMaster = 1) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 AND isDelayed = 0",
    "SELECT count(*) AS total FROM task WHERE (dueDate < :todaysDate OR "
    "(scheduleDate < :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
    "AND isDelayed = 0"};

constexpr Counter FUTURE_PAST{
    "SELECT count(*) AS total FROM task WHERE (dueDate < :todaysDate OR "
    "(scheduleDate < :todaysDate AND dueDate IS NULL)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
    "AND isDelayed = 0",
    nullptr};

constexpr Counter FUTURE_TODAY{
    "SELECT count(*) AS total FROM task WHERE (dueDate = :todaysDate OR "
    "(scheduleDate = :todaysDate AND dueDate IS NULL) OR "
    "(isToday = 1 AND (dueDate > :todaysDate OR dueDate IS NULL))) AND isDone = 0 AND isDeleted = 0 "
    "AND isArchived = 0 AND isDelayed = 0",
    nullptr};

// :todaysDate carries the chosen day. Each task counts once, however many of its
// occurrence dates fall on the day.
constexpr Counter FUTURE_DAY{
    "SELECT count(*) AS total FROM task WHERE (dueDate = :todaysDate OR scheduleDate = :todaysDate OR "
    "EXISTS (SELECT 1 FROM recurrence_date WHERE recurrence_date.taskId = task.id AND "
    "recurrence_date.occurrenceDate = :todaysDate)) AND isDone = 0 AND isDeleted = 0 AND isArchived = 0 "
    "AND isDelayed = 0",
    nullptr};

// LIKE ignores the case of ASCII letters.
constexpr Counter NOTIFICATIONS{"SELECT count(*) AS total FROM notification WHERE isRead = 0",
                                "SELECT count(*) AS total FROM notification WHERE type LIKE 'ERROR%' AND isRead = 0"};

constexpr Counter INBOX{"SELECT count(*) AS total FROM task WHERE isProcessed = 0 AND isDone = 0 AND isDeleted = 0 "
                        "AND isArchived = 0 AND isRecurringMaster = 0",
                        nullptr};

constexpr Counter BACKBURNER{
    "SELECT count(*) AS total FROM task WHERE isDelayed = 1 AND isDone = 0 AND isDeleted = 0 AND isArchived = 0",
    nullptr};

// Tasks of existing groupings only; delayed tasks count in the normal number, not
// in the alert one.
constexpr Counter PROJECTS{
    "SELECT count(*) AS total FROM task INNER JOIN project ON task.projectId = project.id "
    "WHERE task.isProcessed = 1 AND task.isDone = 0 AND task.isDeleted = 0 AND task.isArchived = 0",
    "SELECT count(*) AS total FROM task INNER JOIN project ON task.projectId = project.id "
    "WHERE task.isProcessed = 1 AND (task.dueDate < :todaysDate OR "
    "(task.scheduleDate < :todaysDate AND task.dueDate IS NULL)) AND task.isDone = 0 AND task.isDeleted = 0 "
    "AND task.isArchived = 0 AND task.isDelayed = 0"};

constexpr Counter CONTEXTS{
    "SELECT count(*) AS total FROM task INNER JOIN context ON task.contextId = context.id "
    "WHERE task.isProcessed = 1 AND task.isDone = 0 AND task.isDeleted = 0 AND task.isArchived = 0",
    "SELECT count(*) AS total FROM task INNER JOIN context ON task.contextId = context.id "
    "WHERE task.isProcessed = 1 AND (task.dueDate < :todaysDate OR "
    "(task.scheduleDate < :todaysDate AND task.dueDate IS NULL)) AND task.isDone = 0 AND task.isDeleted = 0 "
    "AND task.isArchived = 0 AND task.isDelayed = 0"};

// One count per tag link.
constexpr Counter TAGS{
    "SELECT count(*) AS total FROM task INNER JOIN task_tag ON task.id = task_tag.taskId "
    "INNER JOIN tag ON tag.id = task_tag.tagId "
    "WHERE task.isProcessed = 1 AND task.isDone = 0 AND task.isDeleted = 0 AND task.isArchived = 0",
    "SELECT count(*) AS total FROM task INNER JOIN task_tag ON task.id = task_tag.taskId "
    "INNER JOIN tag ON tag.id = task_tag.tagId "
    "WHERE task.isProcessed = 1 AND (task.dueDate < :todaysDate OR "
    "(task.scheduleDate < :todaysDate AND task.dueDate IS NULL)) AND task.isDone = 0 AND task.isDeleted = 0 "
    "AND task.isArchived = 0 AND task.isDelayed = 0"};

constexpr Counter REPEATING{"SELECT count(*) AS total FROM task WHERE isDeleted = 0 AND isRecurringMaster = 1",
                            nullptr};

// Matches nothing: the answer of a section without a counter, in queue order.
constexpr Counter NONE{"SELECT 0 AS total WHERE 0 = 1", nullptr};

struct SectionCounter
{
    const char* sectionId;
    const Counter* counter;
};

// "future" is not here: its counter depends on the chosen day.
constexpr std::array<SectionCounter, 10> SECTION_COUNTERS{{
    {NavigationSection::TODAY, &TODAY},
    {NavigationSection::NEXT, &NEXT},
    {NavigationSection::WAITING, &WAITING},
    {NavigationSection::NOTIFICATIONS, &NOTIFICATIONS},
    {NavigationSection::INBOX, &INBOX},
    {NavigationSection::BACKBURNER, &BACKBURNER},
    {NavigationSection::PROJECTS, &PROJECTS},
    {NavigationSection::CONTEXTS, &CONTEXTS},
    {NavigationSection::TAGS, &TAGS},
    {NavigationSection::REPEATING, &REPEATING},
}};

constexpr const char* GET_TOTAL = "SELECT count(*) AS total FROM task";

// Every project some task refers to, whatever the task's flags. Unlike the menu's
// overdue test, a past schedule date counts even with a later due date.
constexpr const char* GET_PROJECT_STATS =
    "SELECT project.id AS id, totals.totalTasks AS totalTasks, totals.totalAlertTasks AS totalAlertTasks "
    "FROM project INNER JOIN (SELECT projectId, "
    "sum(isDone = 0 AND isDeleted = 0 AND isArchived = 0) AS totalTasks, "
    "coalesce(sum(isDone = 0 AND isDeleted = 0 AND isArchived = 0 AND "
    "(dueDate < :todaysDate OR scheduleDate < :todaysDate)), 0) AS totalAlertTasks "
    "FROM task GROUP BY projectId) AS totals ON totals.projectId = project.id ORDER BY project.name";

struct Choice
{
    const Counter* counter;
    platform::date::TimePoint day;
};

Choice chooseFuture(const ui::Section& section, platform::date::TimePoint today)
{
    if (!section.hasItem())
        return {&FUTURE_TOTALS, today};
    const auto text = section.itemText();
    if (text == ui::FutureDate::PAST)
        return {&FUTURE_PAST, today};
    if (text == ui::FutureDate::TODAY)
        return {&FUTURE_TODAY, today};
    if (auto day = section.futureDate())
        return {&FUTURE_DAY, platform::date::dayValue(day->date())};
    return {&NONE, today};
}

Choice choose(const ui::Section& section, platform::date::TimePoint today)
{
    const std::string_view id = section.id() ? std::string_view(*section.id()) : std::string_view();
    if (id == NavigationSection::FUTURE)
        return chooseFuture(section, today);
    for (const auto& entry : SECTION_COUNTERS)
        if (id == entry.sectionId)
            return {entry.counter, today};
    return {&NONE, today};
}

// Only the statements that compare dates are given the day.
platform::sql::Parameters parametersFor(std::string_view sql, platform::date::TimePoint day)
{
    if (sql.find(":todaysDate") == std::string_view::npos)
        return {};
    return {{"todaysDate", platform::date::toMs(day)}};
}

} // namespace

Stats::Stats(SQLService& service) : sqlService(service) {}

Stats::TotalsToken Stats::getTotalsBySection(const ui::Section& section)
{
    TotalsToken token(sqlService.runLoop());
    auto sequence = std::make_shared<MultipleResultHandler>(token, sqlService, true);
    const Choice choice = choose(section, platform::date::todayDayValue());
    sequence->addStatement("normal", choice.counter->normal, parametersFor(choice.counter->normal, choice.day));
    if (choice.counter->alert)
        sequence->addStatement("alert", choice.counter->alert, parametersFor(choice.counter->alert, choice.day));
    sequence->start();
    return token;
}

Stats::Token Stats::getTotal()
{
    Token token(sqlService.runLoop());
    sqlService.executeWithResponder(GET_TOTAL, {}, std::make_shared<AsyncResultHandler<>>(token));
    return token;
}

Stats::Token Stats::getProjectStats()
{
    Token token(sqlService.runLoop());
    sqlService.executeWithResponder(GET_PROJECT_STATS,
                                    {{"todaysDate", platform::date::toMs(platform::date::todayDayValue())}},
                                    std::make_shared<AsyncResultHandler<>>(token));
    return token;
}

} // namespace tivora::data
