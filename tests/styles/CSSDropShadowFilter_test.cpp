#include <vector>

#include <gtest/gtest.h>

#include "styles/CSSDropShadowFilter.h"

namespace tivora::styles {
namespace {

using platform::ui::DropShadowFilter;
using platform::ui::StyleValue;

// An array that stops early sets what it holds; the rest keep their defaults.
TEST(CSSDropShadowFilter, ShortArrayKeepsTheDefaults)
{
    CSSDropShadowFilter shadow({2, 90});

    DropShadowFilter expected;
    expected.distance = 2;
    expected.angle = 90;
    EXPECT_EQ(*shadow.filter(), expected);
    EXPECT_EQ(expected.blurX, 4);
    EXPECT_EQ(expected.alpha, 1);
    EXPECT_EQ(expected.quality, 1);
}

// Eleven values set every property in their order; a twelfth and thirteenth are
// ignored.
TEST(CSSDropShadowFilter, ElevenValuesInOrderTheRestIgnored)
{
    CSSDropShadowFilter shadow({3, 135, StyleValue::rgb(0x336699), 0.5, 6, 7, 2, 3, true, true, true, 99, "x"});

    EXPECT_EQ(*shadow.filter(), (DropShadowFilter{3, 135, 0x336699, 0.5, 6, 7, 2, 3, true, true, true}));
    EXPECT_EQ(shadow.values().size(), 13u);
}

// The same values again rebuild nothing: the filter is the same object. Other values
// build a new one from all eleven properties, those set before included.
TEST(CSSDropShadowFilter, SameValuesKeepTheSameFilter)
{
    CSSDropShadowFilter shadow({2, 90});
    auto first = shadow.filter();

    shadow.setValues({2, 90});
    EXPECT_EQ(shadow.filter(), first);

    shadow.setValues({5});
    EXPECT_NE(shadow.filter(), first);
    EXPECT_EQ(shadow.filter()->distance, 5);
    EXPECT_EQ(shadow.filter()->angle, 90);
}

} // namespace
} // namespace tivora::styles
