#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/RegisteredUserStateEvent.h"
#include "events/UserStateEvent.h"
#include "model/vos/User.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::ui::views {

// The presenter of the account screen: it checks the sign-in form, sends the account,
// preference and navigation requests on the application dispatcher, and turns the
// account service's answers into the screen's state, error texts and the warning of an
// account switch. The password it is given is only passed on in the request; it keeps
// none and shows none. Its change events are announced on itself.
class SyncPresenter : public platform::events::EventDispatcher
{
public:
    static constexpr const char* LOGGED_OUT = "logOut";
    static constexpr const char* LOGGED_IN = "logIn";
    static constexpr const char* VALIDATING = "validating";
    static constexpr const char* LOGGED_IN_VALIDATING = "logInValidating";
    static constexpr const char* SYNCING = "syncing";

    static constexpr const char* STATE_CHANGED = "stateChanged";
    static constexpr const char* USER_CHANGED = "userChanged";
    static constexpr const char* SYNCED_ON_CHANGED = "syncedOnChanged";
    static constexpr const char* SYNC_STATUS_CHANGED = "syncStatusChanged";
    static constexpr const char* SYNC_ENABLED_CHANGED = "syncEnabledChanged";
    static constexpr const char* EMAIL_ERROR_STRING_CHANGED = "emailErrorStringChanged";
    static constexpr const char* PASSWORD_ERROR_STRING_CHANGED = "passwordErrorStringChanged";
    static constexpr const char* ERROR_STRING_CHANGED = "errorStringChanged";
    static constexpr const char* ERROR_DATA_CHANGED = "errorDataChanged";
    static constexpr const char* WARNING_VISIBLE_CHANGED = "warningVisibleChanged";

    static constexpr const char* PASSWORD_REQUIRED = "Password is required";
    static constexpr const char* RESET_PASSWORD = "Reset your password";
    static constexpr const char* INVALID_LOGIN = "INVALID_LOGIN";
    static constexpr const char* NEVER_SYNCED = "Last Sync: Never";
    static constexpr const char* SYNCED_ON_PATTERN = "EEE, D MMM YYYY - L:NN A";

    // The link offered beside a failed sign-in's message.
    struct ErrorLink
    {
        std::string link;
        std::string text;
        bool operator==(const ErrorLink&) const = default;
    };

    // `dispatcher` is borrowed and outlives the presenter. With `hasPopup` a failed
    // check's message goes to `errorString`; without, under both inputs.
    explicit SyncPresenter(platform::events::EventDispatcher& dispatcher, bool hasPopup = true);

    // The address of the password-recovery page offered when a sign-in is refused;
    // empty offers no link.
    void setRecoveryLink(std::string address) { recoveryLink_ = std::move(address); }

    const std::string& state() const { return state_; }
    const std::shared_ptr<model::User>& user() const { return user_; }
    // The user manager's object; its registered flag decides the signed-in states.
    void setUser(std::shared_ptr<model::User> user);
    void setSyncedOn(platform::date::TimePoint syncedOn);
    void setSyncStatus(std::string status);
    bool syncEnabled() const { return syncEnabled_; }
    void setSyncEnabled(bool enabled);

    // "Last Sync: ..." in local time; empty until a date arrives.
    std::string syncedOnString() const;
    // The linked account's address; empty without one.
    std::string email() const;
    const std::string& emailErrorString() const { return emailErrorString_; }
    const std::string& passwordErrorString() const { return passwordErrorString_; }
    const std::string& errorString() const { return errorString_; }
    const std::optional<ErrorLink>& errorData() const { return errorData_; }
    bool warningVisible() const { return warningVisible_; }
    bool syncButtonVisible() const;
    bool offlineNoticeVisible() const;

    // Sign in, or change the linked account's login. While a request of this screen is
    // unanswered, the inputs are still checked but nothing is sent again.
    void saveUserInfo(const std::string& email, const std::string& password);
    // The same after the account-switch warning, with the user's choice.
    void confirmSaveUserInfo(const std::string& email, const std::string& password, bool merge);
    void removeAccount();
    void changeSync(bool enabled);
    void sync();
    void goBack();

    // The answers of the account service.
    void userUpdatedResult(events::UserStateEvent& event);
    void userUpdateFailed(events::UserStateEvent& event);
    void userUpdatedError(events::RegisteredUserStateEvent& event);
    void validationErrorResult(events::RegisteredUserStateEvent& event);

private:
    bool isRegistered() const { return user_ && user_->isRegistered(); }
    void setState(const std::string& state);
    void stateByRegistration() { setState(isRegistered() ? LOGGED_IN : LOGGED_OUT); }
    void announce(const char* type);
    // Checks both inputs, shows their errors and gives the user to send, or none.
    std::shared_ptr<model::User> validUser(const std::string& email, const std::string& password);
    // Sends the sign-in request `type` when the inputs are valid and no request waits.
    void signIn(const char* type, const std::string& email, const std::string& password, bool merge);
    void showWarning(bool visible);

    platform::events::EventDispatcher& dispatcher_;
    bool hasPopup_;
    std::string recoveryLink_;
    std::string state_ = LOGGED_OUT;
    std::shared_ptr<model::User> user_;
    std::optional<platform::date::TimePoint> syncedOn_;
    std::string syncStatus_;
    bool syncEnabled_ = false;
    std::string emailErrorString_;
    std::string passwordErrorString_;
    std::string errorString_;
    std::optional<ErrorLink> errorData_;
    bool warningVisible_ = false;
    bool awaitingAnswer_ = false;
    std::vector<platform::events::Subscription> answers_;
};

} // namespace tivora::ui::views
