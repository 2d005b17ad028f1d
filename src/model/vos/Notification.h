#pragma once

#include <optional>
#include <string>

#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/fields/FieldTable.h"

namespace tivora::model {

// One entry of the activity list: a sync error the app recorded, or an entry about a
// task. Every setter announces a "propertyChange" with details when the value changes.
class Notification : public platform::events::EventDispatcher
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;

    const Text& id() const { return id_; }
    void setId(Text v);
    const Text& userId() const { return userId_; }
    void setUserId(Text v);
    const Text& title() const { return title_; }
    void setTitle(Text v);
    const Text& description() const { return description_; }
    void setDescription(Text v);
    const Date& createdOn() const { return createdOn_; }
    void setCreatedOn(Date v);
    // A code of NotificationType or a more specific one ("ERROR_LOGIN", a service code).
    const Text& type() const { return type_; }
    void setType(Text v);
    // Kept on this device only: it never travels to or from the sync service.
    bool isRead() const { return isRead_; }
    void setIsRead(bool v);
    const Text& relatedObjectId() const { return relatedObjectId_; }
    void setRelatedObjectId(Text v);
    // "USER" on sync errors.
    const Text& relatedObjectType() const { return relatedObjectType_; }
    void setRelatedObjectType(Text v);

    // The columns of table notification; all of them are stored.
    static const platform::fields::FieldTable<Notification>& fields();
    static const platform::fields::FieldTable<Notification>& storedFields() { return fields(); }

private:
    Text id_;
    Text userId_;
    Text title_;
    Text description_;
    Date createdOn_;
    Text type_;
    bool isRead_ = false;
    Text relatedObjectId_;
    Text relatedObjectType_;
};

} // namespace tivora::model
