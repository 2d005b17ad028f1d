/*
 * Writes the entries of the activity list through the SQL service. A local insert first reads the
 * newest row and then either adds the new entry or moves the time of the newest one forward.
 * Updates and deletes by id report to the store's own handlers, while the other writes answer
 * through a token given to the caller. Pulled entries take a separate path that leaves stored rows
 * alone.
 */
#include "data/Notifications.h"

#include "data/ConditionalFunctionResultHandler.h"
#include "data/GuardedWriteResultHandler.h"

namespace tivora::data {

namespace {
using model::Notification;
using platform::fields::toOptionalText;
using platform::sql::Parameters;

// Ties on the time go to the entry written last, so "the newest" is always one row.
constexpr const char* sqlNewest = "SELECT * FROM notification ORDER BY createdOn DESC, rowid DESC LIMIT 1";
// The placeholders are filled by parametersOf, which keys each value by its field name, so a field
// renamed in the model must be renamed here too.
constexpr const char* sqlInsert =
    "INSERT INTO notification (id, title, description, createdOn, type, isRead, relatedObjectId, relatedObjectType, "
    "userId) VALUES (:id, :title, :description, :createdOn, :type, :isRead, :relatedObjectId, :relatedObjectType, "
    ":userId)";
// The related object and the user of a stored entry are left as they were.
constexpr const char* sqlUpdate = "UPDATE notification SET title = :title, description = :description, "
                                  "createdOn = :createdOn, type = :type, isRead = :isRead WHERE id = :id";
constexpr const char* sqlDelete = "DELETE FROM notification WHERE id = :id";
// Only rows holding 0 are touched; a NULL in isRead does not match.
constexpr const char* sqlMarkRead = "UPDATE notification SET isRead = 1 WHERE isRead = 0";
// The guard is the table itself: a pulled entry never replaces a stored one.
constexpr const char* sqlSyncInsert =
    "INSERT INTO notification (id, title, description, createdOn, type, isRead, relatedObjectId, relatedObjectType, "
    "userId) SELECT :id, :title, :description, :createdOn, :type, :isRead, :relatedObjectId, :relatedObjectType, "
    ":userId WHERE NOT EXISTS (SELECT 1 FROM notification WHERE id = :id)";

std::optional<std::string> textOf(const Parameters& params, const char* name)
{
    // A name that `params` lacks reads as nullopt instead of throwing.
    auto found = params.find(name);
    return found == params.end() ? std::nullopt : toOptionalText(found->second);
}

// Whether `newest` is an error entry that the entry of `params` repeats. Title and
// description take no part, so a repeated error keeps its first text.
bool repeats(const Notification& newest, const Parameters& params)
{
    // "ERROR" may stand anywhere in the type, in capitals. With a newest type of "SYNC_ERROR", an
    // incoming "SYNC_ERROR" for the same related object is a repeat; another type or another
    // object is not.
    const auto& type = newest.type();
    return type && type->find("ERROR") != std::string::npos && type == textOf(params, "type") &&
           newest.relatedObjectId() == textOf(params, "relatedObjectId") &&
           newest.relatedObjectType() == textOf(params, "relatedObjectType");
}
} // namespace

Notifications::Notifications(SQLService& service) : DataAccessObject(service)
{
    // An inherited member cannot be set in the initializer list, hence the assignment in the body.
    sqlGetAll = "SELECT * FROM notification ORDER BY createdOn DESC";
}

Notifications::Token Notifications::insertRow(Notification& notification)
{
    // Both stamps must precede parametersOf below, which copies the values. After a refresh no row
    // carries this id.
    notification.setId(platform::ids::newId());
    notification.setCreatedOn(platform::date::now());
    Token token = newToken();
    // The refresh is queued before the token answers, so whatever its receivers queue
    // (a reload of the list) sees the new time.
    auto refreshOrInsert = [this](const Rows<Notification>& newest, const Parameters& params, const Parameters&) {
        // True lets the insert run: the table is empty or the newest entry is something else.
        if (!newest || newest->empty() || !repeats(*newest->front(), params))
            return true;
        Notification& entry = *newest->front();
        entry.setCreatedOn(platform::date::now());
        // The other columns are written back with the values just read. The outcome goes to the
        // store's handlers, not to this token.
        updateRow(entry);
        return false;
    };
    auto handler = std::make_shared<ConditionalFunctionResultHandler<Notification, Notification>>(
        token, sqlService, sqlNewest, Parameters{}, refreshOrInsert, sqlInsert, parametersOf(notification));
    handler->execute();
    return token;
}

void Notifications::updateRow(const Notification& notification)
{
    // The callbacks hold a bare `this`, so the store must outlive the queued statement.
    sqlService.execute(
        sqlUpdate, parametersOf(notification),
        [this](const platform::sql::StatementResult& result) { sqlResultHandler(result); },
        [this](const platform::async::Fault& error) { sqlErrorHandler(error); });
}

void Notifications::deleteRow(const Notification& notification)
{
    sqlService.execute(
        sqlDelete, {{"id", platform::fields::toValue(notification.id())}},
        [this](const platform::sql::StatementResult& result) { sqlResultHandler(result); },
        [this](const platform::async::Fault& error) { sqlErrorHandler(error); });
}

// There is no filter on the user, so one statement marks the entries of all users.
Notifications::Token Notifications::markRead()
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlMarkRead, {}, std::make_shared<AsyncResultHandler<Notification>>(token));
    return token;
}

Notifications::Token Notifications::singleSyncInsert(const Notification& notification)
{
    // Unlike insertRow, this keeps the id and time the entry came with.
    Token token = newToken();
    sqlService.executeWithResponder(sqlSyncInsert, parametersOf(notification),
                                    std::make_shared<GuardedWriteResultHandler<Notification>>(token));
    return token;
}

Notifications::Token Notifications::syncOverwrite(const std::vector<std::shared_ptr<Notification>>& notifications)
{
    // Each pointer is dereferenced, so the list must hold no null. Passing the same list again
    // leaves the rows already stored as they are.
    return eachItem<Notification>(notifications, [this](const std::shared_ptr<Notification>& notification) {
        return singleSyncInsert(*notification);
    });
}

} // namespace tivora::data
