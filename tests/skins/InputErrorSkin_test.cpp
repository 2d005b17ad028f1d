/*
 * Checks the marker a text input shows while it has an error text, and the events that ask for its
 * callout to open or close. The fixture places an input whose style sheet supplies the error skin
 * and its pictures, and records the show and hide events that reach the input. Tests set or clear
 * the error text or tap the input, then compare the recorded events, the skin's pieces or the
 * rendered pixels.
 */
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/TileBitmap.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/TextInput.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/InputErrorSkin.h"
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
using ::testing::ElementsAre;

using Field = testing::ui::SolidPicture<20, 20, 0xFFFFFFFF>;
using ErrorBackground = testing::ui::SolidPicture<48, 32, 0xFFFCE8E6>;
using ErrorIcon = testing::ui::SolidPicture<20, 20, 0xFFD93025>;

// Size and place of the inputs that place makes. The tap points and expected positions are derived
// from these, but the literal picture sizes, rectangles and sample points below are not and must
// be changed along with them.
constexpr double WIDTH = 300;
constexpr double HEIGHT = 44;
constexpr QPointF AT(10, 20);

StyleSheet errorSheet()
{
    StyleSheet sheet;
    sheet.declaration("global") = {{"fontFamily", "_sans"}, {"fontSize", 16}};
    sheet.declaration("TextInput") = {
        {"skinClass", ClassReference::of<TextInputSkin>("TextInputSkin")},
        {"background", ClassReference::of<Field>("Field")},
        {"errorSkin", ClassReference::of<InputErrorSkin>("InputErrorSkin")},
        {"backgroundErrorSkin", ClassReference::of<ErrorBackground>("ErrorBackground")},
        {"backgroundErrorSlices", std::vector<StyleValue>{12, -1, 36, -1}},
        {"iconErrorSkin", ClassReference::of<ErrorIcon>("ErrorIcon")},
        {"paddingLeft", 10},
        {"paddingRight", 10},
        {"paddingTop", 8},
        {"paddingBottom", 8},
    };
    // The null values take back the two pictures that the TextInput block declares.
    sheet.declaration(".plain") = {{"backgroundErrorSkin", StyleValue::null()}, {"iconErrorSkin", StyleValue::null()}};
    // Stops the control from getting an error skin from the sheet, so that a test can attach one
    // by hand without a second one answering.
    sheet.declaration(".ownErrorSkin") = {{"errorSkin", StyleValue::null()}};
    return sheet;
}

// An input 300 x 44 at (10, 20) that records the error events reaching it.
class InputErrorSkinTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    TextInput* input = nullptr;
    // Shared by every input made with place, in the order the events arrive. Tests that count
    // events from a certain moment clear it first.
    std::vector<std::string> heard;

    void SetUp() override
    {
        harness.components(errorSheet());
        // A colour apart from both the input and the error background, so a sampled pixel cannot
        // be mistaken for the bare stage.
        harness.stage().setColor(0xF0F0F0);
        input = place("");
    }

    TextInput* place(const char* styleName)
    {
        auto made = std::make_unique<TextInput>();
        // The first character is read here, so styleName must not be null.
        if (*styleName)
            made->setStyleName(styleName);
        made->setPos(AT);
        made->setWidth(WIDTH);
        made->setHeight(HEIGHT);
        // The listeners sit on the input and not on its skin, so they also prove that the events
        // bubble. They are added before the input joins the stage, which means nothing sent during
        // set-up is missed.
        for (const char* type : {InputErrorSkin::SHOW_ERROR, InputErrorSkin::HIDE_ERROR})
            made->addEventListener(type, [this](platform::events::Event& e) { heard.push_back(e.type); });
        TextInput* placed = harness.add(std::move(made));
        harness.advanceFrames(1);
        return placed;
    }

    // Looks at the member input, so a test that places another input must assign it first. Gives
    // null when there is no error skin or it is of another class.
    InputErrorSkin* errorSkin() const { return dynamic_cast<InputErrorSkin*>(input->errorSkin()); }

    // Takes x from the input's left edge and taps at half its height: tap(280) presses and
    // releases at (290, 42) on the stage.
    void tap(double x)
    {
        QPointF point = AT + QPointF(x, HEIGHT / 2);
        harness.stage().pointer().press(point);
        harness.stage().pointer().release(point);
    }
};

// The marker covers the input: the error background at its whole size and the icon
// three icon widths from its right edge, centred in its height.
TEST_F(InputErrorSkinTest, MarkerOverTheWholeInput)
{
    input->setErrorString("Enter an e-mail address");
    harness.advanceFrames(1);
    InputErrorSkin* skin = errorSkin();
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->isVisible());
    EXPECT_EQ(skin->target(), input);
    auto* background = dynamic_cast<core::TileBitmap*>(skin->background());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->width(), WIDTH);
    EXPECT_EQ(background->height(), HEIGHT);
    ASSERT_NE(skin->icon(), nullptr);
    // In the skin's own coordinates this is x = 300 - 3 * 20 = 240 and y = (44 - 20) / 2 = 12.
    EXPECT_EQ(skin->icon()->pos(), QPointF(WIDTH - 3 * ErrorIcon::WIDTH, (HEIGHT - ErrorIcon::HEIGHT) / 2));

    QImage shot = platform::ui::renderToImage(harness.stage(), QSize(320, 80));
    testing::ui::writeShot("InputErrorSkin", "marker", 160, shot);
    std::optional<QRect> icon = testing::ui::inkBox(shot, QRect(AT.toPoint(), QSize(300, 44)), {0xFC, 0xE8, 0xE6}, 40);
    ASSERT_TRUE(icon.has_value());
    // In the picture the input's own offset is added: 10 + 300 - 60 = 250.
    EXPECT_EQ(icon->x(), AT.x() + WIDTH - 3 * ErrorIcon::WIDTH);
    EXPECT_EQ(icon->width(), ErrorIcon::WIDTH);
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(shot, 12, 22), {0xFC, 0xE8, 0xE6}, 1));

    input->setErrorString("");
    harness.advanceFrames(1);
    // Clearing the text hides the skin but keeps the object, so the pointer fetched earlier can
    // still be used.
    EXPECT_FALSE(skin->isVisible());
}

// Setting an error text asks for the callout, each new text again; clearing it asks
// to close it. The events bubble up from inside the input.
TEST_F(InputErrorSkinTest, ShowOnEveryErrorTextHideWhenCleared)
{
    // Four calls give three events, because clearing a text that is already empty sends nothing.
    // No frame runs in between, so the events must be sent from within the call itself.
    input->setErrorString("Enter an e-mail address");
    input->setErrorString("Enter a password");
    input->setErrorString("");
    input->setErrorString("");
    EXPECT_THAT(heard, ElementsAre("showError", "showError", "hideError"));
}

// A tap on the input's right 40 pixels asks for the callout again; a tap elsewhere on
// the input does not.
TEST_F(InputErrorSkinTest, TapOnTheRightStripOnly)
{
    input->setErrorString("Enter an e-mail address");
    harness.advanceFrames(1);
    heard.clear();
    struct Case
    {
        double x;
        bool asks;
    };
    // The strip begins at 300 - 40 = 260: a tap at 260.5 asks and one at 259 does not. The last
    // case taps at 245, on the icon, which spans 240 to 260 and so lies just left of the strip.
    for (Case c : {Case{WIDTH - 20, true}, Case{WIDTH - 41, false}, Case{WIDTH - 1, true}, Case{WIDTH - 39.5, true},
                   Case{30, false}, Case{WIDTH - 3 * ErrorIcon::WIDTH + 5, false}}) {
        // Setting the error text has already recorded an event, and each case must count only its
        // own.
        heard.clear();
        tap(c.x);
        EXPECT_EQ(heard.size(), c.asks ? 1u : 0u) << "tap at " << c.x;
    }
}

// Without the two pictures the marker is only its tap area.
TEST_F(InputErrorSkinTest, MissingPiecesAreLeftOut)
{
    // The input from SetUp stays on the stage at the same place; the member now points to the new
    // one so that errorSkin() reads its skin.
    input = place("plain");
    input->setErrorString("Enter a password");
    harness.advanceFrames(1);
    ASSERT_NE(errorSkin(), nullptr);
    EXPECT_EQ(errorSkin()->background(), nullptr);
    EXPECT_EQ(errorSkin()->icon(), nullptr);
    ASSERT_NE(errorSkin()->transparentHitArea(), nullptr);
    // The tap area is the only child left, and the tap below shows that it works without the
    // pictures.
    EXPECT_EQ(errorSkin()->numChildren(), 1);
    heard.clear();
    tap(WIDTH - 10);
    EXPECT_THAT(heard, ElementsAre("showError"));
}

// A control without a size when it gets its error skin keeps an empty one, even once
// it has a size; the skin still follows its error text.
TEST_F(InputErrorSkinTest, SizelessControlKeepsAnEmptySkin)
{
    auto sizeless = std::make_unique<TextInput>();
    sizeless->setStyleName("ownErrorSkin");
    TextInput* control = harness.add(std::move(sizeless));
    auto made = std::make_unique<InputErrorSkin>();
    // The target is set while the control still has no size. This is the moment that decides
    // whether the skin builds its pieces.
    made->setTarget(control);
    // The control takes ownership of the skin, which also puts it inside the control so that its
    // events can bubble there.
    InputErrorSkin* skin = control->addChild(std::move(made));
    EXPECT_EQ(skin->numChildren(), 0);

    control->setWidth(WIDTH);
    control->setHeight(HEIGHT);
    harness.advanceFrames(1);
    // The new size and a full frame do not make the skin build its pieces afterwards.
    EXPECT_EQ(skin->numChildren(), 0);
    std::vector<std::string> events;
    control->addEventListener(InputErrorSkin::SHOW_ERROR,
                              [&events](platform::events::Event& e) { events.push_back(e.type); });
    // Following the error text does not depend on the pieces: a skin without children still sends
    // the event.
    control->setErrorString("Enter a password");
    EXPECT_THAT(events, ElementsAre("showError"));
}

} // namespace
} // namespace tivora::skins
