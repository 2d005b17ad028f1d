/*
 * Keeps the properties of a context and tells listeners about each one that changes. The setters
 * hand their work to assignAndAnnounce, which returns early on an equal value and otherwise stores
 * the new one before it dispatches the event. Copying runs through the same setters, and the two
 * field tables name them too, so a row filled by name takes the same path as a direct call.
 */
#include "model/vos/Context.h"

#include "model/vos/PropertyChange.h"

namespace tivora::model {

using platform::fields::field;
using platform::fields::FieldTable;

// The dispatcher base is built fresh, not copied, so listeners registered on other stay with
// other.
Context::Context(const Context& other) : EventDispatcher(), ISyncable()
{
    copyFrom(other);
}

void Context::copyFrom(const Context& other)
{
    // Each setter dispatches before the next one runs, so a listener on "id" still reads the old
    // name and version.
    setId(other.id_);
    setName(other.name_);
    setIsDirty(other.isDirty_);
    setLastModifiedOn(other.lastModifiedOn_);
    setVersion(other.version_);
    setUserId(other.userId_);
}

void Context::setId(Text v)
{
    assignAndAnnounce(*this, "id", id_, std::move(v));
}

void Context::setUserId(Text v)
{
    assignAndAnnounce(*this, "userId", userId_, std::move(v));
}

void Context::setName(Text v)
{
    assignAndAnnounce(*this, "name", name_, std::move(v));
}

void Context::setLastModifiedOn(Date v)
{
    assignAndAnnounce(*this, "lastModifiedOn", lastModifiedOn_, v);
}

void Context::setVersion(Text v)
{
    assignAndAnnounce(*this, "version", version_, std::move(v));
}

void Context::setIsDirty(bool v)
{
    assignAndAnnounce(*this, "isDirty", isDirty_, v);
}

void Context::setCreatedOn(Date v)
{
    assignAndAnnounce(*this, "createdOn", createdOn_, v);
}

void Context::setTotalTasks(std::optional<double> v)
{
    assignAndAnnounce(*this, "totalTasks", totalTasks_, v);
}

void Context::setTotalAlertTasks(std::optional<double> v)
{
    assignAndAnnounce(*this, "totalAlertTasks", totalAlertTasks_, v);
}

std::vector<std::string> Context::getDifferences(const ISyncable& other) const
{
    // Compares through fields(), so every name listed here must be in that table.
    return differingFields(*this, other, {"name"});
}

std::optional<TypedValue> Context::readProperty(std::string_view name) const
{
    return readField(fields(), *this, name);
}

const FieldTable<Context>& Context::storedFields()
{
    static const FieldTable<Context> table{
        field("id", &Context::id, &Context::setId),
        field("userId", &Context::userId, &Context::setUserId),
        field("name", &Context::name, &Context::setName),
        field("lastModifiedOn", &Context::lastModifiedOn, &Context::setLastModifiedOn),
        field("version", &Context::version, &Context::setVersion),
        field("isDirty", &Context::isDirty, &Context::setIsDirty),
        field("createdOn", &Context::createdOn, &Context::setCreatedOn),
    };
    return table;
}

const FieldTable<Context>& Context::fields()
{
    static const FieldTable<Context> table = [] {
        // Works on a copy of the stored rows, so the totals added below never reach
        // storedFields().
        auto all = storedFields().fields();
        all.push_back(field("totalTasks", &Context::totalTasks, &Context::setTotalTasks));
        all.push_back(field("totalAlertTasks", &Context::totalAlertTasks, &Context::setTotalAlertTasks));
        return FieldTable<Context>(std::move(all));
    }();
    return table;
}

} // namespace tivora::model
