/*
 * Reads and updates user rows, and can move a user to a new id. updateRow() changes the other
 * fields under the present id, while replaceId() rewrites the id in the user row and in each table
 * listed in renames, as one transaction.
 */
#include "data/UserDAO.h"

#include <array>
#include <vector>

namespace tivora::data {

namespace {
// The id appears only in the WHERE, so this statement cannot change it.
constexpr const char* sqlUpdate = "UPDATE user SET email = :email, name = :name, password = :password, "
                                  "isRegistered = :isRegistered, registeredUserId = :registeredUserId WHERE id = :id";

struct Rename
{
    // Names the table's entry in the result of replaceId(), so it must be unique within the list.
    const char* key;
    const char* sql;
};
// The user row first, then every table whose rows carry its id. The change-log tables
// keep theirs: their records carry no user.
constexpr std::array<Rename, 11> renames{{
    {"user", "UPDATE user SET id = :newId WHERE id = :oldId"},
    {"preference", "UPDATE preference SET userId = :newId WHERE userId = :oldId"},
    {"task", "UPDATE task SET userId = :newId WHERE userId = :oldId"},
    {"project", "UPDATE project SET userId = :newId WHERE userId = :oldId"},
    {"context", "UPDATE context SET userId = :newId WHERE userId = :oldId"},
    {"tag", "UPDATE tag SET userId = :newId WHERE userId = :oldId"},
    {"contact", "UPDATE contact SET userId = :newId WHERE userId = :oldId"},
    {"notification", "UPDATE notification SET userId = :newId WHERE userId = :oldId"},
    {"source", "UPDATE source SET userId = :newId WHERE userId = :oldId"},
    {"recurrence", "UPDATE recurrence SET userId = :newId WHERE userId = :oldId"},
    {"recurrence_date", "UPDATE recurrence_date SET userId = :newId WHERE userId = :oldId"},
}};
} // namespace

UserDAO::UserDAO(SQLService& service) : DataAccessObject(service)
{
    sqlGetAll = "SELECT * FROM user;";
}

UserDAO::Token UserDAO::updateRow(const model::User& user)
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlUpdate, parametersOf(user),
                                    std::make_shared<AsyncResultHandler<model::User>>(token));
    return token;
}

UserDAO::KeyedToken UserDAO::replaceId(const model::User& user, const std::string& newId)
{
    KeyedToken token(sqlService.runLoop());
    // The old id is read from the user object, which must still carry it when this is called. All
    // the statements share this one pair of values.
    platform::sql::Parameters params{{"oldId", platform::fields::toValue(user.id())}, {"newId", newId}};
    std::vector<BatchItem> batch;
    batch.reserve(renames.size());
    for (const auto& rename : renames)
        batch.push_back(BatchItem{rename.sql, params, rename.key});
    // Both callbacks hold the token by value, because they may run after this method has returned.
    auto responder = std::make_shared<BatchResponder>(
        [token](const BatchOutcomeList& outcomes) {
            // Each statement leaves its key with no value: the entry shows that the update ran,
            // not how many rows it changed.
            KeyedResult keyed;
            for (const auto& outcome : outcomes)
                keyed.entries.emplace(outcome.id, std::nullopt);
            token.resolve(std::move(keyed));
        },
        [token](const platform::async::Fault& error) { token.fail(error); });
    // One transaction, so a failure part way does not leave some tables under the new id and
    // others under the old one.
    sqlService.executeTransaction(std::move(batch), responder);
    return token;
}

} // namespace tivora::data
