/*
 * Keeps one entry of the activity list and announces each property that changes. Every setter
 * passes its member and the new value to assignAndAnnounce, which does nothing when the two are
 * equal. The field table pairs each property name with its getter and setter, so code that works
 * by name needs no knowledge of the class.
 */
#include "model/vos/Notification.h"

#include "model/vos/PropertyChange.h"

namespace tivora::model {

using platform::fields::field;
using platform::fields::FieldTable;

void Notification::setId(Text v)
{
    // The name given here is what listeners receive, so it must match the name in fields().
    assignAndAnnounce(*this, "id", id_, std::move(v));
}

void Notification::setUserId(Text v)
{
    assignAndAnnounce(*this, "userId", userId_, std::move(v));
}

void Notification::setTitle(Text v)
{
    // A missing title and an empty one are different values, so a change from one to the other is
    // announced.
    assignAndAnnounce(*this, "title", title_, std::move(v));
}

void Notification::setDescription(Text v)
{
    assignAndAnnounce(*this, "description", description_, std::move(v));
}

void Notification::setCreatedOn(Date v)
{
    assignAndAnnounce(*this, "createdOn", createdOn_, v);
}

void Notification::setType(Text v)
{
    assignAndAnnounce(*this, "type", type_, std::move(v));
}

void Notification::setIsRead(bool v)
{
    assignAndAnnounce(*this, "isRead", isRead_, v);
}

void Notification::setRelatedObjectId(Text v)
{
    assignAndAnnounce(*this, "relatedObjectId", relatedObjectId_, std::move(v));
}

void Notification::setRelatedObjectType(Text v)
{
    assignAndAnnounce(*this, "relatedObjectType", relatedObjectType_, std::move(v));
}

const FieldTable<Notification>& Notification::fields()
{
    // Built on the first call and shared by all later ones. storedFields() returns this same
    // table, so a row added here becomes a stored column as well.
    static const FieldTable<Notification> table{
        field("id", &Notification::id, &Notification::setId),
        field("userId", &Notification::userId, &Notification::setUserId),
        field("title", &Notification::title, &Notification::setTitle),
        field("description", &Notification::description, &Notification::setDescription),
        field("createdOn", &Notification::createdOn, &Notification::setCreatedOn),
        field("type", &Notification::type, &Notification::setType),
        field("isRead", &Notification::isRead, &Notification::setIsRead),
        field("relatedObjectId", &Notification::relatedObjectId, &Notification::setRelatedObjectId),
        field("relatedObjectType", &Notification::relatedObjectType, &Notification::setRelatedObjectType),
    };
    return table;
}

} // namespace tivora::model
