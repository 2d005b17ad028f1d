/*
 * Describes the change log record as a table of named fields, so that generic code can read and
 * write it without knowing the struct. Each entry pairs a name with a reader and a writer that
 * convert through a generic value.
 */
#include "model/vos/ChangeLog.h"

namespace tivora::model {

namespace {
namespace pf = platform::fields;

// A field read and written straight through a public member of the record.
template <typename V> pf::Field<ChangeLog> member(std::string name, V ChangeLog::*m)
{
    return pf::Field<ChangeLog>{
        std::move(name), pf::detail::fieldTypeOf<V>(),
        [m](const ChangeLog& record) { return pf::detail::asValue(record.*m); },
        [m](ChangeLog& record, const pf::Value& v) { record.*m = pf::detail::fromValue<V>(v); }};
}
} // namespace

const platform::fields::FieldTable<ChangeLog>& ChangeLog::fields()
{
    // Built once, on the first call, and shared afterwards. A member missing here is invisible to
    // storage, since storedFields returns this same table.
    static const platform::fields::FieldTable<ChangeLog> table{
        member("id", &ChangeLog::id),
        member("entityType", &ChangeLog::entityType),
        member("entityId", &ChangeLog::entityId),
        member("field", &ChangeLog::field),
        member("modifiedOn", &ChangeLog::modifiedOn),
        member("action", &ChangeLog::action),
        member("value", &ChangeLog::value),
        member("isBackup", &ChangeLog::isBackup),
        member("userId", &ChangeLog::userId),
        member("version", &ChangeLog::version),
    };
    return table;
}

} // namespace tivora::model
