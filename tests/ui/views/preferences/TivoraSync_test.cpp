#include <QTest>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "components/CheckBox.h"
#include "components/Text.h"
#include "platform/ui/StageView.h"
#include "platform/ui/TextField.h"
#include "ui/views/preferences/PanelOnStage.h"
#include "ui/views/preferences/TivoraSync.h"
#include "widgets/callout/ErrorContent.h"
#include "widgets/callout/TooltipContainer.h"

namespace tivora::ui::views {
namespace {

using testing::PanelOnStage;

// What one state shows: the sign-in button's label (none: the button is hidden), the
// progress text (none: no progress display), and whether the two blocks show.
struct StateCase
{
    const char* state;
    const char* buttonLabel;
    const char* progressText;
    bool blocks;
};

const StateCase STATES[] = {
    {"logOut", "Sign In", nullptr, false},    {"validating", nullptr, "Checking Login", false},
    {"logIn", "Update Login", nullptr, true}, {"logInValidating", nullptr, "Checking Login", true},
    {"syncing", nullptr, "Syncing", true},
};

bool blockShown(const TivoraSync::Block& block)
{
    return block.made() && block.background->isVisible() && block.title->isVisible() && block.footer->isVisible() &&
           block.control->isVisible();
}

bool blockHidden(const TivoraSync::Block& block)
{
    if (!block.made())
        return true;
    return !block.background->isVisible() && !block.title->isVisible() && !block.footer->isVisible() &&
           !block.control->isVisible();
}

void expectShows(const TivoraSync& panel, const StateCase& expected)
{
    SCOPED_TRACE(expected.state);
    EXPECT_EQ(panel.currentState(), expected.state);
    ASSERT_NE(panel.signInButton(), nullptr);
    if (expected.buttonLabel) {
        EXPECT_TRUE(panel.signInButton()->isVisible());
        EXPECT_EQ(panel.signInButton()->label(), expected.buttonLabel);
    } else {
        EXPECT_FALSE(panel.signInButton()->isVisible());
    }
    widgets::ProgressIndicator* spinner = panel.progressIndicator();
    if (expected.progressText) {
        ASSERT_NE(spinner, nullptr);
        EXPECT_TRUE(spinner->progress()) << "the spinner turns";
        EXPECT_EQ(spinner->displayParent(), &panel);
        ASSERT_NE(panel.progressText(), nullptr);
        EXPECT_TRUE(panel.progressText()->isVisible());
        EXPECT_EQ(panel.progressText()->text(), expected.progressText);
    } else if (spinner) {
        EXPECT_FALSE(spinner->progress()) << "the spinner stopped";
        EXPECT_EQ(spinner->displayParent(), nullptr) << "the spinner is taken off";
        EXPECT_FALSE(panel.progressText()->isVisible());
    }
    if (expected.blocks) {
        EXPECT_TRUE(blockShown(panel.syncBlock()));
        EXPECT_TRUE(blockShown(panel.unlinkBlock()));
    } else {
        EXPECT_TRUE(blockHidden(panel.syncBlock()));
        EXPECT_TRUE(blockHidden(panel.unlinkBlock()));
    }
    // No control is ever disabled: the inputs are there to type into in every state.
    for (platform::ui::TextInput* input : {panel.emailInput(), panel.passwordInput()}) {
        ASSERT_NE(input, nullptr);
        EXPECT_TRUE(input->isVisible());
        EXPECT_TRUE(input->editable());
        EXPECT_TRUE(input->enabled());
    }
}

// When the state is given: before the children exist, right after they are made, or
// after another state has made every part.
enum class Given { BeforeChildren, OnFreshChildren, AfterAnotherState };

class StateDisplay : public ::testing::TestWithParam<std::tuple<StateCase, Given>>
{};

// Each state shows its button or progress text and its blocks, whenever it is given;
// leaving a progress state stops and takes off the spinner and hides its text.
TEST_P(StateDisplay, ShowsTheStatesForm)
{
    const auto& [expected, given] = GetParam();
    PanelOnStage stage;
    if (given == Given::BeforeChildren)
        stage.panel->setCurrentState(expected.state);
    stage.place();
    if (given == Given::AfterAnotherState)
        stage.panel->setCurrentState(std::string(expected.state) == "syncing" ? "validating" : "syncing");
    if (given != Given::BeforeChildren)
        stage.panel->setCurrentState(expected.state);
    stage.harness.advanceFrames(2);
    expectShows(*stage.panel, expected);
    EXPECT_TRUE(stage.announced.empty());
}

std::string stateCaseName(const ::testing::TestParamInfo<std::tuple<StateCase, Given>>& info)
{
    const char* when[] = {"BeforeChildren", "OnFreshChildren", "AfterAnotherState"};
    return std::string(std::get<0>(info.param).state) + "_" + when[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(States, StateDisplay,
                         ::testing::Combine(::testing::ValuesIn(STATES),
                                            ::testing::Values(Given::BeforeChildren, Given::OnFreshChildren,
                                                              Given::AfterAnotherState)),
                         stateCaseName);

class StateAgain : public ::testing::TestWithParam<StateCase>
{};

// The same state again shows the same form and changes nothing else: no part is made
// twice, the spinner keeps turning from its first start, the switch keeps its value,
// nothing is announced; the column is still asked to lay the panel out again.
TEST_P(StateAgain, ReappliesWithoutSideEffects)
{
    const StateCase& expected = GetParam();
    PanelOnStage stage;
    stage.place();
    stage.panel->setCurrentState(expected.state);
    stage.panel->setSyncSelected(true);
    stage.harness.advanceFrames(3);
    const int children = stage.panel->numChildren();
    widgets::ProgressIndicator* spinner = stage.panel->progressIndicator();
    const std::int64_t started = spinner ? spinner->startTime : 0;
    widgets::Switcher* toggle = stage.panel->syncSwitch();
    ASSERT_FALSE(stage.column->invalidSize());

    stage.panel->setCurrentState(expected.state);
    EXPECT_TRUE(stage.column->invalidSize()) << "the column measures the panel again";
    stage.harness.advanceFrames(2);
    expectShows(*stage.panel, expected);
    EXPECT_EQ(stage.panel->numChildren(), children);
    EXPECT_EQ(stage.panel->progressIndicator(), spinner);
    if (spinner) {
        EXPECT_EQ(spinner->startTime, started);
    }
    EXPECT_EQ(stage.panel->syncSwitch(), toggle);
    EXPECT_TRUE(stage.panel->syncSelected());
    EXPECT_TRUE(stage.announced.empty());
}

INSTANTIATE_TEST_SUITE_P(States, StateAgain, ::testing::ValuesIn(STATES),
                         [](const auto& info) { return std::string(info.param.state); });

// Going round every state and back makes each part once: the progress display and the
// blocks are shown and hidden, never made again.
TEST(TivoraSyncParts, MadeOnceThenShownAndHidden)
{
    PanelOnStage stage;
    stage.place();
    EXPECT_EQ(stage.panel->progressIndicator(), nullptr) << "nothing made before it is needed";
    EXPECT_FALSE(stage.panel->syncBlock().made());
    EXPECT_EQ(stage.panel->warningPanel(), nullptr);

    stage.panel->setCurrentState("syncing");
    widgets::ProgressIndicator* spinner = stage.panel->progressIndicator();
    widgets::Switcher* toggle = stage.panel->syncSwitch();
    components::raw::Button* unlink = stage.panel->unlinkButton();
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(unlink, nullptr);
    const int children = stage.panel->numChildren();
    for (const char* state : {"logOut", "validating", "logIn", "logInValidating", "syncing", "logOut"}) {
        stage.panel->setCurrentState(state);
        stage.harness.advanceFrames(1);
        EXPECT_EQ(stage.panel->progressIndicator(), spinner) << state;
        EXPECT_EQ(stage.panel->syncSwitch(), toggle) << state;
        EXPECT_EQ(stage.panel->unlinkButton(), unlink) << state;
        // The spinner is off the panel outside the progress states.
        const bool progress = std::string(state) == "validating" || std::string(state) == "logInValidating" ||
                              std::string(state) == "syncing";
        EXPECT_EQ(stage.panel->numChildren(), progress ? children : children - 1) << state;
    }
}

// The switch keeps its value while the blocks hide, and tapping it announces "sync"
// with the new value readable from the panel.
TEST(TivoraSyncParts, SwitchKeepsItsValueWhileTheBlocksHide)
{
    PanelOnStage stage;
    stage.panel->setSyncSelected(true);
    stage.place();
    EXPECT_TRUE(stage.panel->syncSelected()) << "stored until the switch exists";
    stage.panel->setCurrentState("logIn");
    stage.harness.advanceFrames(2);
    ASSERT_NE(stage.panel->syncSwitch(), nullptr);
    EXPECT_TRUE(stage.panel->syncSwitch()->selected()) << "the switch starts at the stored value";

    stage.tap(*stage.panel->syncSwitch());
    EXPECT_EQ(stage.announced, std::vector<std::string>{"sync"});
    EXPECT_FALSE(stage.panel->syncSelected());

    for (const char* state : {"logOut", "validating", "logIn"}) {
        stage.panel->setCurrentState(state);
        stage.harness.advanceFrames(2);
        EXPECT_FALSE(stage.panel->syncSelected()) << state;
        EXPECT_FALSE(stage.panel->syncSwitch()->selected()) << state;
    }
    // A value set by the screen goes to the switch without an announcement.
    stage.panel->setSyncSelected(true);
    EXPECT_TRUE(stage.panel->syncSwitch()->selected());
    EXPECT_EQ(stage.announced.size(), 1u);
}

// The unlink button announces "unlink"; every announcement is plain, not bubbling.
TEST(TivoraSyncParts, UnlinkButtonAnnouncesUnlink)
{
    PanelOnStage stage;
    stage.panel->setCurrentState("logIn");
    stage.place();
    stage.tap(*stage.panel->unlinkButton());
    EXPECT_EQ(stage.announced, std::vector<std::string>{"unlink"});
}

// Enter in either input and a tap on the sign-in button announce "login" in every
// state where they show, also while the progress display stands in for the button.
class LoginAnnouncements : public ::testing::TestWithParam<StateCase>
{};

TEST_P(LoginAnnouncements, EnterInEitherInputAndTheButton)
{
    const StateCase& state = GetParam();
    PanelOnStage stage;
    stage.place();
    stage.panel->setCurrentState(state.state);
    stage.harness.advanceFrames(2);
    platform::ui::StageView view(stage.harness.stage());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.setFocus();

    std::vector<std::string> expected;
    for (platform::ui::TextInput* input : {stage.panel->emailInput(), stage.panel->passwordInput()}) {
        QPointF at = input->localToGlobal(QPointF(20, input->height() / 2));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        stage.harness.advanceFrames(1);
        QTest::keyClicks(&view, "a");
        QTest::keyClick(&view, Qt::Key_Return);
        expected.emplace_back("login");
    }
    EXPECT_EQ(stage.panel->emailLabel(), "a");
    EXPECT_EQ(stage.panel->passwordLabel(), "a");
    if (state.buttonLabel) {
        stage.tap(*stage.panel->signInButton());
        expected.emplace_back("login");
    }
    EXPECT_EQ(stage.announced, expected);
}

INSTANTIATE_TEST_SUITE_P(States, LoginAnnouncements, ::testing::ValuesIn(STATES),
                         [](const auto& info) { return std::string(info.param.state); });

// Texts given before the children exist show when they are made; error texts given
// then are dropped, so no callout opens for them.
TEST(TivoraSyncTexts, GivenBeforeTheChildrenExist)
{
    PanelOnStage stage;
    TivoraSync& panel = *stage.panel;
    panel.setTitle("Account");
    panel.setEmailLabel("someone@example.com");
    panel.setPasswordLabel("secret");
    panel.setEmailErrorString("Email is required");
    panel.setPasswordErrorString("Password is required");
    panel.setSyncTitle("Keep in step");
    panel.setLastSyncDateLabel("Last Sync: Never");
    panel.setUnlinkTitle("Leave");
    panel.setUnlinkLabel("Leave now");
    panel.setUnlinkMessage("Your tasks stay here.");
    panel.setCurrentState("logIn");
    EXPECT_EQ(panel.emailLabel(), "someone@example.com");
    EXPECT_EQ(panel.emailErrorString(), "");
    stage.place();

    EXPECT_EQ(panel.heading()->text(), "Account");
    EXPECT_EQ(panel.emailInput()->text(), "someone@example.com");
    EXPECT_EQ(panel.passwordInput()->text(), "secret");
    EXPECT_TRUE(panel.passwordInput()->displayAsPassword());
    EXPECT_FALSE(panel.passwordInput()->autoCapitalize());
    EXPECT_FALSE(panel.emailInput()->autoCapitalize());
    EXPECT_FALSE(panel.emailInput()->displayAsPassword());
    EXPECT_EQ(panel.emailInput()->prompt(), "Email");
    EXPECT_EQ(panel.passwordInput()->prompt(), "Password");
    EXPECT_EQ(panel.emailErrorString(), "");
    EXPECT_EQ(panel.passwordErrorString(), "");
    EXPECT_EQ(panel.emailPopup().callout(), nullptr);
    EXPECT_EQ(panel.passwordPopup().callout(), nullptr);
    EXPECT_EQ(panel.syncBlock().title->text(), "Keep in step");
    EXPECT_EQ(panel.syncBlock().footer->text(), "Last Sync: Never");
    EXPECT_EQ(panel.unlinkBlock().title->text(), "Leave");
    EXPECT_EQ(panel.unlinkBlock().footer->text(), "Your tasks stay here.");
    EXPECT_EQ(panel.unlinkButton()->label(), "Leave now");
}

// The defaults, as the form shows them when nobody set a text.
TEST(TivoraSyncTexts, Defaults)
{
    PanelOnStage stage;
    TivoraSync& panel = *stage.panel;
    EXPECT_EQ(panel.currentState(), "logOut");
    EXPECT_EQ(panel.title(), "");
    EXPECT_EQ(panel.syncTitle(), "Enable Syncing");
    EXPECT_FALSE(panel.syncSelected());
    EXPECT_FALSE(panel.showWarning());
    EXPECT_EQ(panel.unlinkTitle(), "Unlink Account");
    EXPECT_EQ(panel.unlinkLabel(), "Unlink Now");
    EXPECT_EQ(panel.unlinkMessage(), "Unlink account will not delete your tasks.");
    EXPECT_EQ(panel.lastSyncDateLabel(), "");
    EXPECT_EQ(panel.progressLoginLabel(), "Checking Login");
    EXPECT_EQ(panel.progressLabel(), "Syncing");
    EXPECT_TRUE(panel.warningMergeOption());
    stage.place();
    EXPECT_EQ(panel.signInButton()->label(), "Sign In");
    stage.panel->setCurrentState("logIn");
    EXPECT_EQ(panel.syncBlock().title->text(), "Enable Syncing");
    EXPECT_EQ(panel.unlinkBlock().title->text(), "Unlink Account");
    EXPECT_EQ(panel.unlinkButton()->label(), "Unlink Now");
    EXPECT_EQ(panel.unlinkBlock().footer->text(), "Unlink account will not delete your tasks.");
}

// Once the children exist a text takes effect at once; the progress texts wait for
// the next state display.
TEST(TivoraSyncTexts, GivenAfterTheChildrenExist)
{
    PanelOnStage stage;
    TivoraSync& panel = *stage.panel;
    stage.place();
    panel.setCurrentState("syncing");
    stage.harness.advanceFrames(1);
    panel.setTitle("Account");
    panel.setEmailLabel("me@example.com");
    panel.setLastSyncDateLabel("Last Sync: Sat, 1 Jan 2000 - 9:05 PM");
    panel.setSyncTitle("Sync");
    panel.setUnlinkMessage("Bye.");
    EXPECT_EQ(panel.heading()->text(), "Account");
    EXPECT_EQ(panel.emailInput()->text(), "me@example.com");
    EXPECT_EQ(panel.syncBlock().footer->text(), "Last Sync: Sat, 1 Jan 2000 - 9:05 PM");
    EXPECT_EQ(panel.syncBlock().title->text(), "Sync");
    EXPECT_EQ(panel.unlinkBlock().footer->text(), "Bye.");

    panel.setProgressLabel("Pulling");
    panel.setProgressLoginLabel("Asking");
    EXPECT_EQ(panel.progressText()->text(), "Syncing") << "read at the next state display";
    panel.setCurrentState("syncing");
    EXPECT_EQ(panel.progressText()->text(), "Pulling");
    panel.setCurrentState("validating");
    EXPECT_EQ(panel.progressText()->text(), "Asking");

    // What the user typed stays until the screen sets the text.
    panel.emailInput()->setText("typed@example.com");
    EXPECT_EQ(panel.emailLabel(), "typed@example.com");
    panel.setCurrentState("logOut");
    EXPECT_EQ(panel.emailLabel(), "typed@example.com");
}

// An error text opens the callout below its input, with the error and, for the
// password, the link it comes with; an empty one closes it. A tap on the link opens
// its address.
TEST(TivoraSyncCallouts, ErrorTextsOpenAndCloseTheCallouts)
{
    PanelOnStage stage;
    stage.place();
    TivoraSync& panel = *stage.panel;
    std::vector<std::string> opened;
    components::Text::setLinkOpener([&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    });

    panel.setEmailErrorString("Email is required");
    panel.setPasswordErrorData(widgets::ErrorLink{"Reset your password", "https://sync.example/recover"});
    panel.setPasswordErrorString("The email or password is wrong");
    stage.harness.advanceFrames(2);
    EXPECT_EQ(panel.emailErrorString(), "Email is required");
    EXPECT_EQ(panel.passwordErrorString(), "The email or password is wrong");
    for (const widgets::ErrorPopup* popup : {&panel.emailPopup(), &panel.passwordPopup()}) {
        ASSERT_NE(popup->callout(), nullptr);
        EXPECT_TRUE(popup->callout()->isOpen());
        EXPECT_EQ(popup->callout()->chosenPosition(), widgets::TooltipContainer::BOTTOM);
        const double insets = panel.getStyle("paddingLeft").number() + panel.getStyle("paddingRight").number();
        EXPECT_EQ(popup->callout()->content()->width(), panel.getLayoutBoundsWidth() - 2 * insets);
    }
    auto* content = dynamic_cast<widgets::ErrorContent*>(panel.passwordPopup().errorContent());
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->textArea()->text(), "The email or password is wrong");
    ASSERT_NE(content->linkField(), nullptr);
    EXPECT_EQ(content->linkField()->text(), "Reset your password");
    auto* emailContent = dynamic_cast<widgets::ErrorContent*>(panel.emailPopup().errorContent());
    ASSERT_NE(emailContent, nullptr);
    EXPECT_EQ(emailContent->linkField(), nullptr) << "the e-mail's callout has no link";

    stage.tap(PanelOnStage::centreOf(*content->linkField()));
    EXPECT_EQ(opened, std::vector<std::string>{"https://sync.example/recover"});

    panel.setEmailErrorString("");
    panel.setPasswordErrorData(std::monostate{});
    panel.setPasswordErrorString("");
    stage.harness.advanceFrames(40, 20);
    EXPECT_FALSE(panel.emailPopup().callout()->isOpen());
    EXPECT_FALSE(panel.passwordPopup().callout()->isOpen());
    EXPECT_EQ(content->linkField(), nullptr);
    components::Text::setLinkOpener({});
}

// The warning is made the first time it is asked for, then only added and removed:
// "Start fresh" chosen once is still chosen the next time it shows, and Continue
// announces "warning" with the choice readable from the panel.
TEST(TivoraSyncWarning, KeepsTheChoiceBetweenShowings)
{
    PanelOnStage stage;
    TivoraSync& panel = *stage.panel;
    panel.setShowWarning(true);
    EXPECT_EQ(panel.warningPanel(), nullptr) << "only stored before the children exist";
    panel.setCurrentState("logIn");
    stage.place();
    widgets::WarningPanel* warning = panel.warningPanel();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->displayParent(), &panel);
    EXPECT_EQ(panel.getChildIndex(warning), panel.numChildren() - 1) << "over the blocks made after it";
    EXPECT_EQ(warning->titleText, "WARNING");
    EXPECT_EQ(warning->contentText, "You have signed in under a different account than what is currently being used. "
                                    "We need to know how to handle your existing task data.");
    EXPECT_EQ(warning->mergeText, "<b>Merge the data</b> Keep all the records.");
    EXPECT_EQ(warning->freshText, "<b>Start fresh</b> Deletes all the old records");
    EXPECT_EQ(warning->labelButton, "Continue");
    EXPECT_TRUE(panel.warningMergeOption());

    stage.tap(*warning->freshBox());
    EXPECT_FALSE(panel.warningMergeOption());
    panel.setShowWarning(false);
    EXPECT_EQ(panel.warningPanel(), nullptr);
    EXPECT_EQ(warning->displayParent(), nullptr);
    EXPECT_FALSE(panel.warningMergeOption()) << "the choice lives on while the warning is away";
    panel.setShowWarning(true);
    stage.harness.advanceFrames(2);
    ASSERT_EQ(panel.warningPanel(), warning);
    EXPECT_TRUE(warning->freshBox()->selected());

    stage.tap(*warning->confirmButton());
    EXPECT_EQ(stage.announced, std::vector<std::string>{"warning"});
    EXPECT_FALSE(panel.warningMergeOption());
}

class PanelLayout : public ::testing::TestWithParam<int>
{};

// The sign-in part: the heading at the top left, the button (or the spinner with its
// text 1.5 gaps to its left) at the top right, the e-mail and password inputs one gap
// apart over the inner width. The preferred height covers only that part, in every
// state; the blocks follow below it and the warning, inset by a third of the left
// inset, lies over them without moving them.
TEST_P(PanelLayout, SignInPartBlocksAndWarning)
{
    PanelOnStage stage(GetParam());
    TivoraSync& panel = *stage.panel;
    panel.setTitle("Sign in to TivoraSync");
    stage.place();
    const double left = panel.getStyle("paddingLeft").number();
    const double right = panel.getStyle("paddingRight").number();
    const double top = panel.getStyle("paddingTop").number();
    const double bottom = panel.getStyle("paddingBottom").number();
    const double gap = panel.getStyle("gap").number();
    ASSERT_GT(left, 0);
    ASSERT_GT(gap, 0);
    const double width = panel.getLayoutBoundsWidth();
    EXPECT_EQ(width, stage.harness.stage().stageWidth());

    const double row = std::max(panel.heading()->height(), panel.signInButton()->getPreferredBoundsHeight());
    platform::ui::TextInput& email = *panel.emailInput();
    platform::ui::TextInput& password = *panel.passwordInput();
    const double preferred = top + row + gap + email.height() + gap + password.height() + bottom;

    for (const char* state : {"logOut", "validating", "logIn", "logInValidating", "syncing"}) {
        SCOPED_TRACE(state);
        panel.setCurrentState(state);
        stage.harness.advanceFrames(2);
        EXPECT_DOUBLE_EQ(panel.getPreferredBoundsHeight(), preferred);
        EXPECT_DOUBLE_EQ(panel.getLayoutBoundsHeight(), preferred) << "the column gives it its preferred height";
        EXPECT_EQ(panel.heading()->x(), left);
        EXPECT_GE(panel.heading()->y(), top);
        EXPECT_EQ(email.x(), left);
        EXPECT_EQ(email.width(), width - left - right);
        EXPECT_EQ(email.y(), top + row + gap);
        EXPECT_EQ(password.x(), left);
        EXPECT_EQ(password.width(), width - left - right);
        EXPECT_EQ(password.y(), email.y() + email.height() + gap);
        EXPECT_DOUBLE_EQ(panel.getChildAt(0)->height(), preferred) << "the background ends below the password";
        if (panel.signInButton()->isVisible()) {
            EXPECT_DOUBLE_EQ(panel.signInButton()->x() + panel.signInButton()->width(), width - right);
            EXPECT_LE(panel.heading()->x() + panel.heading()->width(), panel.signInButton()->x());
        } else {
            widgets::ProgressIndicator& spinner = *panel.progressIndicator();
            const double spinnerLeft = spinner.x() - spinner.getPreferredBoundsWidth() / 2;
            EXPECT_NEAR(spinnerLeft + spinner.getPreferredBoundsWidth(), width - right, 0.5);
            platform::ui::TextField& text = *panel.progressText();
            EXPECT_NEAR(text.x() + text.width() + 1.5 * gap, spinnerLeft, 0.5);
            EXPECT_LE(panel.heading()->x() + panel.heading()->width(), text.x());
        }
        const TivoraSync::Block& sync = panel.syncBlock();
        const TivoraSync::Block& unlink = panel.unlinkBlock();
        if (!sync.shown())
            continue;
        EXPECT_GE(sync.background->y(), preferred);
        EXPECT_EQ(sync.background->width(), width);
        EXPECT_GE(unlink.background->y(), sync.background->y() + sync.background->height());
        EXPECT_EQ(sync.title->x(), left);
        EXPECT_GT(sync.footer->y(), sync.title->y());
        EXPECT_DOUBLE_EQ(sync.control->x() + sync.control->width(), width - right);
        EXPECT_DOUBLE_EQ(unlink.control->x() + unlink.control->width(), width - right);
        EXPECT_GT(unlink.footer->y(), unlink.title->y());
    }

    const double syncTop = panel.syncBlock().background->y();
    const double unlinkTop = panel.unlinkBlock().background->y();
    panel.setShowWarning(true);
    stage.harness.advanceFrames(2);
    widgets::WarningPanel& warning = *panel.warningPanel();
    EXPECT_DOUBLE_EQ(warning.x(), left / 3);
    EXPECT_DOUBLE_EQ(warning.width(), width - 2 * left / 3);
    EXPECT_DOUBLE_EQ(warning.y(), preferred);
    EXPECT_EQ(panel.syncBlock().background->y(), syncTop) << "the blocks do not move for the warning";
    EXPECT_EQ(panel.unlinkBlock().background->y(), unlinkTop);
    EXPECT_DOUBLE_EQ(panel.getPreferredBoundsHeight(), preferred);
}

INSTANTIATE_TEST_SUITE_P(Densities, PanelLayout, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::ui::views
