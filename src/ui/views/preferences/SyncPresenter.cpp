/*
 * Turns the account form's calls into requests on the application dispatcher and the answers into
 * state and texts that the screen reads back. Sign-in and unlink raise awaitingAnswer_, and each
 * of the four answer handlers lowers it again; a handler that forgot this would block later
 * sign-ins. At rest the state follows the user's registered flag. Values are stored before their
 * change is announced, so a listener that reads them back gets the new ones.
 */
#include "ui/views/preferences/SyncPresenter.h"

#include <utility>

#include "events/NavigationEvent.h"
#include "events/PreferenceEvent.h"
#include "events/RegisteredUserEvent.h"
#include "events/SyncingEvent.h"
#include "model/constants/Synchronization.h"
#include "platform/date/DateText.h"
#include "platform/text/Trimmed.h"
#include "ui/views/preferences/EmailCheck.h"

namespace tivora::ui::views {

namespace {
using events::RegisteredUserStateEvent;
using events::UserStateEvent;
using model::Synchronization;
} // namespace

// The four subscriptions are kept in answers_. Each handler casts the event without a check, so an
// event type must be sent with the class that belongs to it.
SyncPresenter::SyncPresenter(platform::events::EventDispatcher& dispatcher, bool hasPopup)
    : dispatcher_(dispatcher), hasPopup_(hasPopup)
{
    answers_.push_back(dispatcher_.listen(UserStateEvent::UPDATE_RESULT, [this](platform::events::Event& event) {
        userUpdatedResult(static_cast<UserStateEvent&>(event));
    }));
    answers_.push_back(dispatcher_.listen(UserStateEvent::UPDATE_ERROR, [this](platform::events::Event& event) {
        userUpdateFailed(static_cast<UserStateEvent&>(event));
    }));
    // This UPDATE_ERROR belongs to the registered-user events and raises the account-switch
    // warning; the one of UserStateEvent above reports a failed update as an error text.
    answers_.push_back(
        dispatcher_.listen(RegisteredUserStateEvent::UPDATE_ERROR, [this](platform::events::Event& event) {
            userUpdatedError(static_cast<RegisteredUserStateEvent&>(event));
        }));
    answers_.push_back(
        dispatcher_.listen(RegisteredUserStateEvent::VALIDATE_ERROR, [this](platform::events::Event& event) {
            validationErrorResult(static_cast<RegisteredUserStateEvent&>(event));
        }));
}

void SyncPresenter::announce(const char* type)
{
    platform::events::Event changed(type);
    dispatchEvent(changed);
}

// An equal state is not announced. Code that writes state_ directly therefore also decides whether
// the next call here counts as a change.
void SyncPresenter::setState(const std::string& state)
{
    if (state == state_)
        return;
    state_ = state;
    announce(STATE_CHANGED);
}

// The state is settled before USER_CHANGED goes out, so its listeners see both in agreement.
// awaitingAnswer_ stays as it is, since a new user object is not an answer.
void SyncPresenter::setUser(std::shared_ptr<model::User> user)
{
    user_ = std::move(user);
    stateByRegistration();
    announce(USER_CHANGED);
}

void SyncPresenter::setSyncedOn(platform::date::TimePoint syncedOn)
{
    syncedOn_ = syncedOn;
    announce(SYNCED_ON_CHANGED);
}

// Any status other than syncing brings the state back to the registration. The status is announced
// even where the state stays the same: going from sleeping to offline keeps a linked account at
// "logIn" but changes which of button and notice shows.
void SyncPresenter::setSyncStatus(std::string status)
{
    syncStatus_ = std::move(status);
    if (syncStatus_ == Synchronization::SYNCING)
        setState(SYNCING);
    else
        stateByRegistration();
    announce(SYNC_STATUS_CHANGED);
}

void SyncPresenter::setSyncEnabled(bool enabled)
{
    syncEnabled_ = enabled;
    announce(SYNC_ENABLED_CHANGED);
}

std::string SyncPresenter::syncedOnString() const
{
    if (!syncedOn_)
        return {};
    // A date of zero milliseconds stands for an account that has never synced, unlike a missing
    // date, which gives no text at all.
    if (platform::date::toMs(*syncedOn_) == 0)
        return NEVER_SYNCED;
    return "Last Sync: " + platform::date::formatDate(*syncedOn_, SYNCED_ON_PATTERN);
}

std::string SyncPresenter::email() const
{
    return isRegistered() ? user_->email().value_or("") : std::string();
}

// This has no change event of its own; its value moves with SYNC_ENABLED_CHANGED and
// SYNC_STATUS_CHANGED, as does that of offlineNoticeVisible.
bool SyncPresenter::syncButtonVisible() const
{
    return syncEnabled_ && syncStatus_ == Synchronization::SLEEPING;
}

bool SyncPresenter::offlineNoticeVisible() const
{
    return syncEnabled_ && syncStatus_ == Synchronization::OFFLINE;
}

// Both inputs are checked before the result is decided, so two errors can show together. Both
// texts are announced even when empty, which clears the errors of an earlier attempt. A password
// of blanks alone counts as missing, and blanks around one are not sent.
std::shared_ptr<model::User> SyncPresenter::validUser(const std::string& email, const std::string& password)
{
    const auto address = platform::text::trimmed(email);
    const auto secret = platform::text::trimmed(password);
    emailErrorString_ = emailError(address);
    announce(EMAIL_ERROR_STRING_CHANGED);
    passwordErrorString_ = secret.empty() ? PASSWORD_REQUIRED : "";
    announce(PASSWORD_ERROR_STRING_CHANGED);
    if (!emailErrorString_.empty() || !passwordErrorString_.empty())
        return nullptr;
    // The login goes into a copy, so user_ keeps its present address while the request is
    // unanswered or if it is refused.
    auto user = user_ ? std::make_shared<model::User>(*user_) : std::make_shared<model::User>();
    user->setEmail(address);
    user->setPassword(secret);
    return user;
}

void SyncPresenter::signIn(const char* type, const std::string& email, const std::string& password, bool merge)
{
    auto user = validUser(email, password);
    // Enter during "Checking Login", or a second "Start fresh", would ask the service
    // again while it has not answered (and delete the local data twice).
    if (!user || awaitingAnswer_)
        return;
    // State and flag are set before the request is sent, because an answer may arrive while
    // dispatchEvent is still running. Set afterwards, they would overwrite that answer and leave
    // the screen waiting.
    setState(isRegistered() ? LOGGED_IN_VALIDATING : VALIDATING);
    awaitingAnswer_ = true;
    events::RegisteredUserEvent request(type);
    request.user = std::move(user);
    request.merge = merge;
    dispatcher_.dispatchEvent(request);
}

void SyncPresenter::saveUserInfo(const std::string& email, const std::string& password)
{
    signIn(events::RegisteredUserEvent::SAVE, email, password, false);
}

// The address and password are passed in and checked again, since nothing was kept from the
// attempt that led to the warning.
void SyncPresenter::confirmSaveUserInfo(const std::string& email, const std::string& password, bool merge)
{
    signIn(events::RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS, email, password, merge);
}

void SyncPresenter::removeAccount()
{
    if (!user_)
        return;
    // Set quietly: the signed-in form stays, without a progress display.
    state_ = LOGGED_IN_VALIDATING;
    // An answer that leaves the account linked calls setState with "logIn", which differs from the
    // value written here and so is announced.
    awaitingAnswer_ = true;
    events::RegisteredUserEvent request(events::RegisteredUserEvent::REMOVE);
    request.user = user_;
    dispatcher_.dispatchEvent(request);
}

// syncEnabled_ is not touched here; it changes when setSyncEnabled is called. The choice travels
// as the number 1 or 0, with no user id if there is no user.
void SyncPresenter::changeSync(bool enabled)
{
    events::PreferenceEvent request(events::PreferenceEvent::SAVE);
    request.preference = events::PreferenceRecord{std::string("syncEnabled"), std::int64_t{enabled ? 1 : 0},
                                                  user_ ? user_->id() : std::nullopt};
    dispatcher_.dispatchEvent(request);
}

void SyncPresenter::sync()
{
    events::SyncingEvent request(events::SyncingEvent::START_MANUAL);
    dispatcher_.dispatchEvent(request);
}

void SyncPresenter::goBack()
{
    events::NavigationEvent back(events::NavigationEvent::GO_BACK);
    dispatcher_.dispatchEvent(back);
}

void SyncPresenter::showWarning(bool visible)
{
    warningVisible_ = visible;
    announce(WARNING_VISIBLE_CHANGED);
}

void SyncPresenter::userUpdatedResult(events::UserStateEvent&)
{
    awaitingAnswer_ = false;
    // An unlinked account leaves the syncing state at once. A linked one stays in it, and
    // setSyncStatus ends it when the status changes.
    if (!isRegistered())
        setState(LOGGED_OUT);
    else if (state_ != SYNCING)
        setState(LOGGED_IN);
    errorString_.clear();
    showWarning(false);
    announce(ERROR_STRING_CHANGED);
}

void SyncPresenter::userUpdateFailed(events::UserStateEvent& event)
{
    // A failed unlink: the form follows the account as it still is.
    awaitingAnswer_ = false;
    stateByRegistration();
    // An answer without a fault clears the old text instead of keeping it.
    errorString_ = event.fault ? event.fault->message : std::string();
    announce(ERROR_STRING_CHANGED);
}

// Lowering the flag matters here: the user's choice in the warning comes back through
// confirmSaveUserInfo, which would send nothing while a request still counted as unanswered.
void SyncPresenter::userUpdatedError(events::RegisteredUserStateEvent&)
{
    awaitingAnswer_ = false;
    stateByRegistration();
    showWarning(true);
}

void SyncPresenter::validationErrorResult(events::RegisteredUserStateEvent& event)
{
    awaitingAnswer_ = false;
    stateByRegistration();
    const std::string message = event.fault ? event.fault->message : std::string();
    if (hasPopup_) {
        errorString_ = message;
        // The link needs both the invalid-login code and a recovery address. Any other failure
        // removes a link left from an earlier refusal.
        const bool invalidLogin = event.fault && event.fault->code == INVALID_LOGIN && !recoveryLink_.empty();
        errorData_ = invalidLogin ? std::optional<ErrorLink>(ErrorLink{recoveryLink_, RESET_PASSWORD}) : std::nullopt;
    } else {
        // The message is not tied to one input, so both show it.
        emailErrorString_ = message;
        passwordErrorString_ = message;
        announce(EMAIL_ERROR_STRING_CHANGED);
        announce(PASSWORD_ERROR_STRING_CHANGED);
    }
    showWarning(false);
    // The link is announced before the message, so it is already in place when a listener shows
    // the text.
    announce(ERROR_DATA_CHANGED);
    announce(ERROR_STRING_CHANGED);
}

} // namespace tivora::ui::views
