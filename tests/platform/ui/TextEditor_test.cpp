/*
 * Puts one text editor on a stage and checks the events, text and focus that result from real
 * window input and from calls in code. The fixture's listeners append each event's type to one
 * shared list, so a test can compare which events came and in what order. That list is cleared
 * between phases, so each comparison covers a single phase.
 */
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/MouseEvent.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/StageView.h"
#include "platform/ui/TextEditor.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

class TextEditorTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    // Bound to the harness's stage, so it has to be declared after the harness.
    Stage& stage = harness.stage();
    TextEditor* input = nullptr;
    std::vector<std::string> heard;

    void SetUp() override
    {
        input = stage.content().addChild(std::make_unique<TextEditor>());
        input->setName("input");
        input->setPos(20, 20);
        input->setWidth(200);
        input->setHeight(30);
        for (const char* type : {MouseEvent::MOUSE_DOWN, TextEditor::CHANGE, TextEditor::ENTER, TextEditor::FOCUS_IN,
                                 TextEditor::FOCUS_OUT})
            input->addEventListener(type, [this](events::Event& e) { heard.push_back(e.type); });
    }
};

// A press on the input is the display list's first, then its widget's: it takes the
// keyboard. Typing announces changes, Enter its own notice; a press beside it takes
// the keyboard away.
TEST_F(TextEditorTest, PressTypeEnterAndLeave)
{
    StageView view(stage);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.setFocus();
    // The editor covers x 20 to 220 and y 20 to 50, so this point hits it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 35));
    EXPECT_EQ(stage.focus(), input);
    // Guards the two indexed reads below; further events may follow them.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(heard[1], TextEditor::FOCUS_IN);

    heard.clear();
    QTest::keyClicks(&view, "ab");
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(input->text(), "ab");
    // Two typed letters give two changes, and Enter adds its notice without a third.
    EXPECT_EQ(heard, (std::vector<std::string>{TextEditor::CHANGE, TextEditor::CHANGE, TextEditor::ENTER}));

    heard.clear();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 300));
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{TextEditor::FOCUS_OUT}));
    EXPECT_FALSE(input->widget().hasFocus());
}

TEST_F(TextEditorTest, TextSetInCodeAnnouncesNoChangeAndShowsFromItsStart)
{
    input->setText("A text far too long for a box two hundred pixels wide, by a good margin");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(static_cast<QLineEdit&>(input->widget()).cursorPosition(), 0);
    input->setMaxChars(5);
    EXPECT_EQ(input->text().size(), 5);
}

// Drawn into a picture where there is no scene, the widget still shows.
TEST_F(TextEditorTest, DrawsIntoABitmap)
{
    // Holding the removed child keeps `input` pointing at a live editor.
    auto removed = stage.content().removeChild(input);
    input->setText("draft");
    QImage image = renderToImage(*input, QSize(200, 30));
    // One pixel more than half opaque is enough, and both loops stop there.
    bool ink = false;
    for (int x = 0; x < 200 && !ink; ++x)
        for (int y = 0; y < 30 && !ink; ++y)
            ink = qAlpha(image.pixel(x, y)) > 128;
    EXPECT_TRUE(ink);
}

} // namespace
} // namespace tivora::platform::ui
