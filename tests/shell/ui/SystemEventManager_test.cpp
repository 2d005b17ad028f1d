/*
 * Checks which navigation requests the hardware keys send and when the back key leaves the app.
 * The fixture presses keys through the stage while a shape has the focus, and that shape can
 * prevent the key-down before the manager's requests are judged. Requests heard on the application
 * are reduced to plain Sent records, and calls of the stage's exit handler are counted. A table
 * covers the single key presses; the tests after it cover what depends on a sequence of calls.
 */
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NavigationEvent.h"
#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "shell/ui/SystemEventManager.h"
#include "support/ui/StageHarness.h"

namespace tivora::shell::ui {
namespace {

using events::NavigationEvent;
using platform::ui::KeyboardEvent;
using platform::ui::KeyPress;

// A request as the test reads it: its type, its section's id and the key it carries.
struct Sent
{
    // The three fields are compared as a whole through the defaulted operator==, so an expected
    // entry must also say that a section or key is absent.
    std::string type;
    std::optional<std::string> section;
    std::optional<std::string> keyEvent;
    bool operator==(const Sent&) const = default;
};

// Used by the test library to print a mismatch; a dash stands for a missing section or key.
std::ostream& operator<<(std::ostream& out, const Sent& sent)
{
    return out << sent.type << " " << sent.section.value_or("-") << " " << sent.keyEvent.value_or("-");
}

// The listeners capture this, so a fixture must stay where it was built and not be copied or
// moved.
class KeysFixture
{
public:
    KeysFixture()
    {
        // Counts the exits instead of ending the test process.
        harness.stage().setExitHandler([this] { ++exits; });
        for (const char* type : {NavigationEvent::GO_TO, NavigationEvent::GO_BACK})
            heard.push_back(harness.application().listen(type, [this](platform::events::Event& event) {
                auto& request = platform::events::as<NavigationEvent>(event);
                // The section stays empty in two cases: the request has no section, or its section
                // has no id.
                Sent entry{request.type, request.section ? request.section->id() : std::nullopt, std::nullopt};
                // The pointer form of any_cast gives null for empty or differently typed data, so
                // a request without a key event leaves keyEvent unset instead of throwing.
                if (const auto* key = std::any_cast<KeyboardEvent>(&request.data))
                    entry.keyEvent = key->type + " " + std::to_string(key->keyCode);
                sent.push_back(entry);
            }));
        auto* field = harness.add(std::make_unique<platform::ui::Shape>());
        focused = field;
        // Reads the flag on each key-down, so a test can switch prevention on and off between
        // presses.
        preventing = field->listen(KeyboardEvent::KEY_DOWN, [this](platform::events::Event& event) {
            if (prevent)
                event.preventDefault();
        });
        harness.stage().setFocus(field);
        keys.addAndroidListeners();
    }

    // The key-up has to follow, since the back and search requests carry the key-up event.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        harness.stage().keys().down({key, modifiers, {}, false});
        harness.stage().keys().up({key, modifiers, {}, false});
    }

    // Members are destroyed from the last to the first: the subscriptions go before the manager,
    // and the manager before the harness whose application and stage it was given.
    testing::ui::StageHarness harness;
    SystemEventManager keys{harness.application(), harness.stage()};
    platform::ui::DisplayObject* focused = nullptr;
    bool prevent = false;
    int exits = 0;
    std::vector<Sent> sent;
    std::vector<platform::events::Subscription> heard;
    platform::events::Subscription preventing;
};

struct KeyCase
{
    const char* name;
    int key;
    bool exitOnBack;
    // Left empty, no section is set at all, which is the state before the first navigation.
    std::optional<std::string> section;
    bool focusedPrevents;
    // The complete list of requests in order; an empty list means that none may be sent.
    std::vector<Sent> expected;
    int exits;
};

class HardwareKeys : public ::testing::TestWithParam<KeyCase>
{};

// Must have the same form as the text the fixture puts together for keyEvent: the event type, a
// space, the key code.
const std::string BACK_UP = std::string(KeyboardEvent::KEY_UP) + " " + std::to_string(platform::ui::Keyboard::BACK);
const std::string SEARCH_UP = std::string(KeyboardEvent::KEY_UP) + " " + std::to_string(platform::ui::Keyboard::SEARCH);

TEST_P(HardwareKeys, SendTheirRequests)
{
    const KeyCase& c = GetParam();
    KeysFixture fixture;
    fixture.keys.setExitApplicationOnBackKey(c.exitOnBack);
    if (c.section)
        fixture.keys.setCurrentSection(std::make_shared<tivora::ui::Section>(c.section));
    fixture.prevent = c.focusedPrevents;
    fixture.press(c.key);
    EXPECT_EQ(fixture.sent, c.expected);
    EXPECT_EQ(fixture.exits, c.exits);
}

// Only the back and search requests carry the key event; those of the menu key do not. Escape is
// reported with the code of the back key, and F2 acts as the menu key. The exit flag matters to
// the back key alone: with it on, back leaves the app and sends nothing, while menu still opens
// the settings. A key-down prevented by the focused object stops both the request and the exit.
INSTANTIATE_TEST_SUITE_P(
    SystemEventManager, HardwareKeys,
    ::testing::Values(KeyCase{"back_on_the_first_screen_leaves_the_app", Qt::Key_Back, true, "main-view", false, {}, 1},
                      KeyCase{"back_steps_back_with_the_key_up",
                              Qt::Key_Back,
                              false,
                              "inbox",
                              false,
                              {{NavigationEvent::GO_BACK, std::nullopt, BACK_UP}},
                              0},
                      KeyCase{"escape_is_back",
                              Qt::Key_Escape,
                              false,
                              "inbox",
                              false,
                              {{NavigationEvent::GO_BACK, std::nullopt, BACK_UP}},
                              0},
                      KeyCase{"back_prevented_by_the_focus", Qt::Key_Back, false, "inbox", true, {}, 0},
                      KeyCase{"back_prevented_on_the_first_screen", Qt::Key_Back, true, "main-view", true, {}, 0},
                      KeyCase{"menu_on_the_settings_steps_back",
                              Qt::Key_Menu,
                              false,
                              "preferences",
                              false,
                              {{NavigationEvent::GO_BACK, std::nullopt, std::nullopt}},
                              0},
                      KeyCase{"menu_elsewhere_opens_the_settings",
                              Qt::Key_F2,
                              true,
                              "inbox",
                              false,
                              {{NavigationEvent::GO_TO, "preferences", std::nullopt}},
                              0},
                      KeyCase{"menu_before_any_section",
                              Qt::Key_Menu,
                              true,
                              std::nullopt,
                              false,
                              {{NavigationEvent::GO_TO, "preferences", std::nullopt}},
                              0},
                      KeyCase{"menu_prevented_by_the_focus", Qt::Key_Menu, false, "inbox", true, {}, 0},
                      KeyCase{"search_opens_the_search_with_the_key_up",
                              Qt::Key_Search,
                              false,
                              "today",
                              false,
                              {{NavigationEvent::GO_TO, "search", SEARCH_UP}},
                              0},
                      KeyCase{"search_prevented_by_the_focus", Qt::Key_Search, false, "today", true, {}, 0},
                      KeyCase{"other_keys_pass", Qt::Key_A, false, "inbox", false, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A prevented press must leave no state behind, or the following press would be swallowed as well.
TEST(SystemEventManagerTest, ABackKeyPreventedOnceStepsBackTheNextTime)
{
    KeysFixture fixture;
    fixture.keys.setExitApplicationOnBackKey(false);
    fixture.prevent = true;
    fixture.press(Qt::Key_Back);
    EXPECT_TRUE(fixture.sent.empty());
    fixture.prevent = false;
    fixture.press(Qt::Key_Back);
    EXPECT_EQ(fixture.sent, (std::vector<Sent>{{NavigationEvent::GO_BACK, std::nullopt, BACK_UP}}));
    EXPECT_EQ(fixture.exits, 0);
}

// The two halves of the press see different flags. The key-down, with the flag off, already keeps
// the stage from leaving the app; the key-up, with the flag on, sends no step back. So the press
// as a whole does nothing.
TEST(SystemEventManagerTest, TheFlagIsReadAtKeyUp)
{
    KeysFixture fixture;
    fixture.keys.setExitApplicationOnBackKey(false);
    fixture.harness.stage().keys().down({Qt::Key_Back, Qt::NoModifier, {}, false});
    fixture.keys.setExitApplicationOnBackKey(true);
    fixture.harness.stage().keys().up({Qt::Key_Back, Qt::NoModifier, {}, false});
    EXPECT_TRUE(fixture.sent.empty());
    EXPECT_EQ(fixture.exits, 0) << "prevented at key-down, the app stays open";
}

TEST(SystemEventManagerTest, HooksToTheStageOnce)
{
    KeysFixture fixture;
    // The fixture's constructor has already made this call. If the second one hooked up another
    // set of listeners, Ctrl+F would send two requests instead of one.
    fixture.keys.addAndroidListeners();
    fixture.keys.setExitApplicationOnBackKey(false);
    fixture.press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(fixture.sent.size(), 1u);
}

} // namespace
} // namespace tivora::shell::ui
