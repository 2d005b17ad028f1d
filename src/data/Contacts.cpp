#include "data/Contacts.h"

namespace tivora::data {

namespace {

constexpr const char* GET_ALL = "SELECT * FROM contact ORDER BY name";
constexpr const char* GET_BY_ID = "SELECT * FROM contact WHERE id = :id";

constexpr const char* INSERT =
    "INSERT INTO contact (id, name, email, isDirty, lastModifiedOn, version, createdOn, userId) "
    "VALUES (:id, :name, :email, :isDirty, :lastModifiedOn, :version, :createdOn, :userId)";
constexpr const char* UPDATE = "UPDATE contact SET name = :name, email = :email, isDirty = :isDirty, "
                               "lastModifiedOn = :lastModifiedOn, version = :version WHERE id = :id";
constexpr const char* DELETE_BY_ID = "DELETE FROM contact WHERE id = :id";
constexpr const char* SYNC_INSERT =
    "INSERT OR REPLACE INTO contact (id, name, email, isDirty, lastModifiedOn, version, createdOn, userId) "
    "SELECT :id, :name, :email, :isDirty, :lastModifiedOn, :version, :createdOn, :userId "
    "WHERE NOT EXISTS (SELECT 1 FROM sync_log WHERE entityId = :id AND entityType = 'CONTACT')";

} // namespace

Contacts::Contacts(SQLService& service) : GroupingStore(service, DELETE_BY_ID, SYNC_INSERT)
{
    sqlGetAll = GET_ALL;
}

Contacts::Token Contacts::getById(const std::optional<std::string>& id)
{
    return run(GET_BY_ID, {{"id", platform::fields::toValue(id)}});
}

Contacts::Token Contacts::insertRow(model::Contact& item)
{
    stampInsert(item);
    return run(INSERT, parametersOf(item));
}

Contacts::Token Contacts::updateRow(model::Contact& item)
{
    stampUpdate(item);
    return run(UPDATE, parametersOf(item));
}

} // namespace tivora::data
