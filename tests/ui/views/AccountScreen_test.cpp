/*
 * Drives the TivoraSync account screen through its inputs and touches and checks the presenter's
 * state, the visible controls and the rows in the app's database. Most tests use the AccountScreen
 * fixture, which starts the app with this screen as its content and a loopback service to answer
 * it. Its touch() returns before the answer has been processed and settle() runs the loop until
 * idle, so a test chooses whether to look at the state in between or at the outcome. One test
 * reaches the screen through the settings menu instead, and the last builds prepared scenes at
 * several densities, writes a picture of each and checks where things stand.
 */
#include <QImage>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "app/ui/ShownScreen.h"
#include "components/Text.h"
#include "events/InjectionEvent.h"
#include "events/PreferenceEvent.h"
#include "events/RegisteredUserEvent.h"
#include "events/SyncingEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/TextInput.h"
#include "support/FileQuery.h"
#include "support/LoopbackSyncService.h"
#include "support/ui/Finger.h"
#include "support/ui/Fixtures.h"
#include "support/ui/SettingsForms.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "sync/UserManager.h"
#include "ui/views/preferences/PreferencesTivoraSync.h"
#include "ui/views/preferences/SyncPresenter.h"
#include "ui/views/preferences/TivoraSync.h"
#include "widgets/callout/ErrorContent.h"
#include "widgets/callout/TooltipContainer.h"

namespace tivora::ui::views {
namespace {

using Lines = std::vector<std::string>;
using app::testing::ShownScreen;

constexpr const char* ADA = "ada@example.com";
constexpr const char* ADA_PASSWORD = "correct horse";
constexpr const char* GRACE = "grace@example.com";
constexpr const char* GRACE_PASSWORD = "battery staple";
// The recovery link is expected at this base with "/recover" appended.
constexpr const char* ACCOUNT_SITE = "https://account.tivora.test";
// Compared word for word with the callout, so a change to the app's wording has to be made here
// too.
constexpr const char* UNREACHABLE =
    "Could not connect to TivoraSync. You are either not online or the server is having some issues.";

// The real app with the account screen as its main view, given the shared presenter
// as a slide-in would, against the loopback sync service (or, offline, a port that
// refuses every connection); a tapped link is recorded instead of opened.
class AccountScreen
{
public:
    // The accounts and the service's address are in place before the app starts. With online false
    // the address is never handed over, and the phone fixture keeps the one it came with.
    explicit AccountScreen(bool online = true)
    {
        service.addAccount(ADA, ADA_PASSWORD, "Ada");
        service.addAccount(GRACE, GRACE_PASSWORD, "Grace");
        if (online)
            phone.syncUrl = service.baseAddress();
        // The opener is static, shared by all Text components, and captures this object; the
        // destructor has to take it back.
        components::Text::setLinkOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        app::PhoneSettings settings;
        // Replaces the app's usual main view by the screen itself, so the tests need no
        // navigation.
        settings.content = [] { return std::make_unique<PreferencesTivoraSync>(); };
        settings.links.accountUrl = ACCOUNT_SITE;
        phone.start(std::move(settings));
        screen = dynamic_cast<PreferencesTivoraSync*>(phone.root->content());
        // Sent by hand, and only after start(), because the presenter the screen receives lives in
        // the running app's registry. The settle() that follows lets the screen finish building
        // before a test touches it.
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        screen->dispatchEvent(injection);
        settle();
    }
    // Without this a link tapped in a later test would call into a destroyed object.
    ~AccountScreen() { components::Text::setLinkOpener(nullptr); }

    TivoraSync& panel() { return *screen->tivoraSync(); }
    SyncPresenter& presenter() { return *screen->model(); }
    // Sets the texts directly, without key events, and sends nothing; the request needs a touch on
    // the button or Enter.
    void type(const char* email, const char* password)
    {
        panel().emailInput()->setText(email);
        panel().passwordInput()->setText(password);
    }
    // A touch in the middle of the target; the answers it asks for are not waited for.
    void touch(const platform::ui::DisplayObject& target)
    {
        // The finger takes stage coordinates, so the target's own middle is converted first.
        const QPointF centre = target.localToGlobal(QPointF(target.width() / 2, target.height() / 2));
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(centre);
        finger.release(centre, 60);
    }
    // Work and frames can set each other off: an answer changes the screen, and the frames that
    // show it may post more work. Hence the loop is run dry both before and after the 30 frames.
    void settle()
    {
        phone.harness.loop().runUntilIdle();
        phone.harness.advanceFrames(30);
        phone.harness.loop().runUntilIdle();
    }
    // The whole round trip: when this returns, the answer, a refusal or a connection error has
    // already reached the screen.
    void signIn(const char* email, const char* password)
    {
        type(email, password);
        touch(*panel().signInButton());
        settle();
    }
    // A popup that has no callout yet counts as closed.
    static bool open(const widgets::ErrorPopup& popup) { return popup.callout() && popup.callout()->isOpen(); }
    // Gives an empty text when the popup has no content or content of another type, so a
    // comparison with an expected message fails instead of crashing.
    static QString calloutText(const widgets::ErrorPopup& popup)
    {
        auto* words = dynamic_cast<widgets::ErrorContent*>(popup.errorContent());
        return words ? words->text() : QString();
    }
    // True only if the object and all its ancestors are visible and it is on a stage, so a visible
    // button inside a hidden group does not count. Null is allowed and gives false.
    bool shown(const platform::ui::DisplayObject* object) const
    {
        for (const platform::ui::DisplayObject* at = object; at; at = at->displayParent())
            if (!at->isVisible())
                return false;
        return object && object->stage();
    }
    // Reads the database file itself, so these checks prove what was stored and not merely what
    // the app holds in memory.
    Lines column(const std::string& sql)
    {
        return test::queryColumn(phone.folder.path() / "storage" / model::DatabaseSetup::DB_NAME, sql);
    }

    // Declared before phone and so destroyed after it: the service is still there while the app
    // shuts down.
    test::LoopbackSyncService service;
    app::testing::PhoneFixture phone{160};
    // Not owned; it points into the content of phone.root.
    PreferencesTivoraSync* screen = nullptr;
    Lines opened;
};

// A valid sign-in shows "Checking Login" while the service answers, then the signed-in
// form: "Update Login", both blocks, the account's address in the e-mail input.
TEST(AccountScreenTest, AValidSignInEndsOnUpdateLoginWithTheBlocks)
{
    AccountScreen account;
    ASSERT_TRUE(account.screen && account.screen->model());
    // The same object and not just an equal one: the screen works on the app's shared presenter,
    // so state set elsewhere in the app shows here.
    EXPECT_EQ(account.screen->model(), account.phone.app().registry().find<SyncPresenter>());
    EXPECT_EQ(account.screen->topBar()->title(), "TivoraSync");
    EXPECT_EQ(account.panel().heading()->text(), "Sign in to TivoraSync");
    EXPECT_EQ(account.panel().signInButton()->label(), "Sign In");
    EXPECT_TRUE(account.panel().passwordInput()->displayAsPassword());

    // The spaces around the address are deliberate. The label and the database row checked at the
    // end hold it without them, so the sign-in has to trim.
    account.type(" ada@example.com ", ADA_PASSWORD);
    account.touch(*account.panel().signInButton());
    // One frame only, so the panel can show its waiting state while the answer is still
    // outstanding; settle() here would run past it.
    account.phone.harness.advanceFrames(1);
    ASSERT_TRUE(account.panel().progressText());
    EXPECT_EQ(account.panel().progressText()->text(), "Checking Login");
    EXPECT_TRUE(account.shown(account.panel().progressText()));
    // Progress text and button exclude each other; the same pair is checked the other way round
    // after settling.
    EXPECT_FALSE(account.shown(account.panel().signInButton()));

    account.settle();
    EXPECT_EQ(account.presenter().state(), "logIn");
    EXPECT_TRUE(account.shown(account.panel().signInButton()));
    EXPECT_EQ(account.panel().signInButton()->label(), "Update Login");
    EXPECT_FALSE(account.shown(account.panel().progressText()));
    EXPECT_TRUE(account.panel().syncBlock().shown());
    EXPECT_TRUE(account.panel().unlinkBlock().shown());
    EXPECT_EQ(account.panel().emailLabel(), ADA);
    // Joins address and flag into one string per row, so a single comparison covers both values
    // and also proves that there is exactly one user.
    EXPECT_EQ(account.column("SELECT email || ' ' || isRegistered FROM user"), Lines{std::string(ADA) + " 1"});
}

// A wrong password opens the callout under the password with the service's text and
// the recovery link, whose tap opens the https recovery page; the next check of the
// inputs replaces it, and a valid sign-in closes it.
TEST(AccountScreenTest, AWrongPasswordShowsTheServicesTextAndTheRecoveryLink)
{
    AccountScreen account;
    account.signIn(ADA, "wrong horse");
    EXPECT_EQ(account.presenter().state(), "logOut");
    // Kept as a reference because the same popup is looked at again after each of the following
    // steps.
    const widgets::ErrorPopup& popup = account.panel().passwordPopup();
    ASSERT_TRUE(AccountScreen::open(popup));
    EXPECT_FALSE(AccountScreen::open(account.panel().emailPopup()));
    // Guards the next two comparisons, which would also pass if all the texts were empty.
    EXPECT_FALSE(account.presenter().errorString().empty());
    // Compared with the presenter's text and not with a literal, because the wording comes from
    // the service.
    EXPECT_EQ(AccountScreen::calloutText(popup).toStdString(), account.presenter().errorString());
    EXPECT_EQ(account.panel().passwordErrorString().toStdString(), account.presenter().errorString());
    auto* words = dynamic_cast<widgets::ErrorContent*>(popup.errorContent());
    ASSERT_TRUE(words && words->linkField());
    EXPECT_EQ(words->linkField()->text(), "Reset your password");

    account.touch(*words->linkField());
    account.settle();
    // A comparison of the whole list: the tap opened this one page, once.
    EXPECT_EQ(account.opened, Lines{std::string(ACCOUNT_SITE) + "/recover"});

    // An empty password is refused by the input check, so the callout must change its text from
    // the service's answer to a local message.
    account.type(ADA, "");
    account.touch(*account.panel().signInButton());
    account.settle();
    ASSERT_TRUE(AccountScreen::open(popup));
    EXPECT_EQ(AccountScreen::calloutText(popup), "Password is required");
    // Still the same content object as before the second attempt: the popup keeps it and only its
    // link field has gone.
    EXPECT_FALSE(words->linkField()) << "the link went with the refusal";

    account.signIn(ADA, ADA_PASSWORD);
    // Gives the callout time to finish closing before it is tested.
    account.phone.harness.advanceFrames(60);
    EXPECT_FALSE(AccountScreen::open(popup));
    EXPECT_EQ(account.panel().signInButton()->label(), "Update Login");
}

// Both inputs empty open both callouts and send nothing.
TEST(AccountScreenTest, BothInputsEmptyOpenBothCallouts)
{
    AccountScreen account;
    // Compared as a difference, since starting the app may already have sent requests of its own.
    const auto before = account.service.requests().size();
    // The password of two spaces is meant: blanks alone must count as empty.
    account.signIn("", "  ");
    EXPECT_TRUE(AccountScreen::open(account.panel().emailPopup()));
    EXPECT_TRUE(AccountScreen::open(account.panel().passwordPopup()));
    EXPECT_EQ(AccountScreen::calloutText(account.panel().emailPopup()), "Email is required");
    EXPECT_EQ(AccountScreen::calloutText(account.panel().passwordPopup()), "Password is required");
    EXPECT_EQ(account.presenter().state(), "logOut");
    EXPECT_EQ(account.service.requests().size(), before);
}

// Without a reachable service the callout under the password says so.
TEST(AccountScreenTest, AnUnreachableServiceIsNamedUnderThePassword)
{
    // The service object still runs, but the app is not told its address.
    AccountScreen account(false);
    account.signIn(ADA, ADA_PASSWORD);
    EXPECT_EQ(account.presenter().state(), "logOut");
    ASSERT_TRUE(AccountScreen::open(account.panel().passwordPopup()));
    EXPECT_EQ(AccountScreen::calloutText(account.panel().passwordPopup()), UNREACHABLE);
    EXPECT_EQ(account.panel().signInButton()->label(), "Sign In");
}

// A login of another account shows the warning over the blocks; "Start fresh" and
// Continue send one request with that choice, and Enter while it is unanswered sends
// nothing more. The answer hides the warning.
TEST(AccountScreenTest, AnotherAccountAsksAndStartFreshIsSentOnce)
{
    AccountScreen account;
    account.signIn(ADA, ADA_PASSWORD);
    ASSERT_EQ(account.presenter().state(), "logIn");
    // One entry per request with a choice, holding its merge flag, so the list shows both how many
    // were sent and what was chosen.
    std::vector<bool> merges;
    int signIns = 0;
    // Both listeners are added after the first sign-in, so the counts start with the second
    // account.
    auto withInstructions = account.phone.app().dispatcher().listen(
        events::RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS, [&merges](platform::events::Event& e) {
            merges.push_back(static_cast<events::RegisteredUserEvent&>(e).merge);
        });
    auto plain = account.phone.app().dispatcher().listen(events::RegisteredUserEvent::SAVE,
                                                         [&signIns](platform::events::Event&) { ++signIns; });

    account.signIn(GRACE, GRACE_PASSWORD);
    // The plain request was sent once and answered with a question. The state stays "logIn"
    // because the first account remains linked until the user decides.
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(account.presenter().state(), "logIn");
    widgets::WarningPanel* warning = account.panel().warningPanel();
    ASSERT_TRUE(warning && account.shown(warning));
    EXPECT_TRUE(account.panel().syncBlock().shown());

    account.touch(*warning->freshBox());
    account.phone.harness.advanceFrames(2);
    // False means "Start fresh"; the choice is read back before it is confirmed.
    EXPECT_FALSE(account.panel().warningMergeOption());
    // No settle() before the Enter below: the request must still be unanswered when it arrives, as
    // that is the case under test.
    account.touch(*warning->confirmButton());
    platform::events::Event enter(platform::ui::TextInput::ENTER);
    account.panel().passwordInput()->dispatchEvent(enter);
    // Exactly one request, with merge off. A second entry would mean that Enter had repeated the
    // confirmation.
    EXPECT_EQ(merges, std::vector<bool>{false});
    EXPECT_EQ(signIns, 1) << "Enter while the answer is awaited sends nothing";

    account.settle();
    // Checked again after the answer, in case the Enter was only held back and sent later.
    EXPECT_EQ(merges, std::vector<bool>{false});
    // The panel may be gone or merely hidden; both pass.
    EXPECT_FALSE(account.panel().warningPanel() && account.shown(account.panel().warningPanel()));
    EXPECT_EQ(account.presenter().state(), "logIn");
    EXPECT_EQ(account.panel().emailLabel(), GRACE);
}

// "Unlink Now" ends on "Sign In": the blocks go and the e-mail input is emptied.
TEST(AccountScreenTest, UnlinkEndsOnSignInWithTheBlocksGone)
{
    AccountScreen account;
    account.signIn(ADA, ADA_PASSWORD);
    ASSERT_TRUE(account.panel().unlinkButton());
    account.touch(*account.panel().unlinkButton());
    // One frame without settling, to catch a progress display while the unlinking is still under
    // way.
    account.phone.harness.advanceFrames(1);
    EXPECT_FALSE(account.panel().progressText() && account.shown(account.panel().progressText()))
        << "unlinking shows no progress";
    account.settle();
    EXPECT_EQ(account.presenter().state(), "logOut");
    EXPECT_EQ(account.panel().signInButton()->label(), "Sign In");
    EXPECT_FALSE(account.panel().syncBlock().shown());
    EXPECT_FALSE(account.panel().unlinkBlock().shown());
    EXPECT_EQ(account.panel().emailLabel(), "");
    EXPECT_EQ(account.panel().passwordLabel(), ADA_PASSWORD) << "what the user typed stays";
    // The user's row stays in the table, still exactly one, and only its flag changes to 0.
    EXPECT_EQ(account.column("SELECT isRegistered FROM user"), Lines{"0"});
}

// The switch stores the sync preference of the user and comes back set; a running sync
// shows "Syncing" in place of the button until it ends.
TEST(AccountScreenTest, TheSwitchStoresThePreferenceAndTheSyncShowsSyncing)
{
    AccountScreen account;
    account.signIn(ADA, ADA_PASSWORD);
    widgets::Switcher* toggle = account.panel().syncSwitch();
    ASSERT_TRUE(toggle);
    // The sign-in may leave the switch on or off. It is turned off first, so that the touch under
    // test always turns it on.
    if (account.panel().syncSelected()) {
        account.touch(*toggle);
        account.settle();
    }
    ASSERT_FALSE(account.panel().syncSelected());
    std::vector<events::PreferenceRecord> saved;
    // Added after that preparation, so switching off is not recorded. The record is copied out of
    // the event and stays readable after the dispatch.
    auto heard = account.phone.app().dispatcher().listen(events::PreferenceEvent::SAVE, [&saved](auto& e) {
        saved.push_back(*static_cast<events::PreferenceEvent&>(e).preference);
    });
    account.touch(*toggle);
    account.settle();

    const auto& user = account.phone.app().get<sync::UserManager>().user();
    ASSERT_EQ(saved.size(), 1u);
    // The switch is stored as the integer 1 under the signed-in user's id, not as a boolean.
    EXPECT_EQ(saved[0], (events::PreferenceRecord{std::string("syncEnabled"), std::int64_t{1}, user->id()}));
    // The same value read from the file, where queryColumn gives it as the text "1".
    EXPECT_EQ(
        account.column("SELECT value FROM preference WHERE id = 'syncEnabled' AND userId = '" + *user->id() + "'"),
        Lines{"1"});
    // Read again after the store, to show that the saved value did not flip the switch back.
    EXPECT_TRUE(account.panel().syncSelected());

    // The sync manager's status as the presenter's binding hands it on: a sync runs,
    // then ends.
    account.presenter().setSyncStatus("syncing");
    ASSERT_TRUE(account.panel().progressText());
    EXPECT_EQ(account.panel().progressText()->text(), "Syncing");
    EXPECT_TRUE(account.shown(account.panel().progressText()));
    // The running sync takes the button's place but leaves the sync block standing, unlike the
    // signed-out state, which removes it.
    EXPECT_FALSE(account.shown(account.panel().signInButton()));
    EXPECT_TRUE(account.panel().syncBlock().shown());
    // Any leftover progress display would still hide the button here; the label shows that the
    // user is still signed in.
    account.presenter().setSyncStatus("sleeping");
    EXPECT_TRUE(account.shown(account.panel().signInButton()));
    EXPECT_EQ(account.panel().signInButton()->label(), "Update Login");
}

// The input around an editor the window shows.
platform::ui::TextInput* inputOf(platform::ui::DisplayObject* editor)
{
    // Starts at the editor itself, so an object that already is a TextInput is returned unchanged.
    for (platform::ui::DisplayObject* at = editor; at; at = at->displayParent())
        if (auto* input = dynamic_cast<platform::ui::TextInput*>(at))
            return input;
    // Reached for a null editor too, so the caller can pass on a failed lookup and check only the
    // result.
    return nullptr;
}

// In the app's own window the account screen is reached from the settings menu, and a
// sign-in there links the account.
TEST(AccountScreenTest, ReachedFromTheSettingsMenuOfTheWindow)
{
    test::LoopbackSyncService service;
    service.addAccount(ADA, ADA_PASSWORD, "Ada");
    app::testing::PhoneFixture phone{160};
    // Has to be set before start(), as in the fixture above.
    phone.syncUrl = service.baseAddress();
    // No content is given here, so the app comes up with its own main view and the screen has to
    // be reached by navigation.
    app::PhoneSettings settings;
    settings.links.accountUrl = ACCOUNT_SITE;
    phone.start(std::move(settings));
    app::testing::ShownScreen shown(phone.harness);
    // In this window F2 brings up the settings menu, which the next check expects by its title.
    phone.stage().keys().down({Qt::Key_F2, Qt::NoModifier, {}, false});
    phone.stage().keys().up({Qt::Key_F2, Qt::NoModifier, {}, false});
    shown.settle();
    ASSERT_TRUE(shown.text("Settings")) << shown.describe();
    ASSERT_TRUE(shown.tap("TivoraSync"));
    shown.settle();
    ASSERT_TRUE(shown.text("Sign in to TivoraSync")) << shown.describe();
    // The lookup by prompt yields the inner editor, while setText() is needed on the input around
    // it.
    platform::ui::TextInput* email = inputOf(shown.input("Email"));
    platform::ui::TextInput* password = inputOf(shown.input("Password"));
    ASSERT_TRUE(email && password) << shown.describe();
    email->setText(ADA);
    password->setText(ADA_PASSWORD);
    ASSERT_TRUE(shown.tap("Sign In"));
    shown.settle();
    EXPECT_TRUE(shown.text("Update Login")) << shown.describe();
    EXPECT_TRUE(shown.text("Unlink Now")) << shown.describe();
    // Searches the displayed texts for the password, which is still in the input after the
    // sign-in.
    EXPECT_FALSE(shown.textContaining(ADA_PASSWORD)) << "the password shows only masked";
}

// The account screen at the densities in each of its scenes. The heading and the
// button or the progress display stand inside the insets; a refused sign-in's callout
// has its tip on the password input's bottom edge, its link line shown; the warning
// lies over the blocks, inside the window.
class AccountPictures : public ::testing::TestWithParam<int>
{};

// Runs all scenes at one density, each on a fresh stage, so nothing carries over from one scene to
// the next.
TEST_P(AccountPictures, EveryScene)
{
    using Scene = ::tivora::testing::ui::SettingsForms::AccountScene;
    struct Case
    {
        Scene scene;
        const char* fixture;
        const char* state;
    };
    // The state alone does not identify a scene: "logIn" belongs to SignedIn and Warning, "logOut"
    // to SignedOut and Refused. Those pairs are told apart by the scene checks at the end of the
    // loop.
    const Case cases[] = {
        {Scene::SignedOut, "account", "logOut"},         {Scene::Checking, "account-checking", "validating"},
        {Scene::SignedIn, "account-signed-in", "logIn"}, {Scene::UpdatingLogin, "account-updating", "logInValidating"},
        {Scene::Syncing, "account-syncing", "syncing"},  {Scene::Warning, "account-warning", "logIn"},
        {Scene::Refused, "account-refused", "logOut"},
    };
    for (const Case& c : cases) {
        // Adds the fixture's name to every failure message inside the loop, which otherwise would
        // not say which scene broke.
        SCOPED_TRACE(c.fixture);
        ::tivora::testing::ui::StageHarness harness(GetParam());
        const auto* fixture = ::tivora::testing::ui::findFixture(c.fixture);
        ASSERT_TRUE(fixture);
        fixture->build(harness);
        // Lets the scene come to rest before the picture is taken and anything is measured.
        harness.advanceFrames(30);
        QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
        ::tivora::testing::ui::writeShot("ScreenPictures", c.fixture, GetParam(), picture);

        // The fixture puts the screen on the stage without handing it back, so the first matching
        // child of the stage's content is taken.
        PreferencesTivoraSync* screen = nullptr;
        for (int i = 0; i < harness.stage().content().numChildren() && !screen; ++i)
            screen = dynamic_cast<PreferencesTivoraSync*>(harness.stage().content().getChildAt(i));
        ASSERT_TRUE(screen && screen->model());
        EXPECT_EQ(screen->model()->state(), c.state);
        TivoraSync& panel = *screen->tivoraSync();
        // The panel keeps a state of its own; it must have followed the presenter's, or the
        // picture would show the wrong controls.
        EXPECT_EQ(panel.currentState().toStdString(), c.state);
        const double width = harness.stage().stageWidth();
        const double left = panel.getStyle("paddingLeft").number();
        const double right = panel.getStyle("paddingRight").number();
        // The heading is measured in stage coordinates, the same ones as the window's width and
        // the insets.
        const QRectF headingBox = ShownScreen::sceneBox(*panel.heading());
        // Half a pixel of slack for positions that do not fall on whole pixels.
        EXPECT_GE(headingBox.left(), left - 0.5);
        // Uses the width of the words and not of the field, because the words are what must not
        // run into the inset.
        EXPECT_LE(headingBox.left() + panel.heading()->textWidth(), width - right);
        // The button, or the progress text in its place, inside the right inset.
        const platform::ui::DisplayObject* corner = panel.signInButton();
        // While a request or sync runs, the button is hidden and the progress text stands in its
        // place, so that is measured instead.
        if (!panel.signInButton()->isVisible())
            corner = panel.progressText();
        ASSERT_TRUE(corner);
        EXPECT_LE(ShownScreen::sceneBox(*corner).right(), width - right + 0.5) << "inside the right inset";

        if (c.scene == Scene::Refused) {
            widgets::TooltipContainer* callout = panel.passwordPopup().callout();
            ASSERT_TRUE(callout && callout->isOpen());
            // The callout chose to open below the input; the tip and apex checks hold only for
            // that side.
            EXPECT_EQ(callout->chosenPosition(), widgets::TooltipContainer::BOTTOM);
            platform::ui::DisplayObject* tip = callout->tipImage(widgets::TooltipContainer::BOTTOM);
            ASSERT_TRUE(tip && tip->isVisible());
            // On a callout below its target the tip points up, so its apex is the middle of its
            // top edge, at y = 0.
            const QPointF apex = tip->localToGlobal(QPointF(tip->width() / 2, 0));
            // The apex has to touch the input's bottom edge, to within one pixel.
            EXPECT_NEAR(apex.y(), ShownScreen::sceneBox(*panel.passwordInput()).bottom(), 1.0);
            auto* words = dynamic_cast<widgets::ErrorContent*>(panel.passwordPopup().errorContent());
            ASSERT_TRUE(words && words->linkField());
            EXPECT_EQ(words->linkField()->text(), "Reset your password");
            EXPECT_LE(ShownScreen::sceneBox(*callout).right(), width);
        }
        if (c.scene == Scene::Warning) {
            widgets::WarningPanel* warning = panel.warningPanel();
            // Being on the stage is required as well, since a panel that was only created would
            // have no place to measure.
            ASSERT_TRUE(warning && warning->stage());
            const QRectF box = ShownScreen::sceneBox(*warning);
            EXPECT_GE(box.left(), 0);
            EXPECT_LE(box.right(), width);
            EXPECT_LE(box.bottom(), harness.stage().stageHeight()) << "inside the window";
            // The background stands for the whole block: its box is what the warning has to
            // overlap, and its child index is what the drawing order is compared with.
            ASSERT_TRUE(panel.syncBlock().background);
            EXPECT_TRUE(box.intersects(ShownScreen::sceneBox(*panel.syncBlock().background))) << "over the blocks";
            // Drawn above them: the warning comes later among the panel's children.
            EXPECT_GT(panel.getChildIndex(warning), panel.getChildIndex(panel.syncBlock().background));
        }
    }
}

// Seven scenes at three densities, so 21 pictures; each density is a test of its own and can fail
// alone.
INSTANTIATE_TEST_SUITE_P(Densities, AccountPictures, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
