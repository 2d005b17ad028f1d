/*
 * Draws Counter with known counts and checks its badges by colour, width, position and stacking
 * order. The style sheet gives each look its own solid colour, so one pixel read back from a badge
 * tells which picture was chosen. A table of counts covers single draws; the tests after it draw
 * the same counter several times to see what is replaced, what stays and when the alert style is
 * read. Expected positions are worked out from the measured text width, so they don't depend on
 * the font.
 */
#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"
#include "ui/model/MenuItem.h"
#include "ui/renderers/Counter.h"

namespace tivora::ui::renderers {
namespace {

using platform::ui::Bitmap;
using platform::ui::ClassReference;
using platform::ui::StyleValue;

// All badge pictures are 20 px high; only width and colour vary.
template <int W, QRgb Color> using Picture = testing::ui::SolidPicture<W, 20, Color>;

// The colours must stay distinct, because colorOf() is the only way these tests tell one picture
// from another.
constexpr QRgb NORMAL = 0xFF101010;
constexpr QRgb NORMAL_SELECTED = 0xFF202020;
constexpr QRgb NORMAL_HALF = 0xFF303030;
constexpr QRgb NORMAL_HALF_SELECTED = 0xFF404040;
constexpr QRgb ALERT = 0xFF500000;
constexpr QRgb ALERT_SELECTED = 0xFF600000;
constexpr QRgb ALERT_HALF = 0xFF700000;
constexpr QRgb ALERT_HALF_SELECTED = 0xFF800000;
constexpr QRgb ERROR_FULL = 0xFF000090;
constexpr int PADDING = 6;
constexpr int FULL_WIDTH = 40;
constexpr int HALF_WIDTH = 24;
constexpr int TOP = 2;

// Wraps plain numbers as style values, the form in which the sheet holds a list.
StyleValue cut(std::vector<int> slices)
{
    return std::vector<StyleValue>(slices.begin(), slices.end());
}

// Pictures of known widths and colours: full badges 40 px, half badges 24 px.
platform::ui::StyleSheet counterSheet()
{
    platform::ui::StyleSheet sheet;
    sheet.declaration("global") = {{"fontSize", 14}};
    // The slices add up to the width of their picture: 10 + 20 + 10 = 40 for the full one and 10 +
    // 14 = 24 for the half.
    sheet.declaration(".counterNormal") = {
        {"padding", PADDING},
        {"paddingTop", TOP},
        {"background", ClassReference::of<Picture<FULL_WIDTH, NORMAL>>("N")},
        {"selectedBackground", ClassReference::of<Picture<FULL_WIDTH, NORMAL_SELECTED>>("NS")},
        {"slices", cut({10, 20, 10})},
        {"halfBackground", ClassReference::of<Picture<HALF_WIDTH, NORMAL_HALF>>("NH")},
        {"halfSelectedBackground", ClassReference::of<Picture<HALF_WIDTH, NORMAL_HALF_SELECTED>>("NHS")},
        {"halfSlices", cut({10, 14})},
    };
    // No padding is set here, yet the alert number is expected at the same PADDING and TOP as the
    // normal one, so those values have to come from outside this style.
    sheet.declaration(".counterAlert") = {
        {"background", ClassReference::of<Picture<FULL_WIDTH, ALERT>>("A")},
        {"selectedBackground", ClassReference::of<Picture<FULL_WIDTH, ALERT_SELECTED>>("AS")},
        {"slices", cut({10, 20, 10})},
        {"halfBackground", ClassReference::of<Picture<HALF_WIDTH, ALERT_HALF>>("AH")},
        {"halfSelectedBackground", ClassReference::of<Picture<HALF_WIDTH, ALERT_HALF_SELECTED>>("AHS")},
        {"halfSlices", cut({10, 14})},
    };
    // Only the full, unselected picture is given, so this style suits draws with a zero first
    // count and no selection.
    sheet.declaration(".counterError") = {
        {"background", ClassReference::of<Picture<FULL_WIDTH, ERROR_FULL>>("E")},
        {"slices", cut({10, 20, 10})},
    };
    return sheet;
}

// Reads the middle column at row 10 of 20. The numbers are separate text fields, so their glyphs
// are not in this bitmap, and the pixel shows the picture's colour even when the badge is
// stretched. The badge must not be null.
QRgb colorOf(const Bitmap& badge)
{
    return badge.bitmapData()->image().pixel(badge.bitmapData()->width() / 2, 10);
}

// One draw and its name. The name becomes part of the test name in the suite below, so there it
// must be unique and made of letters and digits.
struct CounterCase
{
    std::string name;
    std::uint32_t count;
    std::uint32_t countAlert;
    bool selected;
};

class CounterDrawTest : public ::testing::TestWithParam<CounterCase>
{};

// Which badges show, in which picture and width, and where the numbers stand on them:
// narrow numbers are centred on the picture less 3 px, wide ones stretch the badge to
// 2 * padding + their width and stand 1 px (a single normal badge) or 3 px left of the
// padding; the alert half starts where the normal half ends.
TEST_P(CounterDrawTest, BadgesAndNumbers)
{
    const CounterCase& c = GetParam();
    testing::ui::StageHarness harness(160);
    harness.components(counterSheet());
    auto* counter = harness.add(std::make_unique<Counter>());
    MenuItem item("today", "Today");
    item.setCount(c.count);
    item.setCountAlert(c.countAlert);
    counter->draw(item, c.selected);

    // Checks one badge with its number. An ASSERT in here leaves only the lambda, not the test, so
    // the caller has to check a pointer again before using it.
    auto expectBadge = [&](Bitmap* badge, platform::ui::TextField* number, std::uint32_t value, QRgb color,
                           int pictureWidth, double x, int wideInset) {
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), QString::number(value));
        EXPECT_EQ(colorOf(*badge), color);
        EXPECT_DOUBLE_EQ(badge->x(), x);
        EXPECT_DOUBLE_EQ(number->y(), TOP);
        const double textWidth = number->textWidth();
        // The text width is cut to whole pixels before the padding is added: a width of 31.6 gives
        // 12 + 31 = 43, more than 40, so a full badge becomes 43 px wide. At 28 the sum is exactly
        // 40 and the picture keeps its width; for a half badge that limit is 12.
        const int stretched = 2 * PADDING + static_cast<int>(textWidth);
        if (stretched > pictureWidth) {
            EXPECT_EQ(badge->bitmapData()->width(), stretched);
            // With x = 0 and padding 6, the number stands at 5 for an inset of 1 and at 3 for an
            // inset of 3.
            EXPECT_DOUBLE_EQ(number->x(), x + PADDING - wideInset);
        } else {
            EXPECT_EQ(badge->bitmapData()->width(), pictureWidth);
            // A number 8 px wide on a full badge at x = 0 stands at (40 - 8) / 2 - 3 = 13.
            EXPECT_DOUBLE_EQ(number->x(), x + (pictureWidth - textWidth) / 2 - 3);
        }
    };

    // With both counts set, each badge uses its half picture, and the normal number takes the 3 px
    // inset instead of the 1 px it has alone.
    if (c.count != 0 && c.countAlert != 0) {
        expectBadge(counter->normalBadge(), counter->normalNumber(), c.count,
                    c.selected ? NORMAL_HALF_SELECTED : NORMAL_HALF, HALF_WIDTH, 0, 3);
        // Repeated because the width of this badge is read next, as the x of the alert half: 24
        // when the first number is narrow, more when it stretches the badge.
        ASSERT_NE(counter->normalBadge(), nullptr);
        expectBadge(counter->alertBadge(), counter->alertNumber(), c.countAlert,
                    c.selected ? ALERT_HALF_SELECTED : ALERT_HALF, HALF_WIDTH, counter->normalBadge()->width(), 3);
        // Bottom to top: the normal half, the alert half, the numbers.
        EXPECT_LT(counter->getChildIndex(counter->normalBadge()), counter->getChildIndex(counter->alertBadge()));
        EXPECT_LT(counter->getChildIndex(counter->alertBadge()), counter->getChildIndex(counter->normalNumber()));
        EXPECT_LT(counter->getChildIndex(counter->alertBadge()), counter->getChildIndex(counter->alertNumber()));
        return;
    }
    if (c.count != 0)
        expectBadge(counter->normalBadge(), counter->normalNumber(), c.count, c.selected ? NORMAL_SELECTED : NORMAL,
                    FULL_WIDTH, 0, 1);
    else {
        // A zero count leaves neither badge nor number, rather than a badge reading 0.
        EXPECT_EQ(counter->normalBadge(), nullptr);
        EXPECT_EQ(counter->normalNumber(), nullptr);
    }
    if (c.countAlert != 0)
        expectBadge(counter->alertBadge(), counter->alertNumber(), c.countAlert, c.selected ? ALERT_SELECTED : ALERT,
                    FULL_WIDTH, 0, 3);
    else {
        EXPECT_EQ(counter->alertBadge(), nullptr);
        EXPECT_EQ(counter->alertNumber(), nullptr);
    }
}

// Seven digits are meant to outgrow even the full picture, so the wide cases take the stretched
// branch; the single digits keep the picture's width.
INSTANTIATE_TEST_SUITE_P(Counts, CounterDrawTest,
                         ::testing::Values(CounterCase{"open", 5, 0, false}, CounterCase{"openSelected", 5, 0, true},
                                           CounterCase{"alert", 0, 2, false}, CounterCase{"alertSelected", 0, 2, true},
                                           CounterCase{"both", 5, 2, false}, CounterCase{"bothSelected", 5, 2, true},
                                           CounterCase{"none", 0, 0, false}, CounterCase{"noneSelected", 0, 0, true},
                                           CounterCase{"wideOpen", 1234567, 0, false},
                                           CounterCase{"wideAlert", 0, 1234567, false},
                                           CounterCase{"wideBoth", 1234567, 7654321, true}),
                         [](const auto& info) { return info.param.name; });

// A redraw takes the last badges off, so the counter holds only what it shows now;
// (0, 0) after (5, 2) leaves nothing.
TEST(CounterTest, RedrawReplacesTheBadges)
{
    testing::ui::StageHarness harness(160);
    harness.components(counterSheet());
    auto* counter = harness.add(std::make_unique<Counter>());
    counter->draw(5, 2, false);
    counter->draw(5, 2, true);
    // Two badges and two numbers. Had the second draw left the first one's parts in place, there
    // would be 8 children.
    EXPECT_EQ(counter->numChildren(), 4);
    EXPECT_EQ(colorOf(*counter->normalBadge()), NORMAL_HALF_SELECTED);
    counter->draw(0, 0, false);
    EXPECT_EQ(counter->normalBadge(), nullptr);
    EXPECT_EQ(counter->alertBadge(), nullptr);
    EXPECT_EQ(counter->normalNumber(), nullptr);
    EXPECT_EQ(counter->alertNumber(), nullptr);
}

// A missing badge gives a null image. Two null images compare equal, and a null one differs from a
// drawn one, so the comparison also catches a badge that only one counter shows.
QImage imageOf(const Bitmap* badge)
{
    return badge ? badge->bitmapData()->image() : QImage();
}

// A counter drawn again and again, with numbers that stretch its badges or not, both
// looks and both kinds of badge, shows each time what a new counter shows.
TEST(CounterTest, RedrawsShowWhatANewCounterShows)
{
    testing::ui::StageHarness harness(160);
    harness.components(counterSheet());
    auto* counter = harness.add(std::make_unique<Counter>());
    // The order matters: wide and narrow draws alternate, the selection flips, and one kind of
    // badge disappears between draws that show both, so a picture or width kept from an earlier
    // draw would show up as a difference.
    const std::vector<CounterCase> draws = {
        {"wideBoth", 1234567, 7654321, false}, {"narrowBoth", 5, 2, false},
        {"wideNormal", 1234567, 0, false},     {"wideBothSelected", 1234567, 7654321, true},
        {"otherWidth", 12345, 2, true},        {"wideBothAgain", 1234567, 7654321, false},
        {"alertOnly", 0, 7654321, false}};
    for (const CounterCase& c : draws) {
        counter->draw(c.count, c.countAlert, c.selected);
        auto* fresh = harness.add(std::make_unique<Counter>());
        fresh->draw(c.count, c.countAlert, c.selected);
        EXPECT_EQ(imageOf(counter->normalBadge()), imageOf(fresh->normalBadge())) << c.name;
        EXPECT_EQ(imageOf(counter->alertBadge()), imageOf(fresh->alertBadge())) << c.name;
        // Positions are compared only where both counters have the badge; if just one has it, the
        // image check above has already failed.
        if (counter->alertBadge() && fresh->alertBadge()) {
            EXPECT_DOUBLE_EQ(counter->alertBadge()->x(), fresh->alertBadge()->x()) << c.name;
        }
        if (counter->alertNumber() && fresh->alertNumber()) {
            EXPECT_DOUBLE_EQ(counter->alertNumber()->x(), fresh->alertNumber()->x()) << c.name;
        }
        // The new counter is taken off the stage after each round, so only the reused one carries
        // over to the next draw.
        harness.stage().content().removeChild(fresh);
    }
}

// The Notifications row names "counterError" as its alert style; the new name is read
// at the next draw.
TEST(CounterTest, AlertStyleNameIsReadAtEachDraw)
{
    testing::ui::StageHarness harness(160);
    harness.components(counterSheet());
    auto* counter = harness.add(std::make_unique<Counter>());
    counter->draw(0, 3, false);
    EXPECT_EQ(colorOf(*counter->alertBadge()), ALERT);
    counter->setAlertStyleName("counterError");
    // The same counts as before, so the style name is the only thing that differs between the two
    // draws.
    counter->draw(0, 3, false);
    EXPECT_EQ(colorOf(*counter->alertBadge()), ERROR_FULL);
}

// One number on a full normal badge; the alert badge of the last draw stays, and the
// number keeps the y it had.
TEST(CounterTest, DrawSimpleLeavesTheAlertParts)
{
    testing::ui::StageHarness harness(160);
    harness.components(counterSheet());
    auto* counter = harness.add(std::make_unique<Counter>());
    counter->draw(0, 2, false);
    // Kept to show that the very same badge object survives both drawSimple() calls, not an equal
    // one made anew.
    Bitmap* alert = counter->alertBadge();
    counter->drawSimple(9, true);
    EXPECT_EQ(counter->alertBadge(), alert);
    ASSERT_NE(counter->normalBadge(), nullptr);
    // The full picture is used although an alert badge is present; draw() with two counts would
    // have chosen the half one.
    EXPECT_EQ(colorOf(*counter->normalBadge()), NORMAL_SELECTED);
    EXPECT_EQ(counter->normalNumber()->text(), "9");
    // The draw before had a zero first count and so placed no normal number, which leaves y at 0
    // and not at TOP.
    EXPECT_DOUBLE_EQ(counter->normalNumber()->y(), 0);
    // Zero removes the normal badge and its number, and still leaves the alert badge alone.
    counter->drawSimple(0, false);
    EXPECT_EQ(counter->normalBadge(), nullptr);
    EXPECT_EQ(counter->normalNumber(), nullptr);
    EXPECT_EQ(counter->alertBadge(), alert);
}

} // namespace
} // namespace tivora::ui::renderers
