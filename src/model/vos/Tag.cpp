/*
 * Copies a tag, announces a changed name and gives access to its properties by name. Copying runs
 * through the setters, so a name that differs raises NAME_CHANGE; copy construction takes the same
 * path. Two tables bind names to getters and setters: the stored columns, and a wider one built
 * from them, which readProperty searches.
 */
#include "model/vos/Tag.h"

#include "platform/events/Event.h"

namespace tivora::model {

using platform::fields::field;
using platform::fields::FieldTable;

Tag::Tag(const Tag& other) : EventDispatcher(), ISyncable()
{
    copyFrom(other);
}

void Tag::copyFrom(const Tag& other)
{
    setId(other.id_);
    setUserId(other.userId_);
    // A NAME_CHANGE listener runs here, when id and userId are already taken over and the fields
    // below still hold their former values.
    setName(other.name_);
    setTaskCount(other.taskCount_);
    setIsDirty(other.isDirty_);
    setLastUsed(other.lastUsed_);
    setLastModifiedOn(other.lastModifiedOn_);
    setVersion(other.version_);
    setCreatedOn(other.createdOn_);
    setTotalTasks(other.totalTasks_);
    setTotalAlertTasks(other.totalAlertTasks_);
}

void Tag::setName(Text v)
{
    // An equal name stays silent; none and the empty text count as different.
    if (name_ == v)
        return;
    name_ = std::move(v);
    platform::events::Event event(NAME_CHANGE);
    dispatchEvent(event);
}

std::vector<std::string> Tag::getDifferences(const ISyncable& other) const
{
    return differingFields(*this, other, {"name"});
}

std::optional<TypedValue> Tag::readProperty(std::string_view name) const
{
    return readField(fields(), *this, name);
}

const FieldTable<Tag>& Tag::storedFields()
{
    static const FieldTable<Tag> table{
        field("id", &Tag::id, &Tag::setId),
        field("userId", &Tag::userId, &Tag::setUserId),
        field("name", &Tag::name, &Tag::setName),
        field("taskCount", &Tag::taskCount, &Tag::setTaskCount),
        field("isDirty", &Tag::isDirty, &Tag::setIsDirty),
        field("lastUsed", &Tag::lastUsed, &Tag::setLastUsed),
        field("lastModifiedOn", &Tag::lastModifiedOn, &Tag::setLastModifiedOn),
        field("version", &Tag::version, &Tag::setVersion),
        field("createdOn", &Tag::createdOn, &Tag::setCreatedOn),
    };
    return table;
}

const FieldTable<Tag>& Tag::fields()
{
    static const FieldTable<Tag> table = [] {
        // Works on a copy, so the totals appended below stay out of storedFields().
        auto all = storedFields().fields();
        all.push_back(field("totalTasks", &Tag::totalTasks, &Tag::setTotalTasks));
        all.push_back(field("totalAlertTasks", &Tag::totalAlertTasks, &Tag::setTotalAlertTasks));
        return FieldTable<Tag>(std::move(all));
    }();
    return table;
}

} // namespace tivora::model
