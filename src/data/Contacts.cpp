/*
 * Supplies the contact queries and table settings; the shared base runs them and builds the
 * writes.
 */
#include "data/Contacts.h"

namespace tivora::data {

namespace {

constexpr const char* GET_ALL = "SELECT * FROM contact ORDER BY name";
constexpr const char* GET_BY_ID = "SELECT * FROM contact WHERE id = :id";

} // namespace

Contacts::Contacts(SQLService& service) : GroupingStore(service, {.table = "contact", .pulledWriteReplaces = true})
{
    // Without this text the inherited getAll would answer with a NO_QUERY fault.
    sqlGetAll = GET_ALL;
}

Contacts::Token Contacts::getById(const std::optional<std::string>& id)
{
    return run(GET_BY_ID, {{"id", platform::fields::toValue(id)}});
}

} // namespace tivora::data
