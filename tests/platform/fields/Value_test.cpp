/*
 * Checks the conversions between Value, a variant of nothing, integer, real or text, and the types
 * that members have. Each target type has a table of inputs and expected results, run in a loop
 * that names the failing input through describe. The plain conversions fall back to 0, false or
 * empty text when there is nothing to read, while the optional ones and toDate keep "no value"
 * apart. The last test goes the other way, from members to values and back.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fields/Value.h"

namespace tivora::platform::fields {
namespace {

// Names the alternative as well as the content, since the text "1" and the integer 1 would look
// alike in a failure message. The case numbers follow the order of the variant's alternatives;
// with another order std::get would throw.
std::string describe(const Value& v)
{
    switch (v.index()) {
    case 0:
        return "none";
    case 1:
        return "int " + std::to_string(std::get<std::int64_t>(v));
    case 2:
        return "real " + std::to_string(std::get<double>(v));
    default:
        return "text \"" + std::get<std::string>(v) + "\"";
    }
}

// Rows, records and the wire carry numbers as integers, reals or texts; a member
// reads the number they mean, and 0 when they mean none.
TEST(Value, ToInteger)
{
    struct Case
    {
        Value value;
        std::int64_t expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Fractions are cut toward zero, so "-3.9" gives -3, not -4. A text counts as a whole: "12abc"
    // gives 0, not 12, though spaces around a number are allowed. Numbers out of range give 0 and
    // are not clamped to the nearest limit. The largest 64-bit integer has to be parsed as an
    // integer, because the nearest double is 9223372036854775808, which no longer fits.
    const std::vector<Case> cases = {
        {Value{std::string("42")}, 42},
        {Value{std::string("-7")}, -7},
        {Value{std::string("+5")}, 5},
        {Value{std::string(" 12 ")}, 12},
        {Value{std::string("3.9")}, 3},
        {Value{std::string("-3.9")}, -3},
        {Value{std::string("1e3")}, 1000},
        {Value{std::string("9223372036854775807")}, std::numeric_limits<std::int64_t>::max()},
        {Value{std::string("1741356309000")}, 1741356309000},
        {Value{std::string("abc")}, 0},
        {Value{std::string("12abc")}, 0},
        {Value{std::string("")}, 0},
        {Value{std::string("99999999999999999999")}, 0},
        {Value{std::string("1e30")}, 0},
        {Value{}, 0},
        {Value{std::int64_t{-1741356309000}}, -1741356309000},
        {Value{2.7}, 2},
        {Value{-2.7}, -2},
        {Value{nan}, 0},
        {Value{1e30}, 0},
        {Value{-1e30}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.value));
        EXPECT_EQ(toInteger(c.value), c.expected);
    }
}

TEST(Value, ToReal)
{
    struct Case
    {
        Value value;
        double expected;
    };
    // The decimal sign is a point: "1,5" is no number and gives 0.0, neither 1.5 nor the 1 before
    // the comma.
    const std::vector<Case> cases = {
        {Value{std::string("1.5")}, 1.5},
        {Value{std::string("-0.25")}, -0.25},
        {Value{std::string("+2")}, 2.0},
        {Value{std::string(" 1.5")}, 1.5},
        {Value{std::string("1e-3")}, 0.001},
        {Value{std::string("1,5")}, 0.0},
        {Value{std::string("abc")}, 0.0},
        {Value{std::string("")}, 0.0},
        {Value{std::int64_t{3}}, 3.0},
        {Value{}, 0.0},
        {Value{0.1}, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.value));
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so a parsed "1e-3" need not match
        // the literal bit for bit.
        EXPECT_DOUBLE_EQ(toReal(c.value), c.expected);
    }
    // Where toReal gives 0.0 for none, the optional form keeps it empty, so an unset real is not
    // mistaken for zero.
    EXPECT_EQ(toOptionalReal(Value{}), std::nullopt);
    EXPECT_EQ(toOptionalReal(Value{std::string("2.5")}), 2.5);
}

// Booleans are stored as 0 or 1 and arrive over the wire as "true"/"false" too.
TEST(Value, ToBoolean)
{
    struct Case
    {
        Value value;
        bool expected;
    };
    // Any number here other than 0 is true, as the integer 2 shows. Empty text and none are both
    // false.
    const std::vector<Case> cases = {
        {Value{std::string("true")}, true},
        {Value{std::string("false")}, false},
        {Value{std::string("1")}, true},
        {Value{std::string("0")}, false},
        {Value{std::string("")}, false},
        {Value{std::int64_t{1}}, true},
        {Value{std::int64_t{0}}, false},
        {Value{std::int64_t{2}}, true},
        {Value{1.0}, true},
        {Value{0.0}, false},
        {Value{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.value));
        EXPECT_EQ(toBoolean(c.value), c.expected);
    }
}

// Dates are integers of milliseconds; 0 is a date (the epoch), none is no date, and
// a text that is no number is no date either.
TEST(Value, ToDate)
{
    struct Case
    {
        Value value;
        date::OptionalDate expected;
    };
    // Negative numbers are dates before the epoch: -86400000 is one day earlier. Unlike toInteger,
    // which turns "yesterday" into 0, toDate must not fall back to 0, as that would make the text
    // a date in 1970.
    const std::vector<Case> cases = {
        {Value{std::int64_t{1741356309000}}, date::fromMs(1741356309000)},
        {Value{std::int64_t{0}}, date::fromMs(0)},
        {Value{std::int64_t{-86400000}}, date::fromMs(-86400000)},
        {Value{1741356309000.0}, date::fromMs(1741356309000)},
        {Value{std::string("1741356309000")}, date::fromMs(1741356309000)},
        {Value{}, std::nullopt},
        {Value{std::string("")}, std::nullopt},
        {Value{std::string("yesterday")}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.value));
        EXPECT_EQ(toDate(c.value), c.expected);
    }
}

TEST(Value, ToText)
{
    struct Case
    {
        Value value;
        std::string expected;
    };
    // Reals are written without padding zeros: 2.0 becomes "2", the same text as the integer 2
    // would give, so the kind of number is lost in text.
    const std::vector<Case> cases = {
        {Value{std::string("Buy milk")}, "Buy milk"},
        {Value{std::string("")}, ""},
        {Value{std::int64_t{-42}}, "-42"},
        {Value{1.5}, "1.5"},
        {Value{2.0}, "2"},
        {Value{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.value));
        EXPECT_EQ(toText(c.value), c.expected);
    }
    // toText gives "" both for none and for empty text; only the optional form tells them apart.
    EXPECT_EQ(toOptionalText(Value{}), std::nullopt);
    EXPECT_EQ(toOptionalText(Value{std::string("")}), std::string(""));
    EXPECT_EQ(toOptionalText(Value{std::int64_t{7}}), std::string("7"));
}

// Members become the values they are stored as, and read back unchanged.
TEST(Value, MembersRoundTrip)
{
    // Booleans have no alternative of their own in Value and are held as the integers 1 and 0.
    EXPECT_EQ(toValue(true), Value{std::int64_t{1}});
    EXPECT_EQ(toValue(false), Value{std::int64_t{0}});
    EXPECT_EQ(toValue(date::OptionalDate{}), Value{});
    // One millisecond before the epoch: -1 is an ordinary date and does not stand for a missing
    // one.
    EXPECT_EQ(toValue(date::OptionalDate{date::fromMs(-1)}), Value{std::int64_t{-1}});
    EXPECT_EQ(toValue(std::optional<std::string>{}), Value{});
    EXPECT_EQ(toValue(std::optional<std::string>{""}), Value{std::string("")});
    EXPECT_EQ(toValue(std::optional<double>{}), Value{});
    EXPECT_EQ(toValue(std::optional<double>{0.5}), Value{0.5});

    const date::OptionalDate due = date::fromMs(1741305600000);
    // Reading back uses the conversion that matches the member's type, since the stored integer
    // alone does not say whether it was a date, a boolean or a number.
    EXPECT_EQ(toDate(toValue(due)), due);
    EXPECT_EQ(toOptionalText(toValue(std::optional<std::string>{"notes"})), std::string("notes"));
    EXPECT_TRUE(toBoolean(toValue(true)));
    EXPECT_EQ(toInteger(toValue(std::int64_t{-5})), -5);
}

} // namespace
} // namespace tivora::platform::fields
