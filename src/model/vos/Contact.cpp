/*
 * Implements a contact whose changes can be observed and compared. Copying, and writing through
 * the field table, both go through the setters, which hand the property name, the member and the
 * new value to assignAndAnnounce. Reading by name goes through the same table.
 */
#include "model/vos/Contact.h"

#include "model/vos/PropertyChange.h"

namespace tivora::model {

using platform::fields::field;
using platform::fields::FieldTable;

// The dispatcher base starts fresh, so listeners of the other contact are not taken over.
Contact::Contact(const Contact& other) : EventDispatcher(), ISyncable()
{
    copyFrom(other);
}

void Contact::copyFrom(const Contact& other)
{
    // Each setter announces on its own, so a listener called midway sees a contact that is only
    // partly updated: at the "name" change, the e-mail address is still the old one.
    setUserId(other.userId_);
    setCreatedOn(other.createdOn_);
    setId(other.id_);
    setName(other.name_);
    setEmail(other.email_);
    setIsDirty(other.isDirty_);
    setLastModifiedOn(other.lastModifiedOn_);
    setVersion(other.version_);
}

std::string Contact::toString() const
{
    return id_.value_or("") + ": " + name_.value_or("");
}

void Contact::setUserId(Text v)
{
    // The text must equal the field's name in fields(), so that listeners can look the property
    // up.
    assignAndAnnounce(*this, "userId", userId_, std::move(v));
}

void Contact::setCreatedOn(Date v)
{
    assignAndAnnounce(*this, "createdOn", createdOn_, v);
}

void Contact::setId(Text v)
{
    assignAndAnnounce(*this, "id", id_, std::move(v));
}

void Contact::setName(Text v)
{
    assignAndAnnounce(*this, "name", name_, std::move(v));
}

void Contact::setEmail(Text v)
{
    assignAndAnnounce(*this, "email", email_, std::move(v));
}

void Contact::setIsDirty(bool v)
{
    assignAndAnnounce(*this, "isDirty", isDirty_, v);
}

void Contact::setLastModifiedOn(Date v)
{
    assignAndAnnounce(*this, "lastModifiedOn", lastModifiedOn_, v);
}

void Contact::setVersion(Text v)
{
    assignAndAnnounce(*this, "version", version_, std::move(v));
}

std::vector<std::string> Contact::getDifferences(const ISyncable& other) const
{
    // Contacts that differ only in version, dates or isDirty yield no differences.
    return differingFields(*this, other, {"name", "email"});
}

std::optional<TypedValue> Contact::readProperty(std::string_view name) const
{
    return readField(fields(), *this, name);
}

const FieldTable<Contact>& Contact::fields()
{
    // Entries use getter and setter instead of the bare member, so a write through the table is
    // announced too.
    static const FieldTable<Contact> table{
        field("userId", &Contact::userId, &Contact::setUserId),
        field("createdOn", &Contact::createdOn, &Contact::setCreatedOn),
        field("id", &Contact::id, &Contact::setId),
        field("name", &Contact::name, &Contact::setName),
        field("email", &Contact::email, &Contact::setEmail),
        field("isDirty", &Contact::isDirty, &Contact::setIsDirty),
        field("lastModifiedOn", &Contact::lastModifiedOn, &Contact::setLastModifiedOn),
        field("version", &Contact::version, &Contact::setVersion),
    };
    return table;
}

} // namespace tivora::model
