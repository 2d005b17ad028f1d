#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/StageView.h"
#include "platform/ui/components/TextArea.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/core/FocusManager.h"
#include "platform/ui/core/ITargetedSkin.h"
#include "platform/ui/skins/HighlightSkin.h"
#include "platform/ui/skins/Skin.h"
#include "support/ui/QtPrint.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using ::testing::ElementsAre;

// An error skin that records the control it is given.
class RecordingErrorSkin : public DisplayObject, public ITargetedSkin
{
public:
    UIComponent* target() const override { return target_; }
    void setTarget(UIComponent* target) override
    {
        target_ = target;
        sizeWhenGiven = target ? QSizeF(target->width(), target->height()) : QSizeF();
    }
    QSizeF sizeWhenGiven;

private:
    UIComponent* target_ = nullptr;
};

// Two inputs and a text area in the app's style sheet, 200 wide.
class TextInputTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    TextInput* first = nullptr;
    TextInput* second = nullptr;
    TextArea* area = nullptr;
    std::vector<std::string> heard;

    void SetUp() override
    {
        harness.components();
        first = place(std::make_unique<TextInput>(), "first", 10);
        second = place(std::make_unique<TextInput>(), "second", 60);
        area = place(std::make_unique<TextArea>(), "area", 110);
        area->setHeight(80);
        harness.advanceFrames(1);
    }

    template <typename T> T* place(std::unique_ptr<T> control, const std::string& name, double y)
    {
        control->setPos(10, y);
        control->setWidth(200);
        for (const char* type :
             {TextControl::CHANGE, TextControl::ENTER, UIComponent::FOCUS_IN, UIComponent::FOCUS_OUT})
            control->addEventListener(type, [this, name](events::Event& e) { heard.push_back(name + " " + e.type); });
        return harness.add(std::move(control));
    }

    UIComponent* focus() { return harness.components().focusManager().focus(); }
    std::string skinState(TextControl& control) { return control.skin()->currentState(); }
};

// A view on the stage that takes the keyboard, for typing through Qt.
class TypingTest : public TextInputTest
{
protected:
    std::unique_ptr<StageView> view;

    void SetUp() override
    {
        TextInputTest::SetUp();
        view = std::make_unique<StageView>(harness.stage());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->activateWindow();
        view->setFocus();
    }

    void click(double x, double y)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(static_cast<int>(x), static_cast<int>(y)));
        harness.advanceFrames(1);
    }
    void clickInto(UIComponent& control) { click(control.x() + 30, control.y() + control.height() / 2); }
    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(view.get(), Qt::Key_V, Qt::ControlModifier);
    }
};

// Typing announces each change, Return the enter; text set in code announces nothing.
TEST_F(TypingTest, TypingChangesReturnEntersCodeIsSilent)
{
    clickInto(*first);
    heard.clear();
    QTest::keyClicks(view.get(), "ab");
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(first->text(), "ab");
    EXPECT_THAT(heard, ElementsAre("first change", "first change", "first enter"));

    heard.clear();
    first->setText("in code");
    second->setText("in code too");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(first->text(), "in code");
}

// Return in a text area breaks the line: a change, no enter.
TEST_F(TypingTest, TextAreaTakesReturnAsALineBreak)
{
    clickInto(*area);
    heard.clear();
    QTest::keyClicks(view.get(), "a");
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(area->text(), "a\n");
    EXPECT_THAT(heard, ElementsAre("area change", "area change"));
}

// A paste longer than the room is cut to the maximum, in both kinds of input.
TEST_F(TypingTest, MaxCharsCutsWhatIsPasted)
{
    first->setMaxChars(5);
    area->setMaxChars(4);
    clickInto(*first);
    paste("abcdefgh");
    EXPECT_EQ(first->text(), "abcde");
    clickInto(*area);
    heard.clear();
    paste("12345678");
    EXPECT_EQ(area->text(), "1234");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "area change"), 1);
}

// One line keeps one line: each pasted line break becomes a blank.
TEST_F(TypingTest, PastedLineBreaksBecomeBlanks)
{
    clickInto(*first);
    paste("two\nlines\r\nhere");
    EXPECT_EQ(first->text(), "two lines here");
}

// The focus follows presses, and the keyboard with it; the focused input shows its
// focus skin just above it; a press on nothing focusable clears the focus.
TEST_F(TypingTest, FocusFollowsClicks)
{
    clickInto(*first);
    EXPECT_EQ(focus(), first);
    EXPECT_TRUE(first->textDisplay()->editor()->widget().hasFocus());
    ASSERT_NE(first->focusSkin(), nullptr);
    EXPECT_NE(dynamic_cast<HighlightSkin*>(first->focusSkin()), nullptr);
    DisplayObject& layer = harness.stage().content();
    EXPECT_EQ(layer.getChildIndex(first->focusSkin()), layer.getChildIndex(first) + 1);

    heard.clear();
    clickInto(*second);
    EXPECT_EQ(focus(), second);
    EXPECT_THAT(heard, ElementsAre("first focusOut", "second focusIn"));
    EXPECT_EQ(first->focusSkin(), nullptr);
    EXPECT_NE(second->focusSkin(), nullptr);
    QTest::keyClicks(view.get(), "x");
    EXPECT_EQ(second->text(), "x");
    EXPECT_EQ(first->text(), "");

    click(300, 400);
    EXPECT_EQ(focus(), nullptr);
    EXPECT_EQ(second->focusSkin(), nullptr);
    EXPECT_FALSE(second->textDisplay()->editor()->widget().hasFocus());
}

// A press on an input's padding, beside its text, focuses it and keeps it focused.
TEST_F(TypingTest, PressOnThePaddingKeepsTheFocus)
{
    click(first->x() + 3, first->y() + 3);
    EXPECT_EQ(focus(), first);
    click(first->x() + 3, first->y() + 3);
    EXPECT_EQ(focus(), first);
    EXPECT_TRUE(first->textDisplay()->editor()->widget().hasFocus());
    QTest::keyClicks(view.get(), "k");
    EXPECT_EQ(first->text(), "k");
}

// Qt moving the keyboard moves the focus too.
TEST_F(TypingTest, QtFocusMovesTheFocus)
{
    first->textDisplay()->editor()->takeKeyboard(true);
    EXPECT_EQ(focus(), first);
    second->setFocus();
    EXPECT_TRUE(second->textDisplay()->editor()->widget().hasFocus());
    EXPECT_FALSE(first->textDisplay()->editor()->widget().hasFocus());
}

// The skin shows the prompt while the text is empty, in both enabled states, always
// the same prompt display.
TEST_F(TextInputTest, PromptStates)
{
    first->setPrompt("Title");
    harness.advanceFrames(1);
    EXPECT_EQ(skinState(*first), "normalWithPrompt");
    StyleableTextField* prompt = first->promptDisplay();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(prompt->text(), "Title");

    first->setText("Milk");
    harness.advanceFrames(1);
    EXPECT_EQ(skinState(*first), "normal");
    EXPECT_FALSE(prompt->isVisible());

    first->setEnabled(false);
    harness.advanceFrames(1);
    EXPECT_EQ(skinState(*first), "disabled");
    EXPECT_EQ(first->skin()->alpha(), 0.5);
    EXPECT_FALSE(first->textDisplay()->editable());

    first->setText("");
    harness.advanceFrames(1);
    EXPECT_EQ(skinState(*first), "disabledWithPrompt");
    EXPECT_EQ(first->promptDisplay(), prompt);
    EXPECT_TRUE(prompt->isVisible());

    first->setEnabled(true);
    harness.advanceFrames(1);
    EXPECT_EQ(skinState(*first), "normalWithPrompt");
    EXPECT_TRUE(first->textDisplay()->editable());
    EXPECT_EQ(second->promptDisplay(), nullptr);
}

// Properties given before the control is on the stage reach its skin.
TEST_F(TextInputTest, EarlyPropertiesReachTheSkin)
{
    auto late = std::make_unique<TextInput>();
    late->setText("secret");
    late->setDisplayAsPassword(true);
    late->setMaxChars(3);
    TextInput* input = harness.add(std::move(late));
    EXPECT_EQ(input->textDisplay()->text(), "sec");
    EXPECT_EQ(input->textDisplay()->editor()->maxChars(), 3);
}

// The error skin comes once the input has a size, gets the input as its target, and
// shows only while there is an error text; each change of the text is announced.
TEST_F(TextInputTest, ErrorSkinOverTheSizedInput)
{
    auto made = std::make_unique<TextInput>();
    made->setStyle("errorSkin", ClassReference::of<RecordingErrorSkin>("RecordingErrorSkin"));
    made->setWidth(150);
    int announced = 0;
    made->addEventListener(UIComponent::ERROR_STRING_CHANGED, [&](events::Event&) { ++announced; });
    TextInput* input = harness.add(std::move(made));
    EXPECT_EQ(input->errorSkin(), nullptr);

    harness.advanceFrames(1);
    auto* skin = dynamic_cast<RecordingErrorSkin*>(input->errorSkin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->target(), input);
    EXPECT_EQ(skin->sizeWhenGiven.width(), 150);
    EXPECT_GT(skin->sizeWhenGiven.height(), 0);
    EXPECT_EQ(input->getChildIndex(skin), input->numChildren() - 1);
    EXPECT_FALSE(skin->isVisible());

    input->setErrorString("Enter an e-mail address");
    input->setErrorString("Enter an e-mail address");
    harness.advanceFrames(1);
    EXPECT_TRUE(skin->isVisible());
    input->setErrorString("");
    harness.advanceFrames(1);
    EXPECT_FALSE(skin->isVisible());
    EXPECT_EQ(announced, 2);
}

} // namespace
} // namespace tivora::platform::ui
