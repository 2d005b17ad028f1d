/*
 * Applies pulled changes to the rules and dates of repeating tasks. Each pulled row is written by
 * a statement that checks the change log itself, while deletions run without that check. The list
 * methods pass every item to the matching single method and combine the answers into one token.
 */
#include "data/RecurrenceDAO.h"

#include "data/GuardedWriteResultHandler.h"

namespace tivora::data {

namespace {
using model::Recurrence;
using model::RecurrenceDate;

// Names the rule table only; occurrence dates are deleted by their own ids.
constexpr const char* sqlDelete = "DELETE FROM recurrence WHERE taskId = :taskId";
constexpr const char* sqlDeleteDate = "DELETE FROM recurrence_date WHERE id = :id";
// Guards and writes are one statement each, so a change logged after the pull was
// queued still holds the write back.
constexpr const char* sqlSyncInsert =
    "INSERT OR REPLACE INTO recurrence (taskId, type, frequency, interval, startOn, endOn, endOnCount, "
    "startOnCompletion, daysOfWeek, daysOfMonth, daysOfYear, weeksOfYear, monthsOfYear, positions, nextSchedule, "
    "maxDateAdded, currentCount, lastModifiedOn, version, userId) "
    "SELECT :taskId, :type, :frequency, :interval, :startOn, :endOn, :endOnCount, :startOnCompletion, :daysOfWeek, "
    ":daysOfMonth, :daysOfYear, :weeksOfYear, :monthsOfYear, :positions, :nextSchedule, :maxDateAdded, "
    ":currentCount, :lastModifiedOn, :version, :userId "
    "WHERE NOT EXISTS (SELECT 1 FROM sync_log WHERE entityId = :taskId AND entityType = 'RECURRENCE')";
// OR REPLACE overrides the table key's ignore rule: the pulled date takes the place of
// a stored one of the same task, day and user, with the pulled id.
constexpr const char* sqlSyncDateInsert =
    "INSERT OR REPLACE INTO recurrence_date (id, taskId, occurrenceDate, userId) "
    "SELECT :id, :taskId, :occurrenceDate, :userId "
    "WHERE NOT EXISTS (SELECT 1 FROM sync_log WHERE entityId = :id AND entityType = 'RECURRENCE_DATE')";
} // namespace

RecurrenceDAO::RecurrenceDAO(SQLService& service) : DataAccessObject(service) {}

// A logged local change does not hold this back. Deleting a rule that is not stored still counts
// as success in SQL.
RecurrenceDAO::Token RecurrenceDAO::deleteById(const std::string& taskId)
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlDelete, {{"taskId", taskId}},
                                    std::make_shared<AsyncResultHandler<Recurrence>>(token));
    return token;
}

// The token is typed by the rule class, as for every method here, although the row is a date.
RecurrenceDAO::Token RecurrenceDAO::deleteDateById(const std::string& id)
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlDeleteDate, {{"id", id}},
                                    std::make_shared<AsyncResultHandler<Recurrence>>(token));
    return token;
}

RecurrenceDAO::Token RecurrenceDAO::singleSyncInsert(const Recurrence& rule)
{
    Token token = newToken();
    // A held-back INSERT writes no row yet still succeeds in SQL, so the guarded handler is needed
    // to tell the two apart. If the log has a 'RECURRENCE' entry for task "t1", the SELECT yields
    // nothing and the stored rule of "t1" stays; an entry of another type does not block it.
    sqlService.executeWithResponder(sqlSyncInsert, parametersOf(rule),
                                    std::make_shared<GuardedWriteResultHandler<Recurrence>>(token));
    return token;
}

// The guard looks for the id of the date, not of its task, so a logged change of the rule does not
// hold its dates back.
RecurrenceDAO::Token RecurrenceDAO::singleSyncDateInsert(const RecurrenceDate& date)
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlSyncDateInsert, parametersOf(date),
                                    std::make_shared<GuardedWriteResultHandler<Recurrence>>(token));
    return token;
}

RecurrenceDAO::Token RecurrenceDAO::syncOverwrite(const std::vector<std::shared_ptr<Recurrence>>& rules)
{
    // The pointers must not be null. Because the answer is that of the last rule, an earlier one
    // that was held back does not show in it.
    return eachItem<Recurrence>(rules,
                                [this](const std::shared_ptr<Recurrence>& rule) { return singleSyncInsert(*rule); });
}

RecurrenceDAO::Token RecurrenceDAO::syncDateOverwrite(const std::vector<std::shared_ptr<RecurrenceDate>>& dates)
{
    // The template argument names the row type of the answer, not that of the items.
    return eachItem<Recurrence>(
        dates, [this](const std::shared_ptr<RecurrenceDate>& date) { return singleSyncDateInsert(*date); });
}

RecurrenceDAO::Token RecurrenceDAO::syncDelete(const std::vector<std::string>& taskIds)
{
    return eachItem<Recurrence>(taskIds, [this](const std::string& taskId) { return deleteById(taskId); });
}

// These are ids of dates, whereas syncDelete takes ids of tasks; both are plain strings, so the
// compiler cannot catch a mix-up.
RecurrenceDAO::Token RecurrenceDAO::syncDateDelete(const std::vector<std::string>& ids)
{
    return eachItem<Recurrence>(ids, [this](const std::string& id) { return deleteDateById(id); });
}

} // namespace tivora::data
