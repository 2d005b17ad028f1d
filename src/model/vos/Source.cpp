/*
 * Holds the properties of a task's origin; the setters go through assignAndAnnounce, so a change
 * is announced under its property name. Copying runs through those same setters, and lookup by
 * name uses a table that extends the stored columns by the version.
 */
#include "model/vos/Source.h"

#include "model/vos/PropertyChange.h"

namespace tivora::model {

using platform::fields::field;
using platform::fields::FieldTable;

// The dispatcher base starts fresh instead of being copied, so the new source takes over nothing
// the other's dispatcher holds.
Source::Source(const Source& other) : EventDispatcher(), ISyncable()
{
    copyFrom(other);
}

void Source::copyFrom(const Source& other)
{
    setId(other.id_);
    setName(other.name_);
    setUserId(other.userId_);
}

void Source::setId(Text v)
{
    assignAndAnnounce(*this, "id", id_, std::move(v));
}

void Source::setUserId(Text v)
{
    assignAndAnnounce(*this, "userId", userId_, std::move(v));
}

void Source::setName(Text v)
{
    assignAndAnnounce(*this, "name", name_, std::move(v));
}

void Source::setVersion(Text v)
{
    assignAndAnnounce(*this, "version", version_, std::move(v));
}

std::vector<std::string> Source::getDifferences(const ISyncable& other) const
{
    return differingFields(*this, other, {"name"});
}

std::optional<TypedValue> Source::readProperty(std::string_view name) const
{
    return readField(fields(), *this, name);
}

const FieldTable<Source>& Source::storedFields()
{
    static const FieldTable<Source> table{
        field("id", &Source::id, &Source::setId),
        field("userId", &Source::userId, &Source::setUserId),
        field("name", &Source::name, &Source::setName),
    };
    return table;
}

const FieldTable<Source>& Source::fields()
{
    static const FieldTable<Source> table = [] {
        // A copy of the stored list, so adding the version here leaves storedFields(), and with it
        // the written columns, unchanged.
        auto all = storedFields().fields();
        all.push_back(field("version", &Source::version, &Source::setVersion));
        return FieldTable<Source>(std::move(all));
    }();
    return table;
}

} // namespace tivora::model
