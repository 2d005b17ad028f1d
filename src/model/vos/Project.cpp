/*
 * Keeps the properties of a project, of which only the name announces its changes. Copies go
 * through copyFrom, comparisons look at the name, and access by name goes through two field
 * tables, the larger of which is built from the smaller.
 */
#include "model/vos/Project.h"

#include "platform/events/PropertyChangeEvent.h"

namespace tivora::model {

using platform::fields::field;
using platform::fields::FieldTable;

// The dispatcher base starts fresh, so the copy does not take over the listeners of other.
Project::Project(const Project& other) : EventDispatcher(), ISyncable()
{
    copyFrom(other);
}

void Project::copyFrom(const Project& other)
{
    setId(other.id_);
    // The one call here that can announce. It runs after the id is set but before the rest, and
    // when the names are equal, new totals arrive without an event.
    setName(other.name_);
    setIsDirty(other.isDirty_);
    setLastModifiedOn(other.lastModifiedOn_);
    setVersion(other.version_);
    setTotalTasks(other.totalTasks_);
    setTotalAlertTasks(other.totalAlertTasks_);
    setUserId(other.userId_);
}

void Project::setName(Text v)
{
    if (name_ == v)
        return;
    // The name is stored before the event goes out, so listeners that ask for it get the new one.
    name_ = std::move(v);
    platform::events::PropertyChangeEvent event;
    dispatchEvent(event);
}

std::vector<std::string> Project::getDifferences(const ISyncable& other) const
{
    return differingFields(*this, other, {"name"});
}

std::optional<TypedValue> Project::readProperty(std::string_view name) const
{
    return readField(fields(), *this, name);
}

const FieldTable<Project>& Project::storedFields()
{
    static const FieldTable<Project> table{
        field("id", &Project::id, &Project::setId),
        field("userId", &Project::userId, &Project::setUserId),
        field("createdOn", &Project::createdOn, &Project::setCreatedOn),
        field("name", &Project::name, &Project::setName),
        field("isDirty", &Project::isDirty, &Project::setIsDirty),
        field("lastModifiedOn", &Project::lastModifiedOn, &Project::setLastModifiedOn),
        field("version", &Project::version, &Project::setVersion),
    };
    return table;
}

const FieldTable<Project>& Project::fields()
{
    static const FieldTable<Project> table = [] {
        // A copy of the stored rows, so the totals are added to this table alone.
        auto all = storedFields().fields();
        all.push_back(field("totalTasks", &Project::totalTasks, &Project::setTotalTasks));
        all.push_back(field("totalAlertTasks", &Project::totalAlertTasks, &Project::setTotalAlertTasks));
        return FieldTable<Project>(std::move(all));
    }();
    return table;
}

} // namespace tivora::model
