/*
 * Reads and writes the rows of the source table through the SQL service. The single-row methods
 * create a token, queue one statement with a handler that will answer the token, and return before
 * the database has run it. The sync methods for lists call a single-row method for an item and
 * leave it to eachItem to join the tokens into one. Rows from a pull are written by a statement
 * that checks the change log itself, so no separate read is needed beforehand.
 */
#include "data/SourceDAO.h"

#include "data/GuardedWriteResultHandler.h"

namespace tivora::data {

namespace {
using model::Source;

constexpr const char* sqlById = "SELECT * FROM source WHERE id = :id";
constexpr const char* sqlInsert = "INSERT INTO source (id, name, userId) VALUES (:id, :name, :userId)";
// Only the name is written, so a different userId on the object does not reach the stored row.
constexpr const char* sqlUpdate = "UPDATE source SET name = :name WHERE id = :id";
// An id that is not stored deletes no row, which SQL does not treat as an error, so deleting twice
// is harmless.
constexpr const char* sqlDelete = "DELETE FROM source WHERE id = :id";
// Check and write in one statement: a change logged after the pull was queued still
// holds the write back.
constexpr const char* sqlSyncInsert =
    "INSERT OR REPLACE INTO source (id, name, userId) SELECT :id, :name, :userId "
    "WHERE NOT EXISTS (SELECT 1 FROM sync_log WHERE entityId = :id AND entityType = 'SOURCE')";
} // namespace

SourceDAO::SourceDAO(SQLService& service) : DataAccessObject(service)
{
    // Supplies the statement text for the inherited getAll. It names no collation, so the order
    // follows the one declared for the column.
    sqlGetAll = "SELECT * FROM source ORDER BY name";
}

SourceDAO::Token SourceDAO::getById(const std::string& id)
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlById, {{"id", id}}, std::make_shared<AsyncResultHandler<Source>>(token));
    return token;
}

SourceDAO::Token SourceDAO::insertRow(Source& source)
{
    // The id must be set before parametersOf reads the object, and it replaces any id the object
    // had. The caller can use source.id() as soon as this returns, though the row may not be
    // stored yet; a failed insert leaves the new id on the object.
    source.setId(platform::ids::newId());
    Token token = newToken();
    sqlService.executeWithResponder(sqlInsert, parametersOf(source),
                                    std::make_shared<AsyncResultHandler<Source>>(token));
    return token;
}

SourceDAO::Token SourceDAO::updateRow(const Source& source)
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlUpdate, parametersOf(source),
                                    std::make_shared<AsyncResultHandler<Source>>(token));
    return token;
}

SourceDAO::Token SourceDAO::deleteRow(const Source& source)
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlDelete, {{"id", platform::fields::toValue(source.id())}},
                                    std::make_shared<AsyncResultHandler<Source>>(token));
    return token;
}

SourceDAO::Token SourceDAO::deleteById(const std::string& id)
{
    Token token = newToken();
    sqlService.executeWithResponder(sqlDelete, {{"id", id}}, std::make_shared<AsyncResultHandler<Source>>(token));
    return token;
}

SourceDAO::Token SourceDAO::singleSyncInsert(const Source& source)
{
    Token token = newToken();
    // With a sync_log row of entityId 'a' and entityType 'SOURCE', writing source 'a' selects no
    // row, so nothing is inserted and the statement still succeeds. The plain AsyncResultHandler
    // used elsewhere is replaced here so that the token can tell this case from a completed write.
    sqlService.executeWithResponder(sqlSyncInsert, parametersOf(source),
                                    std::make_shared<GuardedWriteResultHandler<Source>>(token));
    return token;
}

SourceDAO::Token SourceDAO::syncOverwrite(const std::vector<std::shared_ptr<Source>>& sources)
{
    // The pointers are dereferenced without a check, so the list must not contain null.
    return eachItem<Source>(sources,
                            [this](const std::shared_ptr<Source>& source) { return singleSyncInsert(*source); });
}

SourceDAO::Token SourceDAO::syncDelete(const std::vector<std::string>& ids)
{
    return eachItem<Source>(ids, [this](const std::string& id) { return deleteById(id); });
}

} // namespace tivora::data
