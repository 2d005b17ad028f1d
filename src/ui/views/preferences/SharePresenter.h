#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/UserStateEvent.h"
#include "model/vos/Contact.h"
#include "model/vos/User.h"
#include "platform/collections/ObservableList.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::ui::views {

// The presenter of the sharing form: it checks the name and e-mail address under which
// tasks are shared and asks for the user row to be saved with them. Its change events
// are announced on itself.
class SharePresenter : public platform::events::EventDispatcher
{
public:
    using Contacts = platform::collections::ObservableList<std::shared_ptr<model::Contact>>;

    static constexpr const char* USER_CHANGED = "userChanged";
    static constexpr const char* STATE_CHANGED = "stateChanged";
    static constexpr const char* EMAIL_ERROR_STRING_CHANGED = "emailErrorStringChanged";
    static constexpr const char* NAME_ERROR_STRING_CHANGED = "nameErrorStringChanged";

    static constexpr const char* EMAIL_OF_CONTACT = "Your email cannot be one of your contacts";
    static constexpr const char* NAME_REQUIRED = "Name is required";

    // `dispatcher` is borrowed and outlives the presenter.
    explicit SharePresenter(platform::events::EventDispatcher& dispatcher);

    const std::shared_ptr<model::User>& user() const { return user_; }
    void setUser(std::shared_ptr<model::User> user);
    // None counts as no contacts.
    void setContacts(std::shared_ptr<Contacts> contacts) { contacts_ = std::move(contacts); }
    const std::string& emailErrorString() const { return emailErrorString_; }
    const std::string& nameErrorString() const { return nameErrorString_; }

    // Checks both inputs (both errors show at once) and, when both pass, asks for the
    // user row to be saved with them.
    void saveUserInfo(const std::string& name, const std::string& email);
    void goBack();
    void userUpdatedResult(events::UserStateEvent& event);

private:
    void announce(const char* type);
    bool isContactAddress(const std::string& address) const;

    platform::events::EventDispatcher& dispatcher_;
    std::shared_ptr<model::User> user_;
    std::shared_ptr<Contacts> contacts_;
    std::string emailErrorString_;
    std::string nameErrorString_;
    platform::events::Subscription saved_;
};

} // namespace tivora::ui::views
