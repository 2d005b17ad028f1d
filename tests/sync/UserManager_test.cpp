#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/RegisteredUserEvent.h"
#include "events/RegisteredUserStateEvent.h"
#include "events/UserEvent.h"
#include "platform/remote/FaultCodes.h"
#include "platform/remote/RemoteClient.h"
#include "support/DatabaseFixture.h"
#include "support/LoopbackSyncService.h"
#include "support/RemoteOutcome.h"
#include "sync/Syncing.h"
#include "sync/UserManager.h"

namespace tivora::sync {
namespace {

using nlohmann::json;
using platform::async::Fault;

// A test key only; the app's key is a build setting.
constexpr const char* key = "2b7e151628aed2a6abf7158809cf4f3c";
// "secret" under that key, as `openssl enc -aes-128-ecb` gives it.
constexpr const char* secretCipher = "01f1e8894319d1368c0e5de52fb31eab";
constexpr const char* password = "correct horse battery";

std::shared_ptr<model::User> makeUser(const char* id, const char* storedPassword = nullptr, bool registered = false,
                                      const char* account = nullptr)
{
    auto user = std::make_shared<model::User>();
    user->setId(std::string(id));
    user->setName(std::string("Ada"));
    user->setEmail(std::string("ada@example.com"));
    if (storedPassword)
        user->setPassword(std::string(storedPassword));
    user->setIsRegistered(registered);
    if (account)
        user->setRegisteredUserId(std::string(account));
    return user;
}

// Everything the manager sends on the application dispatcher, in order.
struct Heard
{
    std::string type;
    std::shared_ptr<model::User> user;
    std::optional<std::string> newId;
    std::optional<Fault> fault;
};

class UserManagerTest : public testing::Test
{
protected:
    UserManagerTest()
    {
        for (const char* type : {events::UserEvent::REPLACE_ID, events::UserEvent::SAVE})
            subscriptions.push_back(app.listen(type, [this](platform::events::Event& event) {
                auto& e = platform::events::as<events::UserEvent>(event);
                heard.push_back({e.type, e.user, e.newId, std::nullopt});
            }));
        for (const char* type :
             {events::RegisteredUserEvent::SAVE_AND_MERGE, events::RegisteredUserEvent::SAVE_AND_DELETE})
            subscriptions.push_back(app.listen(type, [this](platform::events::Event& event) {
                auto& e = platform::events::as<events::RegisteredUserEvent>(event);
                heard.push_back({e.type, e.user, std::nullopt, std::nullopt});
            }));
        for (const char* type :
             {events::RegisteredUserStateEvent::UPDATE_ERROR, events::RegisteredUserStateEvent::VALIDATE_ERROR})
            subscriptions.push_back(app.listen(type, [this](platform::events::Event& event) {
                auto& e = platform::events::as<events::RegisteredUserStateEvent>(event);
                heard.push_back({e.type, nullptr, std::nullopt, e.fault});
            }));
        subscriptions.push_back(manager.listen(UserManager::USER_CHANGE, [this](platform::events::Event&) {
            heard.push_back({UserManager::USER_CHANGE, manager.user(),
                             manager.user() ? manager.user()->id() : std::nullopt, std::nullopt});
        }));
    }

    std::vector<std::string> types() const
    {
        std::vector<std::string> out;
        for (const auto& h : heard)
            out.push_back(h.type);
        return out;
    }
    // Holds `user` as the loaded user and forgets what that announced.
    void hold(std::shared_ptr<model::User> user)
    {
        manager.setUsers({std::move(user)});
        heard.clear();
    }
    static json success(const char* account, const char* name = "Ada Lovelace")
    {
        return json{{"status", "1"}, {"code", ""}, {"text", ""}, {"user", {{"id", account}, {"name", name}}}};
    }
    static json refusal(const char* code, const char* text)
    {
        return json{{"status", "0"}, {"code", code}, {"text", text}};
    }

    platform::events::EventDispatcher app;
    UserManager manager{app, key};
    std::vector<Heard> heard;
    std::vector<platform::events::Subscription> subscriptions;
};

// The blueprint's user gets an id of its own before anyone hears of the user; a user
// that has one keeps it.
TEST_F(UserManagerTest, BlueprintUserGetsANewIdBeforeItIsAnnounced)
{
    // given the user row shipped with the database
    auto shipped = makeUser("1", secretCipher);
    // when it is loaded
    manager.setUsers({shipped});
    // then one id change is requested for "1", and the user is announced with the new id
    ASSERT_EQ(types(), (std::vector<std::string>{events::UserEvent::REPLACE_ID, UserManager::USER_CHANGE}));
    EXPECT_EQ(heard[0].user->id(), "1");
    ASSERT_TRUE(heard[0].newId);
    EXPECT_EQ(heard[0].newId->size(), 36u);
    EXPECT_EQ(heard[1].newId, heard[0].newId);
    EXPECT_EQ(manager.user(), shipped);
    EXPECT_EQ(manager.user()->id(), heard[0].newId);
    // and the copy sent for the id change never held the password in clear
    EXPECT_EQ(heard[0].user->password(), secretCipher);

    // and a user with an id of its own keeps it
    UserManager other(app, key);
    heard.clear();
    other.setUsers({makeUser("4f9c2d6e"), makeUser("1")});
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(other.user()->id(), "4f9c2d6e");
}

// Passwords are held in clear once loaded; what does not decipher stays as stored.
TEST_F(UserManagerTest, LoadingDeciphersEveryStoredPassword)
{
    struct Case
    {
        const char* name;
        const char* stored;
        std::optional<std::string> held;
    };
    const Case cases[] = {
        {"cipher text", secretCipher, "secret"},
        {"no password", nullptr, std::nullopt},
        {"empty", "", ""},
        {"wrong padding", "00112233445566778899aabbccddeeff", "00112233445566778899aabbccddeeff"},
        {"not a whole block", "01f1e8894319d136", "01f1e8894319d136"},
        {"not hexadecimal", "clear text", "clear text"},
    };
    ASSERT_FALSE(manager.decode("00112233445566778899aabbccddeeff"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserManager fresh(app, key);
        auto second = makeUser("u2", c.stored);
        fresh.setUsers({makeUser("u1", c.stored), second});
        EXPECT_EQ(fresh.user()->password(), c.held);
        EXPECT_EQ(second->password(), c.held);
    }
}

TEST_F(UserManagerTest, EmptyUserTableHoldsNoUser)
{
    manager.setUsers({});
    EXPECT_FALSE(manager.user());
    EXPECT_FALSE(manager.userIsRegistered());
    EXPECT_TRUE(heard.empty());
}

// The password is stored enciphered and held in clear: the object stored keeps the
// cipher text, and the held user, still the same object, takes the clear one.
TEST_F(UserManagerTest, StoredPasswordRoundTripsThroughTheManager)
{
    // given a loaded user and an account user about to be stored
    hold(makeUser("u1"));
    auto held = manager.user();
    auto account = makeUser("u1", password, true, "acc-7");
    // when it is prepared for the store and then reported stored
    manager.prepareForSave(*account);
    manager.userUpdated(*account);
    // then the stored object carries the cipher text, the held user the clear password
    ASSERT_TRUE(account->password());
    EXPECT_NE(*account->password(), password);
    EXPECT_EQ(manager.decode(*account->password()), password);
    EXPECT_EQ(manager.user(), held);
    EXPECT_EQ(held->password(), password);
    EXPECT_TRUE(manager.userIsRegistered());
    EXPECT_EQ(held->registeredUserId(), "acc-7");
    EXPECT_EQ(types(), (std::vector<std::string>{UserManager::USER_CHANGE}));
}

TEST_F(UserManagerTest, CipherGivesBackAnyTextAndPadsAWholeBlock)
{
    for (const std::string& text :
         std::vector<std::string>{"", "a", "Pässwörd ✓ 日本語", "0123456789abcdef", std::string(100, 'x')}) {
        auto cipher = manager.encode(text);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(manager.decode(*cipher), text);
    }
    EXPECT_EQ(manager.encode("0123456789abcdef")->size(), 64u);
    EXPECT_EQ(manager.encode("secret"), secretCipher);
    // an empty password is not enciphered, so an empty stored text reads as empty
    model::User none;
    none.setPassword(std::string());
    manager.prepareForSave(none);
    EXPECT_EQ(none.password(), "");
}

// Without a usable key a password is dropped rather than stored in clear.
TEST_F(UserManagerTest, PasswordThatCannotBeEncipheredIsNotStored)
{
    UserManager keyless(app, "not a key");
    auto user = makeUser("u1", password);
    keyless.prepareForSave(*user);
    EXPECT_FALSE(user->password());
}

// The sign-in answer decides: join the account and merge, ask first when the device is
// linked to another account, or report the refusal.
TEST_F(UserManagerTest, SignInAnswerDecidesBetweenJoiningAskingAndReporting)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<model::User> held;
        json answer;
        const char* heardType;
        const char* faultCode;
        const char* faultMessage;
    };
    const Case cases[] = {
        {"unlinked device", makeUser("u1"), success("acc-7"), events::RegisteredUserEvent::SAVE_AND_MERGE, nullptr,
         nullptr},
        {"same account", makeUser("u1", nullptr, true, "acc-7"), success("acc-7"),
         events::RegisteredUserEvent::SAVE_AND_MERGE, nullptr, nullptr},
        {"another account", makeUser("u1", nullptr, true, "acc-1"), success("acc-7"),
         events::RegisteredUserStateEvent::UPDATE_ERROR, "OVERWRITE_ACCOUNT", "Switch account error"},
        {"refused", makeUser("u1"), refusal("INVALID_LOGIN", "The e-mail address or the password is not right."),
         events::RegisteredUserStateEvent::VALIDATE_ERROR, "INVALID_LOGIN",
         "The e-mail address or the password is not right."},
        {"out of reach", makeUser("u1"), refusal("Client.Error.MessageSend", "connection refused"),
         events::RegisteredUserStateEvent::VALIDATE_ERROR, "Client.Error.MessageSend",
         "Could not connect to TivoraSync. You are either not online or the server is having some issues."},
        {"success naming no account", makeUser("u1"), json{{"status", "1"}, {"user", {{"name", "x"}}}},
         events::RegisteredUserStateEvent::VALIDATE_ERROR, "Client.Error.InvalidAnswer",
         UserManager::INVALID_ANSWER_MESSAGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.held);
        manager.registeredUserResult(c.answer, "ada@example.com", password);
        ASSERT_EQ(types(), (std::vector<std::string>{c.heardType}));
        const Heard& h = heard[0];
        if (c.faultCode) {
            ASSERT_TRUE(h.fault);
            EXPECT_EQ(h.fault->code, c.faultCode);
            EXPECT_EQ(h.fault->message, c.faultMessage);
            EXPECT_EQ((h.fault->message + h.fault->details).find(password), std::string::npos);
        } else {
            ASSERT_TRUE(h.user);
            EXPECT_EQ(h.user->id(), "u1");
            EXPECT_EQ(h.user->name(), "Ada Lovelace");
            EXPECT_EQ(h.user->email(), "ada@example.com");
            EXPECT_EQ(h.user->password(), password);
            EXPECT_TRUE(h.user->isRegistered());
            EXPECT_EQ(h.user->registeredUserId(), "acc-7");
        }
        // the held user changes only once the account user is stored
        EXPECT_EQ(manager.user()->registeredUserId(), c.held->registeredUserId());
        EXPECT_FALSE(manager.user()->password());
    }
}

// After the warning the user's choice decides between merging and replacing.
TEST_F(UserManagerTest, ChoiceAfterTheWarningMergesOrReplaces)
{
    struct Case
    {
        const char* name;
        const char* account;
        bool merge;
        json answer;
        const char* heardType;
    };
    const Case cases[] = {
        {"merge into another account", "acc-1", true, success("acc-7"), events::RegisteredUserEvent::SAVE_AND_MERGE},
        {"replace by another account", "acc-1", false, success("acc-7"), events::RegisteredUserEvent::SAVE_AND_DELETE},
        {"the same account after all", "acc-7", false, success("acc-7"), events::RegisteredUserEvent::SAVE_AND_MERGE},
        {"refused meanwhile", "acc-1", false, refusal("INVALID_LOGIN", "No."),
         events::RegisteredUserStateEvent::VALIDATE_ERROR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hold(makeUser("u1", nullptr, true, c.account));
        manager.registeredUserResultWithInstructions(c.answer, "ada@example.com", password, c.merge);
        ASSERT_EQ(types(), (std::vector<std::string>{c.heardType}));
        if (heard[0].user) {
            EXPECT_EQ(heard[0].user->registeredUserId(), "acc-7");
        }
    }
}

// Against the loopback service: its answers, and a service that cannot be reached,
// reach the account screen as the events it shows.
TEST_F(UserManagerTest, SignInThroughTheServiceReportsEachOutcome)
{
    platform::loop::ManualRunLoop loop;
    test::LoopbackSyncService service;
    ASSERT_TRUE(service.isRunning());
    std::string account = service.addAccount("ada@example.com", password, "Ada Lovelace");
    platform::remote::RemoteClient client(loop, service.baseAddress());
    hold(makeUser("u1"));
    auto signIn = [&](const std::string& secret) {
        heard.clear();
        auto outcome =
            test::awaitAnswer(loop, client.call("signIn", json{{"email", "ada@example.com"}, {"password", secret}}));
        if (outcome.fault)
            manager.registeredUserFault(*outcome.fault);
        else
            manager.registeredUserResult(*outcome.result, "ada@example.com", secret);
    };

    // the right password joins the account
    signIn(password);
    ASSERT_EQ(types(), (std::vector<std::string>{events::RegisteredUserEvent::SAVE_AND_MERGE}));
    EXPECT_EQ(heard[0].user->registeredUserId(), account);
    EXPECT_EQ(heard[0].user->name(), "Ada Lovelace");

    // a wrong one is refused with the service's code and text
    signIn("wrong");
    ASSERT_EQ(types(), (std::vector<std::string>{events::RegisteredUserStateEvent::VALIDATE_ERROR}));
    EXPECT_EQ(heard[0].fault->code, "INVALID_LOGIN");
    EXPECT_FALSE(heard[0].fault->message.empty());

    // a service that is gone gives the connection message
    service.stop();
    signIn(password);
    ASSERT_EQ(types(), (std::vector<std::string>{events::RegisteredUserStateEvent::VALIDATE_ERROR}));
    EXPECT_EQ(heard[0].fault->code, platform::remote::faultCodes::messageSend);
    EXPECT_EQ(heard[0].fault->message, UserManager::NO_CONNECTION_MESSAGE);
    EXPECT_TRUE(heard[0].fault->details.empty());
}

TEST_F(UserManagerTest, UnlinkingKeepsNameAndEmailAndDropsTheAccount)
{
    hold(makeUser("u1", secretCipher, true, "acc-7"));
    manager.unlinkUser();
    ASSERT_EQ(types(), (std::vector<std::string>{events::UserEvent::SAVE}));
    const model::User& saved = *heard[0].user;
    EXPECT_EQ(saved.id(), "u1");
    EXPECT_EQ(saved.name(), "Ada");
    EXPECT_EQ(saved.email(), "ada@example.com");
    EXPECT_FALSE(saved.password());
    EXPECT_FALSE(saved.isRegistered());
    EXPECT_FALSE(saved.registeredUserId());
    // the held user stays linked until the unlinked one is stored
    EXPECT_TRUE(manager.userIsRegistered());
}

TEST_F(UserManagerTest, FinishedMergeAsksToStoreTheAccountUser)
{
    auto account = makeUser("u1", password, true, "acc-7");
    manager.saveAndMergeFinished(account);
    ASSERT_EQ(types(), (std::vector<std::string>{events::UserEvent::SAVE}));
    EXPECT_EQ(heard[0].user, account);
}

// A "start fresh" whose wipe fails reaches the account screen as a failed sign-in, and
// the account user is not stored.
class UserManagerStoreTest : public test::DatabaseFixture
{};

TEST_F(UserManagerStoreTest, FailedWipeReachesTheAccountScreen)
{
    // given a wipe that cannot finish
    exec("DROP TABLE recurrence_date;");
    platform::events::EventDispatcher app;
    UserManager manager(app, key);
    Syncing store(service());
    std::vector<std::string> heard;
    auto listening = app.listen(events::RegisteredUserStateEvent::VALIDATE_ERROR, [&](platform::events::Event& e) {
        const auto& fault = platform::events::as<events::RegisteredUserStateEvent>(e).fault;
        heard.push_back(fault ? fault->code : "no fault");
    });
    auto saving = app.listen(events::UserEvent::SAVE, [&](platform::events::Event&) { heard.push_back("save"); });
    // when the local data is wiped for another account, as the account map chains it
    auto account = makeUser("u1", password, true, "acc-7");
    store.deleteAll().addResponder([&](const data::KeyedResult&) { manager.saveAndMergeFinished(account); },
                                   [&](const Fault& fault) { manager.accountChangeFailed(fault); });
    settle();
    // then the screen hears the database's fault and nothing is stored
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NE(heard[0], "save");
    EXPECT_NE(heard[0], "no fault");
}

} // namespace
} // namespace tivora::sync
