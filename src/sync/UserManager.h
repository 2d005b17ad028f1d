#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/vos/User.h"
#include "platform/async/Fault.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::sync {

// Holds the one local user and decides what the answers of the sync service's
// sign-in mean: join the account and merge the local data into it, ask first when
// the device is linked to another account, replace the local data, or report why the
// sign-in failed. Gives the blueprint's user an id of its own, unlinks the account,
// and keeps the stored password enciphered while holding it in clear.
//
// Requests and results go out on the application dispatcher; "userChange" is
// announced on the manager itself. Nothing here writes the password anywhere but
// into the user objects it is meant for.
class UserManager : public platform::events::EventDispatcher
{
public:
    static constexpr const char* USER_CHANGE = "userChange";
    // The id of the user shipped in the blueprint database.
    static constexpr const char* DEFAULT_USER_ID = "1";
    static constexpr const char* SWITCH_ACCOUNT_CODE = "OVERWRITE_ACCOUNT";
    static constexpr const char* SWITCH_ACCOUNT_MESSAGE = "Switch account error";
    static constexpr const char* NO_CONNECTION_MESSAGE =
        "Could not connect to TivoraSync. You are either not online or the server is having some issues.";
    static constexpr const char* INVALID_ANSWER_MESSAGE = "The answer of TivoraSync could not be read.";

    // `passwordKey` is the 128-bit cipher key as 32 hexadecimal digits (a build setting).
    UserManager(platform::events::EventDispatcher& dispatcher, std::string passwordKey);

    // Announced with "userChange". None until `setUsers` has run; then always the same
    // object, whose fields change.
    const std::shared_ptr<model::User>& user() const { return user_; }
    bool userIsRegistered() const { return user_ && user_->isRegistered(); }

    // The rows of table `user`: holds the first, gives the blueprint's user a new id
    // before anyone hears of it, deciphers every password. An empty list holds nothing.
    void setUsers(const std::vector<std::shared_ptr<model::User>>& users);
    // The user just stored (its password enciphered) becomes the held user's state.
    void userUpdated(const model::User& stored);
    // Requests storing the held user without its account.
    void unlinkUser();

    // The sign-in answer ({status, code, text, user: {id, name}}) for the e-mail address
    // and the password that were sent.
    void registeredUserResult(const nlohmann::json& answer, const std::string& email, const std::string& password);
    // The same after the user chose between merging and replacing the local data.
    void registeredUserResultWithInstructions(const nlohmann::json& answer, const std::string& email,
                                              const std::string& password, bool merge);
    // A sign-in that never got an answer: reported as a refusal with the fault's code.
    void registeredUserFault(const platform::async::Fault& fault);
    // The local data could not be prepared for the account (the backup or the wipe
    // failed): the account screen hears it as a failed sign-in, and nothing is stored.
    void accountChangeFailed(const platform::async::Fault& fault);
    // The local data is ready for the account: requests storing `user`.
    void saveAndMergeFinished(const std::shared_ptr<model::User>& user);

    // Replaces a non-empty password of `user` by its cipher text, just before it is
    // stored. A password that cannot be enciphered is dropped rather than stored in clear.
    void prepareForSave(model::User& user) const;
    // AES-128 ECB with PKCS#5 padding under the key, as hexadecimal text.
    std::optional<std::string> encode(std::string_view text) const;
    // None for a text that is not such a cipher text.
    std::optional<std::string> decode(std::string_view cipherText) const;

private:
    struct SignIn;

    void signedIn(const SignIn& answer, const std::string& email, const std::string& password, bool asked, bool merge);
    void refused(const std::string& code, const std::string& text);
    std::shared_ptr<model::User> accountUser(const SignIn& answer, const std::string& email,
                                             const std::string& password) const;
    void decipherPassword(model::User& user) const;
    void announceUserChange();

    platform::events::EventDispatcher& dispatcher_;
    std::string passwordKey_;
    std::shared_ptr<model::User> user_;
};

} // namespace tivora::sync
