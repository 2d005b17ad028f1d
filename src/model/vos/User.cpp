/*
 * Copies a user property by property through the setters and maps column names to getter and
 * setter pairs. The name and e-mail setters hand the field and its new value to assignAndAnnounce,
 * so copying into a held user announces those two as single edits would.
 */
#include "model/vos/User.h"

#include "model/vos/PropertyChange.h"

namespace tivora::model {

using platform::fields::field;
using platform::fields::FieldTable;

// The dispatcher base starts fresh instead of being copied, so nothing registered on `other`
// carries over.
User::User(const User& other) : EventDispatcher()
{
    copyFrom(other);
}

void User::copyFrom(const User& other)
{
    setId(other.id_);
    setName(other.name_);
    setEmail(other.email_);
    setPassword(other.password_);
    setIsRegistered(other.isRegistered_);
    setRegisteredUserId(other.registeredUserId_);
}

void User::setName(Text v)
{
    assignAndAnnounce(*this, "name", name_, std::move(v));
}

void User::setEmail(Text v)
{
    assignAndAnnounce(*this, "email", email_, std::move(v));
}

const FieldTable<User>& User::fields()
{
    static const FieldTable<User> table{
        field("id", &User::id, &User::setId),
        field("name", &User::name, &User::setName),
        field("email", &User::email, &User::setEmail),
        field("password", &User::password, &User::setPassword),
        field("isRegistered", &User::isRegistered, &User::setIsRegistered),
        field("registeredUserId", &User::registeredUserId, &User::setRegisteredUserId),
    };
    return table;
}

} // namespace tivora::model
