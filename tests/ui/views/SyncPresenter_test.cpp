/*
 * Checks the presenter behind the account form by feeding it inputs, sync statuses and answers,
 * then reading its state, error texts and outgoing events. The fixture plays the account service:
 * it keeps the account requests the presenter dispatches and answers when a test says so, which
 * lets a test hold a request open as long as it likes. Two tables drive the input checks and the
 * answers, and the answer table runs in both error modes. The recording lists grow through a test,
 * so the tests clear them just before the step they want to watch.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NavigationEvent.h"
#include "events/PreferenceEvent.h"
#include "events/RegisteredUserEvent.h"
#include "events/RegisteredUserStateEvent.h"
#include "events/SyncingEvent.h"
#include "events/UserStateEvent.h"
#include "platform/date/LocalCalendar.h"
#include "ui/views/preferences/SyncPresenter.h"

namespace tivora::ui::views {
namespace {

using events::RegisteredUserEvent;
using events::RegisteredUserStateEvent;
using events::UserStateEvent;
using Lines = std::vector<std::string>;
using S = SyncPresenter;

// Given to the presenter at setup and expected back unchanged in the link of a refused login.
constexpr const char* RECOVERY = "https://tivora.app/recover";

// Each call makes a new user with the same id, name and address, so a test can tell a copy from
// the original by its pointer as well as by its fields.
std::shared_ptr<model::User> makeUser(bool registered)
{
    auto user = std::make_shared<model::User>();
    user->setId(std::string("u1"));
    user->setName(std::string("Ada"));
    user->setEmail(std::string("ada@example.com"));
    user->setIsRegistered(registered);
    return user;
}

// The presenter in either error mode, with every account request it sends kept and
// its state changes written down.
class SyncPresenterTest : public ::testing::Test
{
public:
    // The default argument lets plain tests build the fixture in popup mode; the input mode
    // classes pass false. The mode goes into the presenter's constructor, so it cannot be switched
    // within a test.
    explicit SyncPresenterTest(bool popup = true) : presenter(app, popup)
    {
        presenter.setRecoveryLink(RECOVERY);
        for (const char* type :
             {RegisteredUserEvent::SAVE, RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS, RegisteredUserEvent::REMOVE})
            subscriptions.push_back(app.listen(type, [this](platform::events::Event& event) {
                // The event is copied because the sender's object need not outlive the dispatch.
                // The copy still points to the same user, which the tests compare by identity. The
                // cast holds because the three types listened to are those of RegisteredUserEvent.
                sent.push_back(std::make_shared<RegisteredUserEvent>(static_cast<RegisteredUserEvent&>(event)));
            }));
        // Writes down the state read at the moment of the announcement, so a state that changes
        // without an event does not appear in the list.
        subscriptions.push_back(presenter.listen(
            S::STATE_CHANGED, [this](platform::events::Event&) { states.push_back(presenter.state()); }));
        for (const char* type : {S::WARNING_VISIBLE_CHANGED, S::ERROR_DATA_CHANGED, S::ERROR_STRING_CHANGED,
                                 S::EMAIL_ERROR_STRING_CHANGED, S::PASSWORD_ERROR_STRING_CHANGED})
            subscriptions.push_back(
                presenter.listen(type, [this](platform::events::Event& event) { announced.push_back(event.type); }));
    }

    // Takes unregistered users too, despite its name. Setting the user may itself change the
    // state, so states is emptied afterwards; sent and announced are left as they are.
    void signedIn(bool registered)
    {
        user = makeUser(registered);
        presenter.setUser(user);
        states.clear();
    }
    // Plays the service's reply. A fault is attached when a code or a message is given, so an
    // error type can also go out with none. Tests read the presenter right after the call and so
    // count on its handlers having run by then.
    template <typename E> void answer(const char* type, const char* code = "", const char* message = "")
    {
        E event(type);
        if (*code || *message)
            event.fault = platform::async::Fault{code, message, ""};
        app.dispatchEvent(event);
    }
    // Returns the types in the order sent, so one comparison checks what was sent, how often and
    // in which order.
    std::vector<std::string> sentTypes() const
    {
        std::vector<std::string> out;
        for (const auto& request : sent)
            out.push_back(request->type);
        return out;
    }

    // Has to stand above presenter, whose constructor takes it: members are built in the order of
    // declaration and destroyed in reverse.
    platform::events::EventDispatcher app;
    SyncPresenter presenter;
    // The same object the presenter holds, so a test can change the user as the service would
    // before sending the answer.
    std::shared_ptr<model::User> user;
    std::vector<std::shared_ptr<RegisteredUserEvent>> sent;
    Lines states;
    Lines announced;
    // Kept for the fixture's whole life. Declared last, the subscriptions are destroyed first,
    // before the lists their handlers write to.
    std::vector<platform::events::Subscription> subscriptions;
};

// One pair of inputs with the error text expected for each; an empty text means that input is
// accepted.
struct InputCase
{
    const char* name;
    const char* email;
    const char* password;
    const char* emailError;
    const char* passwordError;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes.
void PrintTo(const InputCase& c, std::ostream* out)
{
    *out << c.name;
}

class SyncPresenterInputs : public SyncPresenterTest, public ::testing::WithParamInterface<InputCase>
{};

// Both inputs are always checked; anything wrong sends nothing and keeps the state.
TEST_P(SyncPresenterInputs, AreCheckedTogether)
{
    const auto& c = GetParam();
    signedIn(false);
    presenter.saveUserInfo(c.email, c.password);
    EXPECT_EQ(presenter.emailErrorString(), c.emailError);
    EXPECT_EQ(presenter.passwordErrorString(), c.passwordError);
    // Both expected texts have to be empty for a request to go out. "PasswordOfBlanks" has a good
    // address, yet its password error means nothing is sent and no state is announced.
    const bool valid = !*c.emailError && !*c.passwordError;
    EXPECT_EQ(sent.size(), valid ? 1u : 0u);
    // For an unregistered user the state during the check is "validating"; a registered one gets
    // "logInValidating" instead.
    EXPECT_EQ(states, valid ? Lines{"validating"} : Lines{});
}

// Blanks include tabs, as " \t " counts as an empty password. The valid pair carries blanks at its
// ends to show that they do not fail the check.
const InputCase inputCases[] = {
    {"BothEmpty", "", "", "Email is required", "Password is required"},
    {"BlanksOnly", "   ", " \t ", "Email is required", "Password is required"},
    {"MalformedAddress", "ada@", "secret", "Please enter a valid email address", ""},
    {"PasswordOfBlanks", "ada@example.com", "   ", "", "Password is required"},
    {"Valid", "  ada@example.com ", " secret ", "", ""},
};
// GoogleTest builds test names from these, which is why the case names are unique and made of
// letters alone.
INSTANTIATE_TEST_SUITE_P(Cases, SyncPresenterInputs, ::testing::ValuesIn(inputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SyncPresenterTest, TheSentUserIsACopyWithTheTrimmedInputs)
{
    signedIn(true);
    // Only the ends are trimmed: the blank inside "new secret" has to survive.
    presenter.saveUserInfo("  bob@example.com ", "\tnew secret  ");
    ASSERT_EQ(sent.size(), 1u);
    const auto& request = *sent[0];
    EXPECT_EQ(request.type, RegisteredUserEvent::SAVE);
    // Compares pointers: the request must carry another object, with the id, name and registration
    // taken over from the held user.
    EXPECT_NE(request.user, user);
    EXPECT_EQ(request.user->id(), "u1");
    EXPECT_EQ(request.user->name(), "Ada");
    EXPECT_TRUE(request.user->isRegistered());
    EXPECT_EQ(request.user->email(), "bob@example.com");
    EXPECT_EQ(request.user->password(), "new secret");
    // The held user keeps its old address while the request is open, so a refusal leaves nothing
    // to undo there.
    EXPECT_EQ(user->email(), "ada@example.com");
    EXPECT_EQ(states, Lines{"logInValidating"});
}

TEST_F(SyncPresenterTest, TheSwitchChoiceTravelsWithTheRequest)
{
    signedIn(true);
    // The last argument has to arrive as the request's merge flag, and the request goes out under
    // a type of its own rather than as a plain save.
    presenter.confirmSaveUserInfo("bob@example.com", "secret", false);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->type, RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS);
    EXPECT_FALSE(sent[0]->merge);
}

// One request at a time: Enter during "Checking Login", or a second "Start fresh",
// sends nothing until the service has answered.
TEST_F(SyncPresenterTest, NoSecondRequestWhileOneIsUnanswered)
{
    signedIn(true);
    presenter.confirmSaveUserInfo("bob@example.com", "secret", false);
    presenter.confirmSaveUserInfo("bob@example.com", "secret", false);
    presenter.saveUserInfo("bob@example.com", "secret");
    // The checks still run while a request is open: the empty address gets its error text although
    // nothing can be sent.
    presenter.saveUserInfo("", "");
    EXPECT_EQ(presenter.emailErrorString(), "Email is required");
    EXPECT_EQ(sentTypes(), Lines{RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS});

    // Any of these four answers has to end the wait. The first one answers the request sent above,
    // and each later one answers the save left open by the pass before.
    for (const char* answerType :
         {"UserStateEvent.UPDATE_RESULT", "UserStateEvent.UPDATE_ERROR", "RegisteredUserStateEvent.UPDATE_ERROR",
          "RegisteredUserStateEvent.VALIDATE_ERROR"}) {
        sent.clear();
        // The class has to fit the type's prefix: "UserStateEvent" starts with "User", while
        // "RegisteredUserStateEvent" does not.
        if (std::string(answerType).starts_with("User"))
            answer<UserStateEvent>(answerType);
        else
            answer<RegisteredUserStateEvent>(answerType);
        presenter.saveUserInfo("bob@example.com", "secret");
        // The first save shows that the wait is over, the second that a new one has begun, so a
        // single SAVE is expected.
        presenter.saveUserInfo("bob@example.com", "secret");
        EXPECT_EQ(sentTypes(), Lines{RegisteredUserEvent::SAVE}) << answerType;
    }

    // An unlink waits for its answer too.
    answer<UserStateEvent>(UserStateEvent::UPDATE_RESULT);
    // The loop's last save was still open and has just been answered; clearing the list leaves the
    // unlink as the first entry.
    sent.clear();
    presenter.removeAccount();
    presenter.saveUserInfo("bob@example.com", "secret");
    EXPECT_EQ(sentTypes(), Lines{RegisteredUserEvent::REMOVE});
}

TEST_F(SyncPresenterTest, UnlinkingSendsTheUserItselfWithoutAProgressDisplay)
{
    signedIn(true);
    presenter.removeAccount();
    ASSERT_EQ(sent.size(), 1u);
    // Unlike a save, unlinking sends the held user itself, not a copy.
    EXPECT_EQ(sent[0]->user, user);
    EXPECT_EQ(presenter.state(), "logInValidating");
    // The state had already moved to "logInValidating", but silently: no change was announced, so
    // a view following the event shows no progress.
    EXPECT_TRUE(states.empty());

    // Stands for the service's work: the flag is cleared before the answer, and the presenter then
    // takes its state from it.
    user->setIsRegistered(false);
    answer<UserStateEvent>(UserStateEvent::UPDATE_RESULT);
    EXPECT_EQ(states, Lines{"logOut"});
}

// One answer to an open save and everything expected of the presenter afterwards, as popup mode
// shows it.
struct AnswerCase
{
    const char* name;
    // The user's registration when the save is sent; the answer may change it.
    bool registered;
    // Gets the fixture, because some cases change the user or ask for an unlink before they
    // answer.
    std::function<void(SyncPresenterTest&)> answer;
    const char* state;
    bool warning;
    const char* errorString;
    std::optional<SyncPresenter::ErrorLink> errorData;
    // The exact announcements in their order, from the end of the save onwards.
    Lines announced;
};

void PrintTo(const AnswerCase& c, std::ostream* out)
{
    *out << c.name;
}

class SyncPresenterAnswers : public SyncPresenterTest, public ::testing::WithParamInterface<AnswerCase>
{};

TEST_P(SyncPresenterAnswers, SetStateWarningAndError)
{
    const auto& c = GetParam();
    signedIn(c.registered);
    // Opens the request that the case then answers. Whatever the save itself announces is cleared
    // afterwards, so the list holds the answer's effects alone.
    presenter.saveUserInfo("bob@example.com", "secret");
    announced.clear();
    c.answer(*this);
    EXPECT_EQ(presenter.state(), c.state);
    EXPECT_EQ(presenter.warningVisible(), c.warning);
    EXPECT_EQ(presenter.errorString(), c.errorString);
    EXPECT_EQ(presenter.errorData(), c.errorData);
    EXPECT_EQ(announced, c.announced);
}

// The expected state follows the user's registration after the answer: "logIn" when registered,
// "logOut" when not, whether the answer was a success or a refusal.
const AnswerCase answerCases[] = {
    {"SignedIn",
     false,
     [](SyncPresenterTest& t) {
         // The account became registered while the request was open, so the same result event that
         // keeps a registered user at "logIn" here moves an unregistered one there.
         t.user->setIsRegistered(true);
         t.answer<UserStateEvent>(UserStateEvent::UPDATE_RESULT);
     },
     "logIn",
     false,
     "",
     std::nullopt,
     {"warningVisibleChanged", "errorStringChanged"}},
    {"LoginUpdated",
     true,
     [](SyncPresenterTest& t) { t.answer<UserStateEvent>(UserStateEvent::UPDATE_RESULT); },
     "logIn",
     false,
     "",
     std::nullopt,
     {"warningVisibleChanged", "errorStringChanged"}},
    {"AnotherAccount",
     true,
     [](SyncPresenterTest& t) {
         // This code raises the warning instead of an error: the fault has a message, yet
         // errorString stays empty and no error change is announced.
         t.answer<RegisteredUserStateEvent>(RegisteredUserStateEvent::UPDATE_ERROR, "OVERWRITE_ACCOUNT",
                                            "Switch account error");
     },
     "logIn",
     true,
     "",
     std::nullopt,
     {"warningVisibleChanged"}},
    {"InvalidLoginOffersTheRecoveryPage",
     false,
     [](SyncPresenterTest& t) {
         // The code, not the event type, brings the link: the next case sends the same type with
         // another code and gets its message without one.
         t.answer<RegisteredUserStateEvent>(RegisteredUserStateEvent::VALIDATE_ERROR, "INVALID_LOGIN", "Wrong login");
     },
     "logOut",
     false,
     "Wrong login",
     SyncPresenter::ErrorLink{RECOVERY, "Reset your password"},
     {"warningVisibleChanged", "errorDataChanged", "errorStringChanged"}},
    {"OtherRefusalOffersNoLink",
     true,
     [](SyncPresenterTest& t) {
         t.answer<RegisteredUserStateEvent>(RegisteredUserStateEvent::VALIDATE_ERROR, "Client.Error.MessageSend",
                                            "Could not connect");
     },
     "logIn",
     false,
     "Could not connect",
     std::nullopt,
     {"warningVisibleChanged", "errorDataChanged", "errorStringChanged"}},
    {"FailedUnlinkKeepsTheAccount",
     true,
     [](SyncPresenterTest& t) {
         // The unlink is asked for while the save is still open. Its failure shows the fault's
         // message, keeps "logIn" and announces nothing about the warning or the link.
         t.presenter.removeAccount();
         t.answer<UserStateEvent>(UserStateEvent::UPDATE_ERROR, "SQLITE_BUSY", "User not saved");
     },
     "logIn",
     false,
     "User not saved",
     std::nullopt,
     {"errorStringChanged"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, SyncPresenterAnswers, ::testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// In input mode the answers move the state and the warning the same way; a refusal
// offers no link.
class SyncPresenterAnswersInInputMode : public SyncPresenterTest, public ::testing::WithParamInterface<AnswerCase>
{
public:
    SyncPresenterAnswersInInputMode() : SyncPresenterTest(false) {}
};

// Runs the table above but leaves out its error text, link and announcements, which describe popup
// mode. The link must be empty here even for the invalid login.
TEST_P(SyncPresenterAnswersInInputMode, SetStateAndWarning)
{
    const auto& c = GetParam();
    signedIn(c.registered);
    presenter.saveUserInfo("bob@example.com", "secret");
    c.answer(*this);
    EXPECT_EQ(presenter.state(), c.state);
    EXPECT_EQ(presenter.warningVisible(), c.warning);
    EXPECT_FALSE(presenter.errorData());
}
INSTANTIATE_TEST_SUITE_P(Cases, SyncPresenterAnswersInInputMode, ::testing::ValuesIn(answerCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SyncPresenterInInputMode : public SyncPresenterTest
{
public:
    SyncPresenterInInputMode() : SyncPresenterTest(false) {}
};

TEST_F(SyncPresenterInInputMode, PutsTheRefusalUnderBothInputs)
{
    signedIn(false);
    presenter.saveUserInfo("bob@example.com", "secret");
    announced.clear();
    answer<RegisteredUserStateEvent>(RegisteredUserStateEvent::VALIDATE_ERROR, "INVALID_LOGIN", "Wrong login");
    EXPECT_EQ(presenter.emailErrorString(), "Wrong login");
    EXPECT_EQ(presenter.passwordErrorString(), "Wrong login");
    // The general error text stays empty, since the message already stands under the inputs; a
    // view showing both would repeat it.
    EXPECT_EQ(presenter.errorString(), "");
    // The two input texts are announced before the warning and the general error. The last two are
    // announced even though the link and the text are empty.
    EXPECT_EQ(announced, (Lines{"emailErrorStringChanged", "passwordErrorStringChanged", "warningVisibleChanged",
                                "errorDataChanged", "errorStringChanged"}));

    // A new save with valid inputs takes the old refusal away at once, before any answer has come.
    presenter.saveUserInfo("bob@example.com", "secret");
    EXPECT_EQ(presenter.emailErrorString(), "");
    EXPECT_EQ(presenter.passwordErrorString(), "");
}

TEST_F(SyncPresenterTest, StatusAndUserReplaceTheState)
{
    signedIn(false);
    presenter.saveUserInfo("bob@example.com", "secret");
    presenter.setSyncStatus("sleeping");
    // A status arriving while the save is open replaces "validating" with the state that fits the
    // unregistered user.
    EXPECT_EQ(states, (Lines{"validating", "logOut"}));

    signedIn(true);
    presenter.setSyncStatus("syncing");
    user->setIsRegistered(true);
    answer<UserStateEvent>(UserStateEvent::UPDATE_RESULT);
    presenter.setSyncStatus("offline");
    // Three steps follow the sign-in but two states are listed: either the result or the "offline"
    // status changed nothing and so was not announced.
    EXPECT_EQ(states, (Lines{"syncing", "logIn"}));
    EXPECT_EQ(presenter.email(), "ada@example.com");

    signedIn(false);
    // The unregistered user has an address as well, but the presenter gives it out for a
    // registered one only.
    EXPECT_EQ(presenter.email(), "");
}

TEST_F(SyncPresenterTest, SyncBlockFollowsStatusAndSwitch)
{
    presenter.setSyncStatus("sleeping");
    // A working status is not enough: the button also needs the switch to be on. Going offline
    // hides it again and shows the notice in its place.
    EXPECT_FALSE(presenter.syncButtonVisible());
    presenter.setSyncEnabled(true);
    EXPECT_TRUE(presenter.syncButtonVisible());
    EXPECT_FALSE(presenter.offlineNoticeVisible());
    presenter.setSyncStatus("offline");
    EXPECT_FALSE(presenter.syncButtonVisible());
    EXPECT_TRUE(presenter.offlineNoticeVisible());
}

TEST_F(SyncPresenterTest, TheSwitchSavesTheUsersPreference)
{
    signedIn(true);
    std::vector<events::PreferenceEvent> saved;
    // The subscriptions are held in named variables so that they last until the end of the test.
    auto heard = app.listen(events::PreferenceEvent::SAVE, [&saved](platform::events::Event& event) {
        saved.push_back(static_cast<events::PreferenceEvent&>(event));
    });
    int manual = 0;
    auto syncs = app.listen(events::SyncingEvent::START_MANUAL, [&manual](platform::events::Event&) { ++manual; });
    presenter.changeSync(true);
    presenter.changeSync(false);
    presenter.sync();
    ASSERT_EQ(saved.size(), 2u);
    // The choice is stored as a number, 1 for on and 0 for off, under the user's id.
    EXPECT_EQ(saved[0].preference,
              (events::PreferenceRecord{std::string("syncEnabled"), std::int64_t{1}, std::string("u1")}));
    EXPECT_EQ(saved[1].preference->value, platform::fields::Value{std::int64_t{0}});
    // The id travels inside the record; the event's own userId stays empty.
    EXPECT_FALSE(saved[0].userId);
    // One manual start in all three calls, so flipping the switch does not add one of its own.
    EXPECT_EQ(manual, 1);
}

TEST_F(SyncPresenterTest, TheLastSyncLineReadsLocalTime)
{
    // With no time given the line is empty, while a time of 0 ms reads "Never"; the two cases must
    // stay apart.
    EXPECT_EQ(presenter.syncedOnString(), "");
    presenter.setSyncedOn(platform::date::fromMs(0));
    EXPECT_EQ(presenter.syncedOnString(), "Last Sync: Never");
    // Built from local fields, so the expected text is the same in whatever time zone the test
    // runs.
    presenter.setSyncedOn(
        platform::date::fromLocalFields({.year = 2000, .month = 1, .day = 1, .hour = 21, .minute = 5}));
    // 21:05 becomes 9:05 PM: twelve is taken off the hour, the minute keeps its leading zero, and
    // the day and hour have none.
    EXPECT_EQ(presenter.syncedOnString(), "Last Sync: Sat, 1 Jan 2000 - 9:05 PM");
    presenter.setSyncedOn(
        platform::date::fromLocalFields({.year = 2024, .month = 2, .day = 29, .hour = 0, .minute = 7}));
    // The hour 0 has to read as 12 AM, not 0 AM; the date is a leap day, which checks the weekday
    // and the month's length too.
    EXPECT_EQ(presenter.syncedOnString(), "Last Sync: Thu, 29 Feb 2024 - 12:07 AM");
}

} // namespace
} // namespace tivora::ui::views
