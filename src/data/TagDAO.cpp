/*
 * Builds the tag statements and their parameters and hands them to the SQL service, which answers
 * later through a token. Reads go straight out, while inserts and updates first stamp the caller's
 * object and then pass it to the base store. An update needs the rows of a link count read
 * beforehand, so a caller queries that count first and hands the answer over.
 */
#include "data/TagDAO.h"

#include "platform/date/LocalCalendar.h"

namespace tivora::data {

namespace {

// The totals come from one pass over the links and their tasks, grouped by tag; a task
// linked twice to a tag counts twice. A tag without links reads 0 and 0.
constexpr const char* GET_ALL =
    "SELECT tag.*, coalesce(totals.totalTasks, 0) AS totalTasks, "
    "coalesce(totals.totalAlertTasks, 0) AS totalAlertTasks FROM tag LEFT OUTER JOIN "
    "(SELECT task_tag.tagId AS tagId, count(*) AS totalTasks, "
    "sum(task.dueDate < :todaysDate OR task.scheduleDate < :todaysDate) AS totalAlertTasks "
    "FROM task_tag INNER JOIN task ON task.id = task_tag.taskId "
    "WHERE task.isDone = 0 AND task.isDeleted = 0 AND task.isArchived = 0 GROUP BY task_tag.tagId) AS totals "
    "ON totals.tagId = tag.id ORDER BY tag.name";
constexpr const char* GET_BY_ID = "SELECT * FROM tag WHERE id = :id";
constexpr const char* GET_TASK_COUNT = "SELECT count(*) AS total FROM task_tag WHERE tagId = :id";
// Tests the stored taskCount column, not the links themselves, so it relies on the count updateRow
// last wrote. A row whose lastUsed is NULL never matches.
constexpr const char* GET_TAGS_TO_DELETE = "SELECT * FROM tag WHERE taskCount = 0 AND lastUsed < :oldArchives";

constexpr const char* DELETE_LINKS = "DELETE FROM task_tag WHERE tagId = :id";

} // namespace

TagDAO::TagDAO(SQLService& service) : GroupingStore(service, {.table = "tag"}) {}

// A tag whose open tasks have no dates sums only NULLs in the alert column; the outer coalesce
// turns that into 0.
TagDAO::Token TagDAO::getAll()
{
    return run(GET_ALL, todayParameters());
}

TagDAO::Token TagDAO::getById(const std::optional<std::string>& id)
{
    return run(GET_BY_ID, {{"id", platform::fields::toValue(id)}});
}

platform::async::AsyncToken<Records> TagDAO::getTaskCount(const std::optional<std::string>& id)
{
    auto token = newToken<platform::sql::Row>();
    sqlService.executeWithResponder(GET_TASK_COUNT, {{"id", platform::fields::toValue(id)}},
                                    std::make_shared<AsyncResultHandler<>>(token));
    return token;
}

TagDAO::Token TagDAO::getTagsToDelete()
{
    auto oldArchives = platform::date::addDays(platform::date::now(), -3);
    return run(GET_TAGS_TO_DELETE, {{"oldArchives", platform::date::toMs(oldArchives)}});
}

TagDAO::Token TagDAO::insertRow(model::Tag& item)
{
    // The stamp comes first because the last-used time is copied from the modified time it sets.
    stampInsert(item);
    item.setLastUsed(item.lastModifiedOn());
    return insertStamped(item);
}

TagDAO::Token TagDAO::updateRow(model::Tag& item, const Records& countRows)
{
    stampUpdate(item);
    // Stays 0 when the rows are absent or empty, or when the first row has no total column.
    std::int64_t count = 0;
    if (countRows && !countRows->empty()) {
        const auto& first = countRows->front();
        if (auto total = first.find("total"); total != first.end())
            count = platform::fields::toInteger(total->second);
    }
    item.setTaskCount(static_cast<std::int32_t>(count));
    return updateStamped(item);
}

TagDAO::Token TagDAO::deleteById(const std::optional<std::string>& id)
{
    Token token = newToken();
    auto idValue = platform::fields::toValue(id);
    // Neither outcome is inspected: the token resolves with absent rows even if no tag had this
    // id.
    sqlService.executeTransaction(
        {BatchItem{sql().deleteById, {{"id", idValue}}, ""}, BatchItem{DELETE_LINKS, {{"id", idValue}}, ""}},
        std::make_shared<BatchResponder>([token](const BatchOutcomeList&) { token.resolve(std::nullopt); },
                                         [token](const platform::async::Fault& error) { token.fail(error); }));
    return token;
}

} // namespace tivora::data
