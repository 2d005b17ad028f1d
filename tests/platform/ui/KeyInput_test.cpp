/*
 * Sends keys to a stage and checks the events the application hears, the object each one comes
 * from and whether back asks the app to exit. The fixture's listeners write each key event into
 * heard and its exit handler counts into exits, so a test plays keys and then compares the two.
 * Most tests call stage.keys() directly; the last one sends Qt key events through a StageView, to
 * cover the way from the window to the focused input. Both records build up over a test, so a test
 * that plays several rounds resets them in between.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/StageView.h"
#include "platform/ui/TextEditor.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::StageHarness;

// The keys the application dispatcher hears, as "keyDown 16777313@stage".
class KeyInputTest : public ::testing::Test
{
protected:
    StageHarness harness{160};
    Stage& stage = harness.stage();
    std::vector<std::string> heard;
    int exits = 0;

    void SetUp() override
    {
        // The listeners sit on the application, not on the stage, so an entry also proves that the
        // event travelled all the way up from its target.
        for (const char* type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
            harness.application().addEventListener(type, [this](events::Event& e) {
                auto& key = events::as<KeyboardEvent>(e);
                // The static_cast checks nothing, so it relies on the target of each key event
                // being a DisplayObject. The name after the @ tells the stage and the focused
                // object apart.
                heard.push_back(key.type + " " + std::to_string(key.keyCode) + "@" +
                                static_cast<DisplayObject*>(key.target)->name());
            });
        // Counting instead of closing lets one test go through back several times.
        stage.setExitHandler([this] { ++exits; });
    }

    // Sends a full press with the same modifiers on both halves. The last field marks an
    // auto-repeat and is false here, so one press gives one keyDown and one keyUp.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        stage.keys().down({key, modifiers, {}, false});
        stage.keys().up({key, modifiers, {}, false});
    }
};

TEST_F(KeyInputTest, HardwareKeysAndTheirDesktopStandIns)
{
    struct Case
    {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    // Each row is checked on both halves of the press: Escape must be heard as Keyboard::BACK
    // going down and going up. The two F rows differ only in Control, which alone turns F into
    // search, and Shift+A shows that a modifier does not otherwise change the code.
    const std::vector<Case> cases = {
        {"back", Qt::Key_Back, Qt::NoModifier, Keyboard::BACK},
        {"Escape is back", Qt::Key_Escape, Qt::NoModifier, Keyboard::BACK},
        {"menu", Qt::Key_Menu, Qt::NoModifier, Keyboard::MENU},
        {"F2 is menu", Qt::Key_F2, Qt::NoModifier, Keyboard::MENU},
        {"search", Qt::Key_Search, Qt::NoModifier, Keyboard::SEARCH},
        {"Ctrl+F is search", Qt::Key_F, Qt::ControlModifier, Keyboard::SEARCH},
        {"F alone is F", Qt::Key_F, Qt::NoModifier, Qt::Key_F},
        {"other keys keep their codes", Qt::Key_A, Qt::ShiftModifier, Qt::Key_A},
    };
    for (const Case& c : cases) {
        heard.clear();
        press(c.key, c.modifiers);
        std::string code = std::to_string(c.code);
        EXPECT_EQ(heard, (std::vector<std::string>{"keyDown " + code + "@stage", "keyUp " + code + "@stage"}))
            << c.name;
        // The check takes the translated code, not the Qt key that was pressed. F and A are the
        // only ordinary codes in the table, so the expected answer is worked out from the code
        // instead of being a column of its own.
        EXPECT_EQ(KeyInput::isHardwareKey(c.code), c.code != Qt::Key_F && c.code != Qt::Key_A) << c.name;
    }
}

// Control let go before F: the key-up is still the search key's.
TEST_F(KeyInputTest, KeyUpReadsAsItsKeyDownDid)
{
    stage.keys().down({Qt::Key_F, Qt::ControlModifier, {}, false});
    // Read by itself this release would be plain F, as the table above has it for F without
    // Control. Hearing search means the translation made at key-down is reused for the key-up.
    stage.keys().up({Qt::Key_F, Qt::NoModifier, {}, false});
    std::string search = std::to_string(Keyboard::SEARCH);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown " + search + "@stage", "keyUp " + search + "@stage"}));
}

TEST_F(KeyInputTest, KeysComeFromTheFocusedObject)
{
    auto* field = stage.content().addChild(std::make_unique<DisplayObject>());
    field->setName("field");
    stage.setFocus(field);
    press(Qt::Key_A);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown 65@field", "keyUp 65@field"}));
    // Removing the focused object takes the focus away with it, so the same key then comes from
    // the stage. The 65 in the expected strings is Qt::Key_A.
    stage.content().removeChild(field);
    heard.clear();
    press(Qt::Key_A);
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown 65@stage", "keyUp 65@stage"}));
}

TEST_F(KeyInputTest, BackClosesTheAppUnlessItsKeyDownWasPrevented)
{
    struct Case
    {
        const char* name;
        bool preventedByFocus;
        bool preventedByStage;
        int exits;
    };
    const std::vector<Case> cases = {
        {"nobody prevents it", false, false, 1},
        {"the focused component handles back itself", true, false, 0},
        // Past the first screen the key handling prevents it and steps back instead.
        {"the stage's listener prevents it", false, true, 0},
    };
    auto* focused = stage.content().addChild(std::make_unique<DisplayObject>());
    stage.setFocus(focused);
    // Each pass registers its own pair of listeners, which read the flags of the current case.
    // What listen returns stays in locals of the pass, so it is held until both key events have
    // been sent.
    for (const Case& c : cases) {
        exits = 0;
        auto byFocus = focused->listen(KeyboardEvent::KEY_DOWN, [&](events::Event& e) {
            if (c.preventedByFocus)
                e.preventDefault();
        });
        auto byStage = stage.listen(KeyboardEvent::KEY_DOWN, [&](events::Event& e) {
            if (c.preventedByStage)
                e.preventDefault();
        });
        // The result is true in all three cases, so the key counts as taken whether or not a
        // listener prevented it.
        EXPECT_TRUE(stage.keys().down({Qt::Key_Escape, Qt::NoModifier, {}, false})) << c.name;
        EXPECT_EQ(exits, 0) << c.name << ": not before the key is let go";
        // Preventing happens at key-down, but the outcome shows only here: with nobody preventing
        // it, exits goes from 0 to 1 on this call.
        stage.keys().up({Qt::Key_Escape, Qt::NoModifier, {}, false});
        EXPECT_EQ(exits, c.exits) << c.name;
    }
}

TEST_F(KeyInputTest, HeldBackKeyClosesOnceWhenLetGo)
{
    stage.keys().down({Qt::Key_Escape, Qt::NoModifier, {}, false});
    // Qt reports a held key as pairs of release and press marked as auto-repeat. The marked
    // release must not count as letting go, or the app would exit while the key is still down.
    stage.keys().up({Qt::Key_Escape, Qt::NoModifier, {}, true});
    stage.keys().down({Qt::Key_Escape, Qt::NoModifier, {}, true});
    EXPECT_EQ(exits, 0);
    stage.keys().up({Qt::Key_Escape, Qt::NoModifier, {}, false});
    EXPECT_EQ(exits, 1);
    std::string back = std::to_string(Keyboard::BACK);
    // The repeated key-down is heard and the repeated key-up is not, hence two downs and a single
    // up.
    EXPECT_EQ(heard, (std::vector<std::string>{"keyDown " + back + "@stage", "keyDown " + back + "@stage",
                                               "keyUp " + back + "@stage"}));
}

// Records the key presses that reach a widget, modifier keys left out.
class KeySpy : public QObject
{
public:
    std::vector<int> keys;

protected:
    // Returning false lets the event go on to the widget, so the spy watches the typing without
    // changing it.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        int key = static_cast<QKeyEvent*>(event)->key();
        // QTest presses Control itself before a Ctrl+F, and that extra press would otherwise end
        // up in the list.
        if (key != Qt::Key_Control && key != Qt::Key_Shift)
            keys.push_back(key);
        return false;
    }
};

// Through the window, with an input focused: typing reaches the input; the hardware
// keys and keys whose key-down was prevented never do, and back closes the window.
TEST_F(KeyInputTest, WindowKeysComeBeforeTheEditedText)
{
    auto* input = stage.content().addChild(std::make_unique<TextEditor>());
    input->setName("input");
    input->setWidth(200);
    StageView view(stage);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    // Two kinds of focus are needed: Qt's, which brings the keyboard to the view, and the stage's,
    // which picks the object the keys come from.
    view.setFocus();
    stage.setFocus(input);
    KeySpy spy;
    // Watching the input's own widget shows only what is passed on to it, after the key listeners
    // have had their say.
    input->widget().installEventFilter(&spy);
    input->addEventListener(KeyboardEvent::KEY_DOWN, [](events::Event& e) {
        if (events::as<KeyboardEvent>(e).keyCode == Qt::Key_X)
            e.preventDefault();
    });

    QTest::keyClicks(&view, "hix");
    QTest::keyClick(&view, Qt::Key_F2);
    QTest::keyClick(&view, Qt::Key_F, Qt::ControlModifier);
    // Of "hix" the x is stopped by the listener above, and neither F2 nor Ctrl+F leaves a trace in
    // the text or in the spy. Menu and search must not close the window either.
    EXPECT_EQ(input->text(), "hi");
    EXPECT_EQ(spy.keys, (std::vector<int>{Qt::Key_H, Qt::Key_I}));
    EXPECT_TRUE(view.isVisible());

    // keyClick sends press and release, and nothing prevents this key-down, so the release closes
    // the window.
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(spy.keys, (std::vector<int>{Qt::Key_H, Qt::Key_I}));
    EXPECT_FALSE(view.isVisible());
    std::string back = std::to_string(Keyboard::BACK);
    // Only the last entry is compared, because heard still holds all the keys typed before.
    EXPECT_EQ(heard.back(), "keyUp " + back + "@input");
}

} // namespace
} // namespace tivora::platform::ui
