/*
 * Keeps one in-memory user in step with the stored rows and turns sign-in answers into events.
 * Stored rows come in through setUsers or userUpdated, which fill the held user, decipher its
 * password and then announce the change. Sign-in answers are first read into a SignIn, and
 * signedIn then picks one outcome: a refusal, a merge, a replacement or a warning about switching
 * accounts. Nothing is written here: saves are requested as events on the shared dispatcher, and
 * prepareForSave enciphers a password for storage.
 */
#include "sync/UserManager.h"

#include "events/RegisteredUserEvent.h"
#include "events/RegisteredUserStateEvent.h"
#include "events/UserEvent.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/RandomId.h"
#include "platform/remote/Envelope.h"
#include "platform/remote/FaultCodes.h"

namespace tivora::sync {

namespace {

using Json = nlohmann::json;
using platform::async::Fault;

bool hasPassword(const model::User& user)
{
    return user.password() && !user.password()->empty();
}

// The account's id as the service names it: a text of 1 to 64 characters.
std::optional<std::string> accountIdOf(const Json& user)
{
    if (!user.is_object())
        return std::nullopt;
    auto id = user.find("id");
    if (id == user.end() || !id->is_string())
        return std::nullopt;
    const auto& text = id->get_ref<const std::string&>();
    if (text.empty() || text.size() > 64)
        return std::nullopt;
    return text;
}

} // namespace

// The sign-in answer as this manager reads it.
struct UserManager::SignIn
{
    platform::remote::Envelope envelope;
    // Stays empty when the answer has no usable id, which signedIn refuses even if the envelope
    // reports success. A missing name, by contrast, does not stop the sign-in.
    std::optional<std::string> accountId;
    std::optional<std::string> accountName;

    static SignIn read(const Json& answer)
    {
        SignIn out{platform::remote::Envelope::of(answer), {}, {}};
        const Json& user = platform::remote::memberOf(answer, "user");
        out.accountId = accountIdOf(user);
        if (platform::remote::memberOf(user, "name").is_string())
            out.accountName = user.at("name").get<std::string>();
        return out;
    }
};

UserManager::UserManager(platform::events::EventDispatcher& dispatcher, std::string passwordKey)
    : dispatcher_(dispatcher), passwordKey_(std::move(passwordKey))
{}

// The first row is the user; an empty list or a null first row changes and announces nothing.
void UserManager::setUsers(const std::vector<std::shared_ptr<model::User>>& users)
{
    if (users.empty() || !users.front())
        return;
    const auto& first = users.front();
    // The first load adopts the row object itself. Later loads copy into the held object, so
    // pointers to it handed out earlier stay valid.
    if (!user_)
        user_ = first;
    else if (user_ != first)
        user_->copyFrom(*first);

    if (user_->id() == DEFAULT_USER_ID) {
        // Ids of other devices' users must never meet this one, so it comes from the
        // cryptographic source; without it the shipped id stays until the next start.
        if (auto newId = platform::crypto::randomUuid()) {
            events::UserEvent replace(events::UserEvent::REPLACE_ID);
            // The event carries a copy that still has the old id beside newId; the held user takes
            // the new id only after the dispatch.
            replace.user = std::make_shared<model::User>(*user_);
            replace.newId = *newId;
            dispatcher_.dispatchEvent(replace);
            user_->setId(*newId);
        }
    }
    for (const auto& row : users)
        if (row)
            decipherPassword(*row);
    // When the held user is the first row, the loop has already deciphered it, and a second pass
    // would try to decipher clear text. A separate object was copied before the loop and still
    // needs its own pass.
    if (user_ != first)
        decipherPassword(*user_);
    announceUserChange();
}

void UserManager::userUpdated(const model::User& stored)
{
    if (!user_)
        user_ = std::make_shared<model::User>();
    // Deciphering works on the held copy, so the caller's stored user keeps its password as it
    // was.
    user_->copyFrom(stored);
    decipherPassword(*user_);
    announceUserChange();
}

void UserManager::unlinkUser()
{
    if (!user_)
        return;
    // Only the id, name and email are carried over; the password and the account id are left
    // unset. The held user is not touched here.
    auto unlinked = std::make_shared<model::User>();
    unlinked->setId(user_->id());
    unlinked->setName(user_->name());
    unlinked->setEmail(user_->email());
    unlinked->setIsRegistered(false);
    events::UserEvent save(events::UserEvent::SAVE);
    save.user = std::move(unlinked);
    dispatcher_.dispatchEvent(save);
}

void UserManager::registeredUserResult(const nlohmann::json& answer, const std::string& email,
                                       const std::string& password)
{
    // Without instructions, a different account ends in the warning and no save is requested.
    signedIn(SignIn::read(answer), email, password, false, false);
}

void UserManager::registeredUserResultWithInstructions(const nlohmann::json& answer, const std::string& email,
                                                       const std::string& password, bool merge)
{
    signedIn(SignIn::read(answer), email, password, true, merge);
}

void UserManager::registeredUserFault(const Fault& fault)
{
    refused(fault.code, fault.message);
}

void UserManager::accountChangeFailed(const Fault& fault)
{
    // Passes the message on as it came, whereas refused swaps in its own text when the service
    // could not be reached.
    events::RegisteredUserStateEvent failed(events::RegisteredUserStateEvent::VALIDATE_ERROR);
    failed.fault = Fault{fault.code, fault.message, {}};
    dispatcher_.dispatchEvent(failed);
}

void UserManager::saveAndMergeFinished(const std::shared_ptr<model::User>& user)
{
    events::UserEvent save(events::UserEvent::SAVE);
    save.user = user;
    dispatcher_.dispatchEvent(save);
}

void UserManager::signedIn(const SignIn& answer, const std::string& email, const std::string& password, bool asked,
                           bool merge)
{
    if (!answer.envelope.succeeded()) {
        refused(answer.envelope.code, answer.envelope.text);
        return;
    }
    // A success that names no account would link the device to nothing.
    if (!answer.accountId) {
        refused(platform::remote::faultCodes::invalidAnswer, INVALID_ANSWER_MESSAGE);
        return;
    }
    // Also true when no account is registered yet. With "a1" registered and "a2" answered it is
    // false: unasked gives the warning, asked with merge gives SAVE_AND_MERGE, asked without merge
    // gives SAVE_AND_DELETE.
    bool sameAccount = !userIsRegistered() || (user_ && user_->registeredUserId() == answer.accountId);
    if (sameAccount || (asked && merge)) {
        events::RegisteredUserEvent join(events::RegisteredUserEvent::SAVE_AND_MERGE);
        join.user = accountUser(answer, email, password);
        dispatcher_.dispatchEvent(join);
        return;
    }
    if (asked) {
        events::RegisteredUserEvent replace(events::RegisteredUserEvent::SAVE_AND_DELETE);
        replace.user = accountUser(answer, email, password);
        dispatcher_.dispatchEvent(replace);
        return;
    }
    events::RegisteredUserStateEvent warning(events::RegisteredUserStateEvent::UPDATE_ERROR);
    warning.fault = Fault{SWITCH_ACCOUNT_CODE, SWITCH_ACCOUNT_MESSAGE, {}};
    dispatcher_.dispatchEvent(warning);
}

void UserManager::refused(const std::string& code, const std::string& text)
{
    events::RegisteredUserStateEvent failed(events::RegisteredUserStateEvent::VALIDATE_ERROR);
    bool unreachable = code == platform::remote::faultCodes::messageSend;
    failed.fault = Fault{code, unreachable ? std::string(NO_CONNECTION_MESSAGE) : text, {}};
    dispatcher_.dispatchEvent(failed);
}

std::shared_ptr<model::User> UserManager::accountUser(const SignIn& answer, const std::string& email,
                                                      const std::string& password) const
{
    auto account = std::make_shared<model::User>();
    // Keeps the local id, which is separate from the service's account id set below.
    account->setId(user_ ? user_->id() : std::nullopt);
    account->setName(answer.accountName);
    account->setEmail(email);
    account->setPassword(password);
    account->setIsRegistered(true);
    account->setRegisteredUserId(answer.accountId);
    return account;
}

// Changes the given user in place and must run once per save, since a second run would encipher
// the cipher text. If encryption yields nothing, the password is unset and no clear text remains.
void UserManager::prepareForSave(model::User& user) const
{
    if (!hasPassword(user))
        return;
    user.setPassword(encode(*user.password()));
}

std::optional<std::string> UserManager::encode(std::string_view text) const
{
    return platform::crypto::encrypt(text, passwordKey_);
}

std::optional<std::string> UserManager::decode(std::string_view cipherText) const
{
    return platform::crypto::decrypt(cipherText, passwordKey_);
}

void UserManager::decipherPassword(model::User& user) const
{
    if (!hasPassword(user))
        return;
    // A password that does not decipher stays as it was stored.
    if (auto clear = decode(*user.password()))
        user.setPassword(std::move(clear));
}

// Goes out from this manager itself, not the shared dispatcher. Callers run it last, so listeners
// find the password already deciphered where that was possible.
void UserManager::announceUserChange()
{
    platform::events::Event changed(USER_CHANGE);
    dispatchEvent(changed);
}

} // namespace tivora::sync
