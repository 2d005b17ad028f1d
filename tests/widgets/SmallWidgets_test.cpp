/*
 * Checks four small widgets against a style sheet made for these tests, whose pictures have fixed
 * sizes so that expected positions can be worked out by hand. Each test builds its own stage at
 * 160 DPI, installs the sheet, and only then adds the widget, so no state passes from one test to
 * the next. Input comes from a simulated finger or from setters, and animation from advanced
 * frames. Results are read back as style state, geometry, rotation and the number of events heard.
 */
#include <QPointF>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/Finger.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"
#include "widgets/BasicSkin.h"
#include "widgets/DueCheckBox.h"
#include "widgets/ProgressIndicator.h"
#include "widgets/Switcher.h"

namespace tivora::widgets {
namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;
using testing::ui::Finger;
using testing::ui::StageHarness;

// The size is part of the type because ClassReference::of takes a type and no arguments; each size
// used in the sheet is thus a class of its own.
template <int W, int H> using Picture = testing::ui::SolidPicture<W, H, 0xFF336699>;

// The numbers here are the inputs of the expectations below, so changing a picture size or a
// padding means reworking those sums. The check box is matched by its type name, while the dotted
// rules apply only to a widget given that style name.
platform::ui::StyleSheet widgetSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontSize", 14}};
    sheet.declaration("DueCheckBox") = {
        {"icon", ClassReference::of<Picture<24, 24>>("Box")}, {"minWidth", 44}, {"minHeight", 44}};
    sheet.declaration(".pill") = {{"background", ClassReference::of<Picture<30, 20>>("Pill")},
                                  {"slices", std::vector<StyleValue>{10, -1, 20, -1}},
                                  {"paddingLeft", 7},
                                  {"paddingRight", 5}};
    sheet.declaration(".switch") = {{"background", ClassReference::of<Picture<60, 30>>("Track")},
                                    {"backgroundRepeat", "none"},
                                    {"thumb", ClassReference::of<Picture<26, 26>>("Thumb")},
                                    {"minWidth", 60},
                                    {"minHeight", 30},
                                    {"paddingLeft", 2},
                                    {"paddingRight", 3},
                                    {"paddingTop", 2}};
    sheet.declaration(".spinner") = {{"icon", ClassReference::of<Picture<24, 24>>("Spinner")}};
    return sheet;
}

struct LookCase
{
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    std::string name;
    bool pressed;
    bool due;
    bool selected;
    std::string state;
};

class DueCheckBoxLook : public ::testing::TestWithParam<LookCase>
{};

// Pressed, a due box keeps its due look; done, it shows the done look, due or not.
TEST_P(DueCheckBoxLook, StateOfPressDueAndDone)
{
    const LookCase& c = GetParam();
    StageHarness harness(160);
    harness.components(widgetSheet());
    auto* box = harness.add(std::make_unique<DueCheckBox>());
    box->setLayoutBoundsSize(44, 44);
    box->setSelected(c.selected);
    box->setDue(c.due);
    Finger finger(harness);
    // The press comes last, after selected and due are set, so the state read below is the one
    // with all three inputs in force.
    if (c.pressed)
        finger.press(QPointF(22, 22));
    EXPECT_EQ(box->currentCSSState(), c.state);
}

// The order of precedence flips with the press. A box both due and selected reads "due" while
// pressed but "selected" at rest; "down" and "downSelected" therefore appear only for boxes that
// are not due.
INSTANTIATE_TEST_SUITE_P(Table, DueCheckBoxLook,
                         ::testing::Values(LookCase{"pressedDue", true, true, false, "due"},
                                           LookCase{"pressedDueDone", true, true, true, "due"},
                                           LookCase{"pressed", true, false, false, "down"},
                                           LookCase{"pressedDone", true, false, true, "downSelected"},
                                           LookCase{"done", false, false, true, "selected"},
                                           LookCase{"doneAndDue", false, true, true, "selected"},
                                           LookCase{"due", false, true, false, "due"},
                                           LookCase{"open", false, false, false, "up"}),
                         [](const auto& info) { return info.param.name; });

// A tap ticks the box and sends one "change"; a finger lifted beside it after a press
// on it changes nothing but the look.
TEST(DueCheckBoxTest, TogglesOnlyOnAReleaseOverTheBox)
{
    StageHarness harness(160);
    harness.components(widgetSheet());
    auto* box = harness.add(std::make_unique<DueCheckBox>());
    box->setLayoutBoundsSize(44, 44);
    int changes = 0;
    platform::events::EventDispatcher& events = *box;
    auto heard = events.listen(DueCheckBox::CHANGE, [&changes](platform::events::Event&) { ++changes; });
    Finger finger(harness);
    // The press lands in the middle of the 44 x 44 box and the release far outside it, so the tap
    // is abandoned: no toggle, no event, and the pressed look must be gone.
    finger.press(QPointF(22, 22));
    finger.release(QPointF(200, 200));
    EXPECT_FALSE(box->selected());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(box->currentCSSState(), "up");
    finger.press(QPointF(22, 22));
    finger.release(QPointF(22, 22));
    EXPECT_TRUE(box->selected());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->currentCSSState(), "selected");
}

// The pill is as wide as the text and both paddings, at its picture's height, the text
// at the left padding and 2 px above the middle; the same label again draws nothing.
TEST(BasicSkinTest, GrowsWithItsLabelAndRedrawsOnlyOnAChange)
{
    StageHarness harness(160);
    harness.components(widgetSheet());
    auto* pill = harness.add(std::make_unique<BasicSkin>());
    pill->setStyleName("pill");
    pill->setLabel("Jan 5");
    ASSERT_NE(pill->background(), nullptr);
    ASSERT_NE(pill->textField(), nullptr);
    const double shortWidth = pill->background()->width();
    // 12 is the left padding of 7 plus the right padding of 5. The sum is cut to a whole number,
    // so a text 36.6 wide gives a pill of 48, not 48.6.
    EXPECT_DOUBLE_EQ(shortWidth, static_cast<int>(pill->textField()->textWidth() + 12));
    EXPECT_DOUBLE_EQ(pill->background()->height(), 20);
    EXPECT_DOUBLE_EQ(pill->textField()->x(), 7);
    // A text 16 high, for example, would stand at (20 - 16) / 2 - 2 = 0.
    EXPECT_DOUBLE_EQ(pill->textField()->y(), (20 - pill->textField()->textHeight()) / 2 - 2);

    // Moves the text to a place no layout would give it, as a marker. If the repeated label caused
    // a redraw, x would return to 7; the new label further down must do exactly that.
    pill->textField()->setX(99);
    pill->setLabel("Jan 5");
    EXPECT_DOUBLE_EQ(pill->textField()->x(), 99);

    pill->setLabel("December 25");
    EXPECT_DOUBLE_EQ(pill->textField()->x(), 7);
    EXPECT_GT(pill->background()->width(), shortWidth);
    EXPECT_DOUBLE_EQ(pill->background()->width(), static_cast<int>(pill->textField()->textWidth() + 12));
}

// Set on before its first layout, the thumb shows at the right at once; a tap sends one
// "change" and slides the thumb to the left in 0.2 s.
TEST(SwitcherTest, StartsInPlaceAndSlidesOnATap)
{
    StageHarness harness(160);
    harness.components(widgetSheet());
    auto made = std::make_unique<Switcher>();
    made->setStyleName("switch");
    // Set before the widget joins the stage, so there is no earlier thumb position to slide from
    // and no tween may start.
    made->setSelected(true);
    auto* toggle = harness.add(std::move(made));
    // NaN for both sides leaves the switch at its measured size, here the 60 x 30 of its least
    // width and height.
    toggle->setLayoutBoundsSize(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(toggle->getLayoutBoundsWidth(), 60);
    EXPECT_DOUBLE_EQ(toggle->getLayoutBoundsHeight(), 30);
    ASSERT_NE(toggle->thumb(), nullptr);
    EXPECT_FALSE(toggle->tweening());
    // At the right the thumb ends at the right padding: 60 - 26 - 3 = 31. At the left it stands at
    // the left padding, 2.
    EXPECT_DOUBLE_EQ(toggle->thumb()->x(), 60 - 26 - 3);
    EXPECT_DOUBLE_EQ(toggle->thumb()->y(), 2);
    // The thumb lies above the track.
    EXPECT_GT(toggle->getChildIndex(toggle->thumb()), 0);

    int changes = 0;
    platform::events::EventDispatcher& events = *toggle;
    auto heard = events.listen(Switcher::CHANGE, [&changes](platform::events::Event&) { ++changes; });
    Finger finger(harness);
    finger.press(QPointF(30, 15));
    EXPECT_EQ(toggle->currentCSSState(), "downSelected");
    finger.release(QPointF(30, 15));
    EXPECT_EQ(changes, 1);
    // The value, the event and the style state change at once on release; only the thumb lags
    // behind, so code reading selected() need not wait for the slide.
    EXPECT_FALSE(toggle->selected());
    EXPECT_EQ(toggle->currentCSSState(), "up");
    EXPECT_TRUE(toggle->tweening());
    // 6 frames of 16 ms are 96 ms of the 200 ms slide, so the thumb must be strictly between 31
    // and 2.
    harness.advanceFrames(6, 16);
    EXPECT_GT(toggle->thumb()->x(), 2);
    EXPECT_LT(toggle->thumb()->x(), 31);
    // 14 frames in all make 224 ms, past the end of the slide.
    harness.advanceFrames(8, 16);
    EXPECT_FALSE(toggle->tweening());
    EXPECT_DOUBLE_EQ(toggle->thumb()->x(), 2);
    // The end of the slide must not announce the change a second time.
    EXPECT_EQ(changes, 1);
}

// 7 degrees a frame; the first frame more than `time` after the start announces
// "timeOut" without turning and leaves `progress` off. Without a time-out it turns on.
TEST(ProgressIndicatorTest, TurnsUntilItsTimeOut)
{
    StageHarness harness(160);
    harness.components(widgetSheet());
    auto made = std::make_unique<ProgressIndicator>();
    made->setStyleName("spinner");
    auto* spinner = harness.add(std::move(made));
    spinner->setLayoutBoundsSize(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
    ASSERT_NE(spinner->icon(), nullptr);
    EXPECT_DOUBLE_EQ(spinner->getPreferredBoundsWidth(), 24);
    // Half the 24 px picture lies on each side of the origin, so the icon turns about its own
    // middle instead of a corner.
    EXPECT_DOUBLE_EQ(spinner->icon()->x(), -12);
    EXPECT_DOUBLE_EQ(spinner->icon()->y(), -12);
    int timeOuts = 0;
    auto heard = spinner->listen(ProgressIndicator::TIME_OUT, [&timeOuts](platform::events::Event&) { ++timeOuts; });

    // The limit is in milliseconds and is set before the spinner starts.
    spinner->time = 3000;
    spinner->setProgress(true);
    // After three frames exactly 3000 ms have passed, which is not yet more than the limit, so all
    // three frames turn: 3 * 7 = 21 degrees.
    harness.advanceFrames(3, 1000);
    EXPECT_DOUBLE_EQ(spinner->rotationDegrees(), 21);
    EXPECT_EQ(timeOuts, 0);
    // 3001 ms after the start.
    harness.advanceFrames(1, 1);
    EXPECT_EQ(timeOuts, 1);
    EXPECT_FALSE(spinner->progress());
    EXPECT_DOUBLE_EQ(spinner->rotationDegrees(), 21);
    // With progress off, further frames neither turn the spinner nor announce again.
    harness.advanceFrames(2, 16);
    EXPECT_DOUBLE_EQ(spinner->rotationDegrees(), 21);

    // A time of 0 means no limit: 10 s pass without a second time-out. Restarting keeps the old
    // angle, so the result is 21 + 10 * 7 = 91.
    spinner->time = 0;
    spinner->setProgress(true);
    harness.advanceFrames(10, 1000);
    EXPECT_DOUBLE_EQ(spinner->rotationDegrees(), 91);
    EXPECT_EQ(timeOuts, 1);
    // Stopping by hand leaves the angle where it is instead of resetting it to 0.
    spinner->setProgress(false);
    harness.advanceFrames(2, 16);
    EXPECT_DOUBLE_EQ(spinner->rotationDegrees(), 91);
}

// Without a picture the spinner measures 20 x 20.
TEST(ProgressIndicatorTest, MeasuresTwentyWithoutAPicture)
{
    StageHarness harness(160);
    harness.components(widgetSheet());
    // No style name is given, so the ".spinner" rule with its icon does not apply and the widget
    // falls back to its own default size.
    auto* spinner = harness.add(std::make_unique<ProgressIndicator>());
    EXPECT_EQ(spinner->icon(), nullptr);
    EXPECT_DOUBLE_EQ(spinner->getPreferredBoundsWidth(), 20);
    EXPECT_DOUBLE_EQ(spinner->getPreferredBoundsHeight(), 20);
}

} // namespace
} // namespace tivora::widgets
