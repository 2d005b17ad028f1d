/*
 * Drives the form for the user's own name and email in three settings: a whole app with its
 * database, a lone panel on a stage harness, and a prepared scene at three densities. The app
 * tests share a helper that starts the phone, stores a contact and then hands the screen its
 * presenter; they set labels or type, tap "Save", and compare the form's error state with the rows
 * in the database file. Pending work and frames have to run between an action and its check,
 * because saving, layout and the closing of callouts take time. The density test compares
 * positions with the form's own style values, so it holds no pixel numbers.
 */
#include <QImage>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "events/ContactEvent.h"
#include "events/InjectionEvent.h"
#include "events/NavigationEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "model/vos/Contact.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageView.h"
#include "support/FileQuery.h"
#include "support/ui/Finger.h"
#include "support/ui/Fixtures.h"
#include "support/ui/SettingsForms.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "ui/views/Journal.h"
#include "ui/views/preferences/PreferencesShare.h"
#include "ui/views/preferences/SharePresenter.h"
#include "widgets/callout/ErrorContent.h"
#include "widgets/callout/TooltipContainer.h"

namespace tivora::ui::views {
namespace {

using Lines = std::vector<std::string>;

// Serves both as the stored contact's address and as a typed input in the save cases; the refusal
// is tested by exact spelling, so both uses have to share one string.
constexpr const char* CONTACT_ADDRESS = "bob@example.com";
// Six seconds of frames.
constexpr int NOTICE_FRAMES = 375;

// The real app with the sharing screen as its main view, given its presenter as a
// slide-in would, and one contact stored through the data side.
class SharingScreen
{
public:
    // The steps build on one another: the app has to run before it can take the contact, and the
    // contact is stored before the screen gets its presenter.
    SharingScreen()
    {
        app::PhoneSettings settings;
        // A factory rather than a finished view, so the app makes and owns the screen; the helper
        // picks it up again from the root by a cast.
        settings.content = [] { return std::make_unique<PreferencesShare>(); };
        phone.start(std::move(settings));
        screen = dynamic_cast<PreferencesShare*>(phone.root->content());
        auto contact = std::make_shared<model::Contact>();
        contact->setName(std::string("Bob"));
        contact->setEmail(std::string(CONTACT_ADDRESS));
        // Adding the contact by event lets the app's own data code write the row, so the address
        // check later meets a contact stored the usual way.
        events::ContactEvent add(events::ContactEvent::ADD, contact);
        phone.app().dispatcher().dispatchEvent(add);
        phone.harness.loop().runUntilIdle();
        // The notice of the stored contact comes and goes over the form.
        phone.harness.advanceFrames(NOTICE_FRAMES);
        // Dispatched on the screen itself, not on the app's dispatcher. The loop and two frames
        // after it let the presenter's values reach the form before a test touches it.
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        screen->dispatchEvent(injection);
        phone.harness.loop().runUntilIdle();
        phone.harness.advanceFrames(2);
    }

    SharingPanel& form() { return *screen->share(); }
    void tap(const platform::ui::DisplayObject& target)
    {
        // Half the size is the centre in the target's own coordinates, so a button 80 wide and 40
        // high gives (40, 20); the finger works in global coordinates, hence the conversion.
        const QPointF centre = target.localToGlobal(QPointF(target.width() / 2, target.height() / 2));
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(centre);
        finger.release(centre, 60);
        // Work started by the tap, such as a save, has to finish before the caller reads the
        // database or the error texts; the two frames then let the view catch up.
        phone.harness.loop().runUntilIdle();
        phone.harness.advanceFrames(2);
    }
    // Reads the database file in the fixture's folder directly, past the presenter, so a test sees
    // what was really written and not what the app holds in memory.
    Lines column(const std::string& sql)
    {
        return test::queryColumn(phone.folder.path() / "storage" / model::DatabaseSetup::DB_NAME, sql);
    }
    // A popup may have no callout yet; that counts as closed, so callers need no null check of
    // their own.
    static bool open(widgets::ErrorPopup& popup) { return popup.callout() && popup.callout()->isOpen(); }

    app::testing::PhoneFixture phone{160};
    // Borrowed from the app, so it is good only as long as phone lives. It stays null if the main
    // view is of another type.
    PreferencesShare* screen = nullptr;
};

// The screen takes the app's shared presenter when first shown; its bar reads
// "Sharing" and its Back steps back.
TEST(SharingScreenTest, TakesTheSharedPresenterAndStepsBack)
{
    SharingScreen sharing;
    ASSERT_TRUE(sharing.screen);
    // Comparing pointers shows that the screen got the very presenter the registry holds, not a
    // second one with equal values.
    EXPECT_EQ(sharing.screen->model(), sharing.phone.app().registry().find<SharePresenter>());
    EXPECT_EQ(sharing.screen->topBar()->title(), "Sharing");
    EXPECT_EQ(sharing.form().heading()->text(), "Name and email used for sharing");
    EXPECT_EQ(sharing.form().nameInput()->prompt(), "Name");
    EXPECT_EQ(sharing.form().emailInput()->prompt(), "Email");
    EXPECT_TRUE(sharing.form().nameInput()->autoCapitalize());
    EXPECT_FALSE(sharing.form().emailInput()->autoCapitalize());
    testing::Journal journal;
    // Listening starts after the setup, so the journal holds nothing but what the tap on Back
    // sends.
    journal.hearRequests(sharing.phone.app().dispatcher(), {events::NavigationEvent::GO_BACK});
    sharing.tap(*sharing.screen->topBar()->leftButton());
    EXPECT_EQ(journal.lines, Lines{"GO_BACK"});
}

// "Save" checks both inputs at once: the errors open the callouts below the inputs;
// a valid pair, trimmed, is stored in the user row. The contact's address is refused
// only as written, letter case included.
TEST(SharingScreenTest, SaveShowsTheErrorsOrStoresTheUserRow)
{
    struct Case
    {
        // Both inputs are given raw, blanks included; trimming is part of what is tested.
        const char* name;
        const char* email;
        const char* nameError;
        const char* emailError;
        bool stored;
    };
    // An input of blanks counts as empty: "   " gives "Name is required" while the good address
    // beside it gets no error. The first row expects both errors from a single tap, so a bad name
    // must not stop the email check.
    const Case cases[] = {
        {"", "", "Name is required", "Email is required", false},
        {"   ", "ann@example.com", "Name is required", "", false},
        {"Ann", "ann@", "", "Please enter a valid email address", false},
        {"Ann", CONTACT_ADDRESS, "", "Your email cannot be one of your contacts", false},
        {"Ann", "Bob@Example.com", "", "", true},
        {"  Ann Miller ", " ann.miller@example.com  ", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.email);
        // A new app for each case, so a row stored or a callout opened by one case cannot colour
        // the next.
        SharingScreen sharing;
        // In SQL a null joined with || makes the whole result null, so ifnull turns it into an
        // empty text first; a row with neither value reads "|". This is the baseline for the
        // refused saves.
        const Lines before = sharing.column("SELECT ifnull(name, '') || '|' || ifnull(email, '') FROM user");
        sharing.form().setNameLabel(c.name);
        sharing.form().setEmailLabel(c.email);
        sharing.tap(*sharing.form().saveButton());

        EXPECT_EQ(sharing.form().nameErrorString().toStdString(), c.nameError);
        // The callout must be open exactly when an error text is expected: an empty expected text
        // asks for a closed callout, not just an empty string.
        EXPECT_EQ(SharingScreen::open(sharing.form().nameErrorPopup()), *c.nameError != '\0');
        EXPECT_EQ(sharing.form().emailErrorString().toStdString(), c.emailError);
        EXPECT_EQ(SharingScreen::open(sharing.form().emailErrorPopup()), *c.emailError != '\0');
        if (SharingScreen::open(sharing.form().nameErrorPopup())) {
            // The callout's words live in an object of their own, so they are checked apart from
            // the form's error string; one could change without the other.
            auto* words = dynamic_cast<widgets::ErrorContent*>(sharing.form().nameErrorPopup().errorContent());
            ASSERT_TRUE(words);
            EXPECT_EQ(words->text().toStdString(), c.nameError);
        }

        const Lines after = sharing.column("SELECT ifnull(name, '') || '|' || ifnull(email, '') FROM user");
        if (c.stored) {
            const std::string trimmedName = QString(c.name).trimmed().toStdString();
            const std::string trimmedEmail = QString(c.email).trimmed().toStdString();
            // Comparing the whole column also shows that the table has a single row, so a save
            // must not add a second user.
            EXPECT_EQ(after, Lines{trimmedName + "|" + trimmedEmail});
            const auto& user = sharing.phone.app().registry().find<SharePresenter>()->user();
            ASSERT_TRUE(user);
            EXPECT_EQ(user->email(), trimmedEmail) << "the held user follows the stored row";
        } else {
            // A refused save must leave the row alone even when one of the two inputs was valid,
            // as in the "Ann" cases.
            EXPECT_EQ(after, before);
        }
    }
}

// A valid save after a failed one empties the error texts and closes the callouts.
TEST(SharingScreenTest, AValidSaveClosesTheCallouts)
{
    SharingScreen sharing;
    sharing.tap(*sharing.form().saveButton());
    // Makes sure there is an open callout to close; without it the checks at the end would pass on
    // a form that never showed an error.
    ASSERT_TRUE(SharingScreen::open(sharing.form().nameErrorPopup()));
    sharing.form().setNameLabel("Ann");
    sharing.form().setEmailLabel("ann@example.com");
    sharing.tap(*sharing.form().saveButton());
    // The tap runs just two frames; the callouts need more time to close before isOpen is read.
    sharing.phone.harness.advanceFrames(60);
    EXPECT_TRUE(sharing.form().nameErrorString().isEmpty());
    EXPECT_TRUE(sharing.form().emailErrorString().isEmpty());
    EXPECT_FALSE(SharingScreen::open(sharing.form().nameErrorPopup()));
    EXPECT_FALSE(SharingScreen::open(sharing.form().emailErrorPopup()));
    EXPECT_EQ(sharing.column("SELECT name FROM user"), Lines{"Ann"});
}

// Typed through the window: focusing an empty input puts one blank in it, the first
// key takes it out, Enter takes the focus away; a focused input with text keeps it.
TEST(SharingScreenTest, TypingAidsOfBothInputs)
{
    SharingScreen sharing;
    // A real window is needed here because the keys have to travel through Qt to the focused
    // input; setting the label would bypass the typing aids.
    platform::ui::StageView view(sharing.phone.stage());
    view.show();
    // Clicks and keys sent before the window is up may be lost, so the test stops here if it does
    // not appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.setFocus();
    auto clickInto = [&](platform::ui::TextInput& input) {
        // The stage's global point is used as a viewport position as it is, which works as long as
        // the view shows the stage unscaled and unscrolled. toPoint rounds to whole pixels.
        const QPointF at = input.localToGlobal(QPointF(input.width() / 2, input.height() / 2));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        sharing.phone.harness.advanceFrames(1);
    };
    platform::ui::Stage& stage = sharing.phone.stage();
    // The focus may sit on an object inside the input, so the search climbs from the focused
    // object through its parents; with no focus at all the loop does not run and the answer is
    // false.
    auto focusIsIn = [&stage](platform::ui::DisplayObject& input) {
        for (platform::ui::DisplayObject* at = stage.focus(); at; at = at->displayParent())
            if (at == &input)
                return true;
        return false;
    };

    for (platform::ui::TextInput* input : {sharing.form().nameInput(), sharing.form().emailInput()}) {
        SCOPED_TRACE(input->prompt().toStdString());
        clickInto(*input);
        ASSERT_TRUE(focusIsIn(*input));
        EXPECT_EQ(input->text(), " ") << "the prompt gives way";
        QTest::keyClicks(&view, "a");
        EXPECT_EQ(input->text(), "a") << "no leading blank";
        // The second key shows that just the first one replaces something: the text runs from " "
        // to "a" to "ab".
        QTest::keyClicks(&view, "b");
        EXPECT_EQ(input->text(), "ab");
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_FALSE(focusIsIn(*input)) << "Enter closes the keyboard";
        EXPECT_EQ(input->text(), "ab");

        clickInto(*input);
        ASSERT_TRUE(focusIsIn(*input));
        EXPECT_EQ(input->text(), "ab") << "a text of its own stays";
        QTest::keyClick(&view, Qt::Key_Return);
        EXPECT_FALSE(focusIsIn(*input));
    }

    // Enter straight after the focus leaves the input empty, its prompt showing again.
    sharing.form().setNameLabel("");
    clickInto(*sharing.form().nameInput());
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(sharing.form().nameLabel(), "");
    EXPECT_FALSE(focusIsIn(*sharing.form().nameInput()));
}

// Values given before the form has its children show once it has them, the error texts
// included.
TEST(SharingPanelTest, KeepsValuesGivenBeforeItsChildren)
{
    ::tivora::testing::ui::StageHarness harness(160);
    harness.components();
    // Not yet on a stage, the panel has no inputs, so the setters have to keep their values and
    // nameLabel has to answer from what was kept.
    auto made = std::make_unique<SharingPanel>();
    made->setStyleName("sharingPanel");
    made->setTitle("Who you are");
    made->setNameLabel("Ann");
    made->setEmailLabel("ann@example.com");
    made->setNameErrorString("Name is required");
    EXPECT_EQ(made->nameLabel(), "Ann");
    EXPECT_FALSE(made->nameInput());
    // Ownership passes to the harness and made is empty afterwards; the reference is the way to
    // reach the panel from here on.
    SharingPanel& panel = *harness.add(std::move(made));
    // The test sizes the panel itself, at the stage's width and its own preferred height, before
    // the frames lay it out.
    panel.setLayoutBoundsSize(harness.stage().stageWidth(), panel.getPreferredBoundsHeight());
    harness.advanceFrames(2);
    ASSERT_TRUE(panel.nameInput());
    EXPECT_EQ(panel.heading()->text(), "Who you are");
    EXPECT_EQ(panel.nameInput()->text(), "Ann");
    EXPECT_EQ(panel.emailInput()->text(), "ann@example.com");
    EXPECT_EQ(panel.nameInput()->errorString(), "Name is required");
    EXPECT_TRUE(panel.emailErrorString().isEmpty());
}

// The sharing screen at the densities with the name's callout open: the heading at the
// top left and "Save" at the top right inside the insets, the inputs over the inner
// width one gap apart, the callout below the name input, as wide as the form less
// twice the insets; the form's preferred height holds all of it.
class SharingPictures : public ::testing::TestWithParam<int>
{};

TEST_P(SharingPictures, FormInsideItsInsetsWithTheCalloutBelowTheName)
{
    ::tivora::testing::ui::StageHarness harness(GetParam());
    // Looked up by name; a missing scene gives null and ends the test before anything is built.
    const auto* fixture = ::tivora::testing::ui::findFixture("sharing");
    ASSERT_TRUE(fixture);
    fixture->build(harness);
    harness.advanceFrames(30);
    QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    ::tivora::testing::ui::writeShot("ScreenPictures", "sharing", GetParam(), picture);

    PreferencesShare* screen = nullptr;
    // Looks through the stage's direct children and stops at the first match; with no match screen
    // stays null and the assertion ends the test.
    for (int i = 0; i < harness.stage().content().numChildren() && !screen; ++i)
        screen = dynamic_cast<PreferencesShare*>(harness.stage().content().getChildAt(i));
    ASSERT_TRUE(screen);
    SharingPanel& form = *screen->share();
    // Read from the form's styles, so the sums below hold at whatever values a density brings.
    const double left = form.getStyle("paddingLeft").number();
    const double right = form.getStyle("paddingRight").number();
    const double top = form.getStyle("paddingTop").number();
    const double bottom = form.getStyle("paddingBottom").number();
    const double gap = form.getStyle("gap").number();
    const double width = form.getLayoutBoundsWidth();
    EXPECT_DOUBLE_EQ(width, harness.stage().stageWidth());
    EXPECT_GE(form.getLayoutBoundsY(), screen->topBar()->getLayoutBoundsHeight());

    auto* heading = form.heading();
    auto* button = form.saveButton();
    EXPECT_DOUBLE_EQ(heading->getLayoutBoundsX(), left);
    // The taller of heading and button sets the row. With a heading of 20 and a button of 36 the
    // row is 36, and the heading's centre belongs at top + 18, its upper edge at top + 8.
    const double row = std::max(heading->getLayoutBoundsHeight(), button->getLayoutBoundsHeight());
    EXPECT_DOUBLE_EQ(heading->getLayoutBoundsY() + heading->getLayoutBoundsHeight() / 2, top + row / 2)
        << "level with the button";
    EXPECT_EQ(heading->text(), PreferencesShare::HEADING);
    // Measured by the words' width, not the heading's box, because the box may be wider than its
    // text.
    EXPECT_LE(heading->getLayoutBoundsX() + heading->textField()->textWidth(), button->getLayoutBoundsX())
        << "the heading stands clear of the button";
    EXPECT_DOUBLE_EQ(button->getLayoutBoundsX() + button->getLayoutBoundsWidth(), width - right);
    EXPECT_DOUBLE_EQ(button->getLayoutBoundsY(), top);

    auto* name = form.nameInput();
    auto* email = form.emailInput();
    // Positions add up from the top: with top 10, row 36 and gap 8 the name starts at 54, and with
    // a name input 40 high the email starts at 102.
    EXPECT_DOUBLE_EQ(name->getLayoutBoundsY(), top + row + gap);
    EXPECT_DOUBLE_EQ(email->getLayoutBoundsY(), name->getLayoutBoundsY() + name->getLayoutBoundsHeight() + gap);
    for (auto* input : {name, email}) {
        EXPECT_DOUBLE_EQ(input->getLayoutBoundsX(), left);
        EXPECT_DOUBLE_EQ(input->getLayoutBoundsWidth(), width - left - right);
    }
    // Two gaps count, one under the row and one between the inputs. With the numbers above, an
    // email input of 40 and a bottom inset of 10, the height is 152.
    EXPECT_DOUBLE_EQ(form.getPreferredBoundsHeight(),
                     top + row + gap + name->getLayoutBoundsHeight() + gap + email->getLayoutBoundsHeight() + bottom);

    widgets::TooltipContainer* callout = form.nameErrorPopup().callout();
    ASSERT_TRUE(callout && callout->isOpen());
    // The email popup may have no callout or a closed one; both pass.
    EXPECT_FALSE(form.emailErrorPopup().callout() && form.emailErrorPopup().callout()->isOpen());
    EXPECT_EQ(callout->chosenPosition(), widgets::TooltipContainer::BOTTOM);
    platform::ui::DisplayObject* tip = callout->tipImage(widgets::TooltipContainer::BOTTOM);
    ASSERT_TRUE(tip && tip->isVisible());
    // The middle of the tip image's upper edge, which is where it touches the input above; a
    // difference of up to 1 is allowed.
    const QPointF apex = tip->localToGlobal(QPointF(tip->width() / 2, 0));
    EXPECT_NEAR(apex.y(), name->localToGlobal(QPointF(0, name->height())).y(), 1) << "on the input's bottom edge";
    auto* words = dynamic_cast<platform::ui::UIComponent*>(form.nameErrorPopup().errorContent());
    ASSERT_TRUE(words);
    // For a form 320 wide with insets of 15 on both sides this is 320 - 60 = 260; floor drops any
    // fraction.
    EXPECT_DOUBLE_EQ(words->width(), std::floor(width - 2 * (left + right)));
    const QPointF calloutEnd = callout->localToGlobal(QPointF(callout->width(), callout->height()));
    EXPECT_LE(calloutEnd.x(), harness.stage().stageWidth()) << "inside the window";
    EXPECT_LE(calloutEnd.y(), harness.stage().stageHeight());

    // Both filled in and saved: the callouts fade out, the inputs show what was typed.
    form.setNameLabel("Ann Miller");
    const QPointF save = button->localToGlobal(QPointF(button->width() / 2, button->height() / 2));
    ::tivora::testing::ui::Finger finger(harness);
    // This test has no app behind it, so it uses the finger directly instead of the helper's tap
    // and lets frames alone bring the form up to date.
    finger.press(save);
    finger.release(save, 60);
    harness.advanceFrames(60);
    EXPECT_FALSE(callout->isOpen());
    ::tivora::testing::ui::writeShot("ScreenPictures", "sharing-filled", GetParam(),
                                     platform::ui::renderToImage(harness.stage(), harness.stage().size()));
}

// Each density runs as a test of its own with a fresh harness, and its number goes into the call
// that writes the picture.
INSTANTIATE_TEST_SUITE_P(Densities, SharingPictures, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
