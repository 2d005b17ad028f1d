#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/RowMapping.h"
#include "model/vos/Notification.h"
#include "platform/binding/Property.h"
#include "platform/collections/ObservableList.h"
#include "platform/events/EventDispatcher.h"
#include "ui/model/Section.h"

namespace tivora::business {

// Holds the entries of the activity list (newest first, none until loaded), loads them
// again when told they changed, and has them marked read when the user leaves the
// activity screen.
class NotificationsManager : public platform::events::EventDispatcher
{
public:
    using List = platform::collections::ObservableList<std::shared_ptr<model::Notification>>;

    static constexpr const char* NOTIFICATIONS_CHANGED = "notificationsChanged";
    static constexpr const char* ACTIVITY_SECTION = "notifications";

    explicit NotificationsManager(platform::events::EventDispatcher& appDispatcher);

    // Every read while the list is none asks for it again.
    std::shared_ptr<List> notifications();
    // For bindings; announces "notificationsChanged". Reading it asks for nothing.
    const platform::binding::Property<std::shared_ptr<List>>& notificationsProperty() const { return list_; }

    // The rows of the full query; none reads as an empty list.
    void setNotifications(const data::Rows<model::Notification>& rows);
    // The stored entries changed: the list drops to none and bound readers load it again.
    void notificationsUpdated();
    // Each new current section (none is ignored); leaving the activity screen marks every
    // entry read, and so does being told of it first.
    void setCurrentSection(const std::shared_ptr<const ui::Section>& section);

private:
    platform::events::EventDispatcher& appDispatcher_;
    platform::binding::Property<std::shared_ptr<List>> list_;
    // The id the last given section had when it was given: the shell changes its
    // current section object in place, so the object itself cannot tell where the user was.
    std::optional<std::optional<std::string>> previousSectionId_;
};

} // namespace tivora::business
