#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/TileBitmap.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Shape.h"
#include "platform/ui/components/TextArea.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/TextInputSkin.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"

namespace tivora::skins {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleSheet;
using platform::ui::StyleValue;
using platform::ui::TextArea;
using platform::ui::TextControl;
using platform::ui::TextInput;

using Border = testing::ui::SolidPicture<30, 20, 0xFFDDE3EA>;

constexpr int PADDING_LEFT = 9;
constexpr int PADDING_RIGHT = 13;
constexpr int PADDING_TOP = 6;
constexpr int PADDING_BOTTOM = 8;
constexpr QRgb PROMPT_COLOR = 0xB04020;

StyleSheet inputSheet()
{
    StyleSheet sheet;
    sheet.declaration("global") = {{"fontFamily", "_sans"}, {"fontSize", 16}, {"color", StyleValue::rgb(0x202020)}};
    sheet.declaration("TextControl") = {
        {"skinClass", ClassReference::of<TextInputSkin>("TextInputSkin")},
        {"background", ClassReference::of<Border>("Border")},
        {"slices", std::vector<StyleValue>{10, 8, 20, 12}},
        {"paddingLeft", PADDING_LEFT},
        {"paddingRight", PADDING_RIGHT},
        {"paddingTop", PADDING_TOP},
        {"paddingBottom", PADDING_BOTTOM},
        {"promptColor", StyleValue::rgb(PROMPT_COLOR)},
    };
    sheet.declaration(".drawnBorder") = {{"background", ClassReference::of<platform::ui::Shape>("Shape")}};
    sheet.declaration(".bare") = {{"background", StyleValue::null()}};
    return sheet;
}

// An input in the skin, 240 wide, on a white stage.
class TextInputSkinTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    TextInput* input = nullptr;

    void SetUp() override
    {
        harness.components(inputSheet());
        harness.stage().setColor(0xFFFFFF);
        input = place(std::make_unique<TextInput>(), 20);
    }

    template <typename T> T* place(std::unique_ptr<T> control, double y, const char* styleName = nullptr)
    {
        if (styleName)
            control->setStyleName(styleName);
        control->setPos(10, y);
        control->setWidth(240);
        T* placed = harness.add(std::move(control));
        harness.advanceFrames(1);
        return placed;
    }

    static TextInputSkin& skinOf(TextControl& control) { return dynamic_cast<TextInputSkin&>(*control.skin()); }
};

// Through a prompt state, two states without the prompt (typing, then disabling) and
// a prompt state again: the prompt goes away once, stays away, and comes back as the
// same display, on top.
TEST_F(TextInputSkinTest, PromptShownTakenAwayOnceAndShownAgain)
{
    input->setPrompt("Add a task");
    harness.advanceFrames(1);
    TextInputSkin& skin = skinOf(*input);
    ASSERT_EQ(skin.currentState(), "normalWithPrompt");
    platform::ui::StyleableTextField* prompt = skin.promptDisplay();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_EQ(skin.getChildIndex(prompt), skin.numChildren() - 1);
    EXPECT_EQ(prompt->text(), "Add a task");
    EXPECT_FALSE(prompt->editable());

    struct Step
    {
        const char* what;
        QString text;
        bool enabled;
        const char* state;
        bool promptShown;
    };
    const std::vector<Step> steps = {
        {"typing", "Buy milk", true, "normal", false},
        {"disabling", "Buy milk", false, "disabled", false},
        {"clearing", "", false, "disabledWithPrompt", true},
        {"enabling", "", true, "normalWithPrompt", true},
    };
    for (const Step& step : steps) {
        input->setText(step.text);
        input->setEnabled(step.enabled);
        harness.advanceFrames(1);
        EXPECT_EQ(skin.currentState(), step.state) << step.what;
        EXPECT_EQ(skin.promptDisplay(), prompt) << step.what;
        EXPECT_EQ(prompt->isVisible(), step.promptShown) << step.what;
    }
    EXPECT_EQ(skin.getChildIndex(prompt), skin.numChildren() - 1);
}

// Disabled states show at half opacity, whether or not they show the prompt.
TEST_F(TextInputSkinTest, DisabledStatesAtHalfOpacity)
{
    struct Case
    {
        bool enabled;
        QString prompt;
        const char* state;
        double alpha;
    };
    const std::vector<Case> cases = {
        {true, "", "normal", 1},
        {false, "", "disabled", 0.5},
        {true, "Search", "normalWithPrompt", 1},
        {false, "Search", "disabledWithPrompt", 0.5},
    };
    for (const Case& c : cases) {
        input->setPrompt(c.prompt);
        input->setEnabled(c.enabled);
        harness.advanceFrames(1);
        EXPECT_EQ(skinOf(*input).currentState(), c.state);
        EXPECT_DOUBLE_EQ(skinOf(*input).alpha(), c.alpha) << c.state;
    }
}

// With a maximum number of characters the width is (fontSize - 2) pixels a character,
// at least 1, plus the paddings and the field's gutters; the height is one line of
// "Wj" with its gutters inside the paddings, and measuring leaves the text alone.
TEST_F(TextInputSkinTest, MeasuredByCharactersAndOneLine)
{
    struct Case
    {
        int fontSize;
        double perCharacter;
    };
    for (Case c : {Case{24, 22}, Case{2, 1}, Case{3, 1}, Case{16, 14}}) {
        auto made = std::make_unique<TextInput>();
        made->setMaxChars(10);
        made->setStyle("fontSize", c.fontSize);
        made->setText("kept");
        TextInput* sized = harness.add(std::move(made));
        harness.advanceFrames(1);
        double line = sized->textDisplay()->measureTextHeight("Wj") + platform::ui::StyleableTextField::HEIGHT_PADDING;
        EXPECT_DOUBLE_EQ(sized->measuredWidth(), c.perCharacter * 10 + PADDING_LEFT + PADDING_RIGHT + 4)
            << "font size " << c.fontSize;
        EXPECT_DOUBLE_EQ(sized->measuredHeight(), PADDING_TOP + line + PADDING_BOTTOM) << "font size " << c.fontSize;
        EXPECT_EQ(sized->text(), "kept");
    }
}

// The border picture, cut by its slices, covers the input from its corner; the text
// and the prompt fill the box inside the paddings; nothing else is drawn.
TEST_F(TextInputSkinTest, BorderPictureAroundTextInsideThePaddings)
{
    input->setPrompt("Add a task");
    input->setHeight(44);
    harness.advanceFrames(1);
    TextInputSkin& skin = skinOf(*input);
    auto* border = dynamic_cast<core::TileBitmap*>(skin.border());
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(skin.getChildIndex(border), 0);
    EXPECT_EQ(border->pos(), QPointF(0, 0));
    EXPECT_EQ(border->width(), 240);
    EXPECT_EQ(border->height(), 44);
    for (platform::ui::StyleableTextField* display : {skin.textDisplay(), skin.promptDisplay()}) {
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(display->pos(), QPointF(PADDING_LEFT, PADDING_TOP));
        EXPECT_EQ(display->getLayoutBoundsWidth(), 240 - PADDING_LEFT - PADDING_RIGHT);
        EXPECT_EQ(display->getLayoutBoundsHeight(), 44 - PADDING_TOP - PADDING_BOTTOM);
    }

    QImage shot = platform::ui::renderToImage(harness.stage(), QSize(260, 80));
    testing::ui::writeShot("TextInputSkin", "border-and-prompt", 160, shot);
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(shot, 12, 22), {0xDD, 0xE3, 0xEA}, 1));
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(shot, 248, 62), {0xDD, 0xE3, 0xEA}, 1));
    std::optional<QRect> ink = testing::ui::inkBox(shot, QRect(10, 20, 240, 44), {0xDD, 0xE3, 0xEA}, 40);
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(QRect(10 + PADDING_LEFT, 20 + PADDING_TOP, 240 - PADDING_LEFT - PADDING_RIGHT,
                      44 - PADDING_TOP - PADDING_BOTTOM)
                    .contains(*ink));
    testing::ui::Rgb darkest = testing::ui::colorAt(shot, ink->x(), ink->y());
    for (int y = ink->top(); y <= ink->bottom(); ++y)
        for (int x = ink->left(); x <= ink->right(); ++x) {
            testing::ui::Rgb at = testing::ui::colorAt(shot, x, y);
            if (at.r + at.g + at.b < darkest.r + darkest.g + darkest.b)
                darkest = at;
        }
    // The prompt is drawn in its own colour, not the text's.
    EXPECT_GT(darkest.r, darkest.b + 40) << testing::ui::describe(darkest);
}

// A border class that is no picture is shown as it is; without a border style the
// skin has no border and draws nothing of its own.
TEST_F(TextInputSkinTest, BorderOfAnyClassOrNone)
{
    TextInput* drawn = place(std::make_unique<TextInput>(), 80, "drawnBorder");
    EXPECT_NE(dynamic_cast<platform::ui::Shape*>(skinOf(*drawn).border()), nullptr);
    EXPECT_EQ(dynamic_cast<core::TileBitmap*>(skinOf(*drawn).border()), nullptr);

    TextInput* bare = place(std::make_unique<TextInput>(), 140, "bare");
    EXPECT_EQ(skinOf(*bare).border(), nullptr);
    QImage shot = platform::ui::renderToImage(harness.stage(), QSize(260, 200));
    EXPECT_FALSE(testing::ui::inkBox(shot, QRect(0, 140, 260, 60), {0xFF, 0xFF, 0xFF}).has_value());
}

// A text area's display breaks its lines at words within the inner width.
TEST_F(TextInputSkinTest, TextAreaWrapsWords)
{
    auto* area = place(std::make_unique<TextArea>(), 80);
    area->setHeight(120);
    area->setText("Call the plumber about the sink before the weekend starts");
    harness.advanceFrames(1);
    EXPECT_TRUE(skinOf(*area).textDisplay()->multiline());
    EXPECT_TRUE(skinOf(*area).textDisplay()->editable());
    EXPECT_GT(skinOf(*area).textDisplay()->textHeight(), skinOf(*area).textDisplay()->measureTextHeight("Wj") * 1.5);
    EXPECT_FALSE(skinOf(*input).textDisplay()->multiline());
}

} // namespace
} // namespace tivora::skins
