/*
 * Checks the sharing form's input and, if it passes, asks for the user to be saved through the
 * shared dispatcher. Results travel by event: the error texts and state changes are announced on
 * the presenter, and the dispatcher's update result leads to another state change.
 */
#include "ui/views/preferences/SharePresenter.h"

#include <utility>

#include "events/NavigationEvent.h"
#include "events/UserEvent.h"
#include "platform/text/Trimmed.h"
#include "ui/views/preferences/EmailCheck.h"

namespace tivora::ui::views {

SharePresenter::SharePresenter(platform::events::EventDispatcher& dispatcher) : dispatcher_(dispatcher)
{
    // The cast relies on this event type being dispatched as a UserStateEvent.
    saved_ = dispatcher_.listen(events::UserStateEvent::UPDATE_RESULT, [this](platform::events::Event& event) {
        userUpdatedResult(static_cast<events::UserStateEvent&>(event));
    });
}

void SharePresenter::announce(const char* type)
{
    platform::events::Event changed(type);
    dispatchEvent(changed);
}

void SharePresenter::setUser(std::shared_ptr<model::User> user)
{
    user_ = std::move(user);
    announce(USER_CHANGED);
}

// Compares the whole address exactly, letter case included, and skips null contacts.
bool SharePresenter::isContactAddress(const std::string& address) const
{
    if (!contacts_)
        return false;
    for (const auto& contact : *contacts_)
        if (contact && contact->email() == address)
            return true;
    return false;
}

void SharePresenter::saveUserInfo(const std::string& name, const std::string& email)
{
    const auto givenName = platform::text::trimmed(name);
    const auto address = platform::text::trimmed(email);
    emailErrorString_ = emailError(address);
    // The contact check runs only on an address that passed the first check, so its message never
    // hides that one.
    if (emailErrorString_.empty() && isContactAddress(address))
        emailErrorString_ = EMAIL_OF_CONTACT;
    announce(EMAIL_ERROR_STRING_CHANGED);
    // Also set when the address failed: a name of spaces and a contact's address give two errors
    // and no request. An input that passes has its old error emptied and announced too.
    nameErrorString_ = givenName.empty() ? NAME_REQUIRED : "";
    announce(NAME_ERROR_STRING_CHANGED);
    if (!emailErrorString_.empty() || !nameErrorString_.empty())
        return;
    announce(STATE_CHANGED);
    events::UserEvent request(events::UserEvent::SAVE);
    // The new values go into a copy, so the user held here stays unchanged until setUser()
    // supplies another. Without a user, the request carries a new one.
    request.user = user_ ? std::make_shared<model::User>(*user_) : std::make_shared<model::User>();
    request.user->setName(givenName);
    request.user->setEmail(address);
    dispatcher_.dispatchEvent(request);
}

void SharePresenter::goBack()
{
    events::NavigationEvent back(events::NavigationEvent::GO_BACK);
    dispatcher_.dispatchEvent(back);
}

void SharePresenter::userUpdatedResult(events::UserStateEvent&)
{
    announce(STATE_CHANGED);
}

} // namespace tivora::ui::views
