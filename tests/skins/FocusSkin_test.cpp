#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/FocusSkin.h"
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
using platform::ui::TextInput;
using testing::ui::Rgb;

using Border = testing::ui::SolidPicture<20, 20, 0xFFFFFFFF>;

StyleSheet focusSheet(const char* blendMode)
{
    StyleSheet sheet;
    sheet.declaration("global") = {{"fontFamily", "_sans"}, {"fontSize", 16}};
    sheet.declaration("TextControl") = {
        {"skinClass", ClassReference::of<TextInputSkin>("TextInputSkin")},
        {"focusSkin", ClassReference::of<FocusSkin>("FocusSkin")},
        {"background", ClassReference::of<Border>("Border")},
        {"paddingLeft", 8},
        {"paddingRight", 8},
        {"paddingTop", 6},
        {"paddingBottom", 6},
        {"focusColor", StyleValue::rgb(0x70B2EE)},
        {"focusThickness", 2},
        {"focusAlpha", 0.55},
        {"focusBlendMode", blendMode},
    };
    return sheet;
}

// Two inputs, 200 x 40, one under the other on a plain stage; the first one focused.
class FocusSkinTest : public ::testing::Test
{
protected:
    std::unique_ptr<testing::ui::StageHarness> harness;
    TextInput* focused = nullptr;
    TextInput* other = nullptr;

    void build(const char* blendMode, QRgb stageColor)
    {
        focused = other = nullptr;
        harness.reset();
        harness = std::make_unique<testing::ui::StageHarness>();
        harness->components(focusSheet(blendMode));
        harness->stage().setColor(stageColor);
        focused = place(40);
        other = place(120);
        harness->advanceFrames(1);
        focused->setFocus();
        harness->advanceFrames(1);
    }

    TextInput* place(double y)
    {
        auto input = std::make_unique<TextInput>();
        input->setPos(40, y);
        input->setWidth(200);
        input->setHeight(40);
        return harness->add(std::move(input));
    }

    QImage shot(const std::string& name)
    {
        QImage picture = platform::ui::renderToImage(harness->stage(), QSize(280, 200));
        testing::ui::writeShot("FocusSkin", name, 160, picture);
        return picture;
    }

    // Pixels of the band `reach` wide around an input that differ from the stage.
    static int glowPixels(const QImage& picture, const TextInput& input, Rgb stage, int reach = 6)
    {
        QRect inner(static_cast<int>(input.x()), static_cast<int>(input.y()), static_cast<int>(input.width()),
                    static_cast<int>(input.height()));
        return testing::ui::pixelsAround(picture, inner, stage, reach);
    }
};

// The focused input glows in its focus colour just outside its edges; the other
// input does not glow at all.
TEST_F(FocusSkinTest, GlowAroundTheFocusedInputOnly)
{
    build("normal", 0xFFFFFF);
    auto* skin = dynamic_cast<FocusSkin*>(focused->focusSkin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->blendMode(), platform::ui::BlendMode::Normal);
    QImage picture = shot("focused");
    EXPECT_GT(glowPixels(picture, *focused, {255, 255, 255}), 400);
    EXPECT_EQ(glowPixels(picture, *other, {255, 255, 255}), 0);
    // Beside the middle of the left edge: the glow's blue, lighter than the colour.
    Rgb beside = testing::ui::colorAt(picture, 38, 60);
    EXPECT_GT(beside.b - beside.r, 8) << testing::ui::describe(beside);
    EXPECT_GE(beside.r, 0x70);
    // The input itself is not covered: its white border shows.
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(picture, 44, 44), {255, 255, 255}, 1));
}

// While the input has an error text its glow is hidden; clearing the text brings the
// glow back.
TEST_F(FocusSkinTest, NoGlowWhileTheInputHasAnErrorText)
{
    build("normal", 0xFFFFFF);
    focused->setErrorString("Enter an e-mail address");
    harness->advanceFrames(1);
    EXPECT_EQ(glowPixels(shot("focused-error"), *focused, {255, 255, 255}), 0);

    focused->setErrorString("");
    harness->advanceFrames(1);
    EXPECT_GT(glowPixels(shot("focused-error-cleared"), *focused, {255, 255, 255}), 400);
}

// "add" adds the glow's colour to what lies under it, lightening a grey stage even in
// red, where the glow's own colour is darker; "normal" and any other name paint the
// glow over it.
TEST_F(FocusSkinTest, BlendModeOfTheControl)
{
    struct Case
    {
        const char* mode;
        platform::ui::BlendMode expected;
        bool redLighter;
    };
    for (Case c :
         {Case{"add", platform::ui::BlendMode::Add, true}, Case{"normal", platform::ui::BlendMode::Normal, false},
          Case{"multiply", platform::ui::BlendMode::Normal, false}}) {
        build(c.mode, 0x808080);
        auto* skin = dynamic_cast<FocusSkin*>(focused->focusSkin());
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->blendMode(), c.expected) << c.mode;
        Rgb beside = testing::ui::colorAt(shot(std::string("blend-") + c.mode), 38, 60);
        EXPECT_EQ(beside.r > 0x80, c.redLighter) << c.mode << " " << testing::ui::describe(beside);
        EXPECT_GT(beside.b, 0x80) << c.mode;
    }
}

} // namespace
} // namespace tivora::skins
