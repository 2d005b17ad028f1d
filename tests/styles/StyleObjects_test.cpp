/*
 * Checks the values style objects hold against tables written by hand for the densities 160, 240
 * and 320. A table row lists only what its class sets or adds; everyField lays that row over the
 * starting values of the class's levels, so a field changed by mistake fails as well. The
 * parameterized test starts a stage harness of one density first and makes the object after it,
 * because an object takes its numbers and pictures while it is constructed. It then reads the
 * fields by name through getStyle. Two further tests cover the moment the density is read and the
 * value text objects owned by menu rows.
 */
#include <QString>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "styles/AddButtonStyles.h"
#include "styles/BaseEditBarStyles.h"
#include "styles/BlackButtonStyles.h"
#include "styles/BlackButtonStyles2.h"
#include "styles/BlueButtonStyles.h"
#include "styles/BulkEditBarStyles.h"
#include "styles/BulkMoveButtonStyles.h"
#include "styles/BulkPutBackButtonStyles.h"
#include "styles/BulkTrashButtonStyles.h"
#include "styles/ButtonStyles.h"
#include "styles/CalendarArrowNextStyles.h"
#include "styles/CalendarArrowPreviousStyles.h"
#include "styles/CalendarArrowStyles.h"
#include "styles/CalendarDateStyles.h"
#include "styles/CalendarStyles.h"
#include "styles/ComponentStyles.h"
#include "styles/DrillDownMenuItemStyles.h"
#include "styles/EditButtonStyles.h"
#include "styles/EditMenuItemStyles.h"
#include "styles/GrayButtonStyles.h"
#include "styles/GrayButtonStyles2.h"
#include "styles/IconButtonStyles.h"
#include "styles/InputTopBarButtonStyles.h"
#include "styles/LabelStyles.h"
#include "styles/LightGrayButtonStyles.h"
#include "styles/PreferenceButtonStyles.h"
#include "styles/SliderStyles.h"
#include "styles/TextPromptListStyles.h"
#include "styles/TopBarEditStyles.h"
#include "styles/TopBarListStyles.h"
#include "styles/TopBarMainStyles.h"
#include "styles/TopBarPreferenceStyles.h"
#include "styles/TopBarStyles.h"
#include "styles/TrashBulkEditBarStyles.h"
#include "support/ui/StageHarness.h"
#include "support/ui/StylePrint.h"

namespace tivora::styles {
namespace {

using platform::ui::StyleValue;
using Values = PerDensity<StyleValue>;

// The expected values: the same at every density, or one for each.
Values all(StyleValue value)
{
    return {value, value, value};
}
Values d(StyleValue at160, StyleValue at240, StyleValue at320)
{
    // The arguments follow the order of the PerDensity members, lowest density first, so d(16, 24,
    // 32) is 16 at 160, 24 at 240 and 32 at 320.
    return {std::move(at160), std::move(at240), std::move(at320)};
}
StyleValue rgb(QRgb color)
{
    // Colours go through StyleValue::rgb instead of being passed as plain integers, since getStyle
    // is expected to answer a colour field with a value built that way.
    return StyleValue::rgb(color);
}
StyleValue cut(std::vector<int> slices)
{
    // Each number becomes a StyleValue of its own, so {5, -1, 10, -1} turns into a list of four
    // values that sameValue can compare with the list read from the object.
    return std::vector<StyleValue>(slices.begin(), slices.end());
}
StyleValue picture(const std::string& name)
{
    // Only the name matters here: sameValue compares pictures by name, so the reference need not
    // be the one the style object holds.
    return platform::ui::ClassReference::picture(QString::fromStdString(name));
}
// A family's picture of each density.
Values family(const std::string& name)
{
    // family("slider_thumb") gives slider_thumb_160, slider_thumb_240 and slider_thumb_320. A set
    // whose names break this pattern at one density has to be spelled out with d and picture.
    return {picture(name + "_160"), picture(name + "_240"), picture(name + "_320")};
}
// A default-constructed value, expected where a picture, an icon or a slice list has not been set.
const StyleValue NONE;
// NaN is unequal even to itself, so this value cannot be checked with == and has its own branch in
// sameValue.
const StyleValue NO_NUMBER = std::numeric_limits<double>::quiet_NaN();

// Pictures are the same when they have the same name; "no number" matches any NaN.
::testing::AssertionResult sameValue(const StyleValue& actual, const StyleValue& expected)
{
    bool same = false;
    // The expected value picks the rule. For a picture the actual value must hold a class
    // reference before its name is read, so a field without a picture fails the check and does not
    // dereference null. For NaN the actual value must be a number too, so an undefined field does
    // not pass as "no number".
    if (expected.kind() == StyleValue::Kind::Class)
        same = actual.classReference() && actual.classReference()->name() == expected.classReference()->name();
    else if (expected.kind() == StyleValue::Kind::Number && std::isnan(expected.number()))
        same = actual.kind() == StyleValue::Kind::Number && std::isnan(actual.number());
    else
        same = actual == expected;
    if (same)
        return ::testing::AssertionSuccess();
    // Both values are printed, because the EXPECT_TRUE around this call would otherwise report no
    // more than a false result.
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " instead of "
                                         << ::testing::PrintToString(expected);
}

struct Expected
{
    // The name exactly as getStyle looks it up. Spellings such as drawExtendedtArea have to match
    // the declared key, or the lookup answers undefined.
    std::string field;
    Values value;
};

// The values every style object starts from, by the level that declares them.
const std::vector<Expected>& labelDefaults()
{
    // Built on the first call and shared afterwards. everyField copies the list before replacing
    // anything, so one class's values cannot leak into the next one's expectations.
    static const std::vector<Expected> fields = {
        {"fontStyle", all("normal")}, {"fontFamily", all("_sans")},   {"fontWeight", all("normal")},
        {"fontSize", all(14)},        {"textDropShadow", all(false)}, {"leading", all(NO_NUMBER)},
        {"color", all(rgb(0))},
    };
    return fields;
}
const std::vector<Expected>& componentDefaults()
{
    // background and slices start undefined, not as an empty picture or an empty list, while sizes
    // and paddings start at the number 0. A class that sets four slices of -1, as the top bars do,
    // therefore differs from one that sets none.
    static const std::vector<Expected> fields = {
        {"interactionMode", all("touch")},
        {"minWidth", all(0)},
        {"minHeight", all(0)},
        {"extendedWidth", all(0)},
        {"extendedHeight", all(0)},
        {"extendedY", all(0)},
        {"extendedX", all(0)},
        {"drawExtendedtArea", all(false)},
        {"background", all(NONE)},
        {"paddingTop", all(0)},
        {"paddingLeft", all(0)},
        {"paddingRight", all(0)},
        {"paddingBottom", all(0)},
        {"slices", all(NONE)},
    };
    return fields;
}
const std::vector<Expected>& buttonDefaults()
{
    // Both alignments start in the middle. That is why pictureButton has to list "top", and why
    // the buttons aligned to the left name it in their own rows.
    static const std::vector<Expected> fields = {
        {"gap", all(0)}, {"icon", all(NONE)}, {"verticalAlign", all("middle")}, {"horizontalAlign", all("middle")}};
    return fields;
}

// The levels build on each other: Component includes the fields of Label, and Button includes
// those of both. everyField relies on this when it collects the starting values.
enum class Level { Label, Component, Button };

struct StyleTable
{
    // Used in failure messages and as the first half of the generated test name, so it has to be
    // unique in the table and made of characters a test name may hold.
    std::string name;
    // A maker and not a finished object: the table is shared by all densities, while an object
    // takes its density when it is constructed. Each test calls this once its own harness is
    // running.
    std::function<std::unique_ptr<IStyle>()> make;
    Level level;
    // What the class sets, and what it declares of its own; every other field of its
    // levels keeps its starting value.
    std::vector<Expected> values;
};

template <typename T> std::function<std::unique_ptr<IStyle>()> maker()
{
    // The lambda captures nothing and makes a fresh object on each call, so tests never share a
    // style object or its state. T needs a default constructor and IStyle as a base.
    return [] { return std::make_unique<T>(); };
}

std::vector<Expected> with(std::vector<Expected> values, const std::vector<Expected>& replacing)
{
    // The old entry is erased before the new one is appended, so a field is listed once and the
    // replacement wins. A field that values does not hold yet is simply added, as popupWidth is
    // for BulkEditBarStyles. Replaced fields move to the end, which is harmless because fields are
    // checked by name. values is a copy, so the caller's list stays as it was.
    for (const Expected& more : replacing) {
        std::erase_if(values, [&more](const Expected& e) { return e.field == more.field; });
        values.push_back(more);
    }
    return values;
}

// One row of the picture-button table at each density: minimum sizes, font size,
// paddings, slices and the hit area's height and offset.
struct ButtonRow
{
    // Rows are written by position, so the order of these members is part of every row. {40, 31,
    // 16, 10, 10, 4, ...} reads as 40 wide, 31 high, font size 16, 10 left, 10 right and 4 on top;
    // swapping two members would silently change the tables.
    int minWidth, minHeight, fontSize, paddingLeft, paddingRight, paddingTop;
    std::vector<int> slices;
    int extendedHeight, extendedY;
};
// The three dark rows serve BlackButtonStyles and GrayButtonStyles at all densities. The second
// variants of both take only the first two and put SQUARE at 320.
const ButtonRow DARK_160{40, 31, 16, 10, 10, 4, {5, -1, 10, -1}, 45, -7};
const ButtonRow DARK_240{60, 46, 24, 15, 15, 6, {7, -1, 16, -1}, 68, -10};
const ButtonRow DARK_320{80, 60, 32, 20, 20, 8, {10, -1, 20, -1}, 90, -14};
// Used at 320 in place of DARK_320: 86 by 86 instead of 80 by 60 and a hit area 100 high instead
// of 90, with the same font size of 32 and the same offset of -14.
const ButtonRow SQUARE{86, 86, 32, 24, 28, 18, {13, -1, 14, -1}, 100, -14};

// A picture button: the table's rows, its text colour at the top, its up picture, and
// its hit area when it has one.
std::vector<Expected> pictureButton(const PerDensity<ButtonRow>& rows, QRgb color, Values up, bool hitArea = true)
{
    // Takes a pointer to one int member and reads it from all three rows. With the dark rows,
    // each(&ButtonRow::minWidth) gives 40, 60 and 80. slices is a vector, so it cannot go through
    // here and is listed separately.
    auto each = [&rows](int ButtonRow::*field) { return d(rows.at160.*field, rows.at240.*field, rows.at320.*field); };
    std::vector<Expected> values = {
        {"minWidth", each(&ButtonRow::minWidth)},
        {"minHeight", each(&ButtonRow::minHeight)},
        {"fontSize", each(&ButtonRow::fontSize)},
        {"paddingLeft", each(&ButtonRow::paddingLeft)},
        {"paddingRight", each(&ButtonRow::paddingRight)},
        {"paddingTop", each(&ButtonRow::paddingTop)},
        {"slices", d(cut(rows.at160.slices), cut(rows.at240.slices), cut(rows.at320.slices))},
        {"extendedHeight", each(&ButtonRow::extendedHeight)},
        {"extendedY", each(&ButtonRow::extendedY)},
        {"color", all(rgb(color))},
        {"verticalAlign", all("top")},
        {"background", std::move(up)},
    };
    // Without a hit area the field is left out altogether, and everyField then expects the
    // starting value false. BlueButtonStyles is checked this way, and its rows hold 0 for the
    // height and offset, which are the starting values too.
    if (hitArea)
        values.push_back({"drawExtendedtArea", all(true)});
    return values;
}

// The left button of the list, edit and settings bars: the dark button at 160 and 240,
// the square one at 320, whose hit area is also 160 wide there; its icon variants add
// only their icon.
std::vector<Expected> blackButton2Values(std::optional<Values> icon = std::nullopt)
{
    // pictureButton lists neither extendedWidth nor horizontalAlign, so with appends both here.
    // The 0 at 160 and 240 repeats the starting value, and only 320 gets a width.
    std::vector<Expected> values =
        with(pictureButton({DARK_160, DARK_240, SQUARE}, 0xFFFFFF,
                           d(picture("blackButton_background_160"), picture("blackButton_background_240"),
                             picture("blackButton2_background_320"))),
             {{"extendedWidth", d(0, 0, 160)}, {"horizontalAlign", all("left")}});
    // With no icon given the field is not listed, so it is expected to stay undefined as
    // buttonDefaults has it.
    if (icon)
        values.push_back({"icon", *icon});
    return values;
}

std::vector<Expected> bulkIconValues(Values icon, Values minWidth, Values minHeight)
{
    // The bulk buttons differ only in icon and minimum size. The hit area does not follow the
    // picture: at 160 it is 40 by 40 both for the 26 by 23 move button and for the 20 by 24 trash
    // button. Background, slices and paddings are not listed and so must keep their starting
    // values.
    return {
        {"icon", std::move(icon)},        {"minWidth", std::move(minWidth)}, {"minHeight", std::move(minHeight)},
        {"extendedWidth", d(40, 60, 80)}, {"extendedHeight", d(40, 60, 80)}, {"extendedX", d(-7, -10, -13)},
        {"extendedY", d(-9, -13, -17)},   {"drawExtendedtArea", all(true)},  {"gap", d(10, 15, 20)},
        {"fontSize", d(16, 24, 32)},      {"color", all(rgb(0xEBEBEB))},     {"horizontalAlign", all("left")},
    };
}

std::vector<Expected> arrowValues(Values icon)
{
    // The hit area has the same size as the button's minimum, 40 by 40 at 160, and its offsets are
    // not listed, so they must stay 0. The base arrow passes NONE as the icon; the previous and
    // next arrows pass their up pictures.
    return {
        {"icon", std::move(icon)},        {"minWidth", d(40, 60, 80)},       {"minHeight", d(40, 60, 80)},
        {"extendedWidth", d(40, 60, 80)}, {"extendedHeight", d(40, 60, 80)}, {"drawExtendedtArea", all(true)},
        {"gap", d(10, 15, 20)},           {"fontSize", d(16, 24, 32)},
    };
}

// What every top bar holds; a registered bar replaces the picture, the height and the
// top padding at 320 and names its own buttons.
std::vector<Expected> topBarValues(Values background, Values minHeight, Values paddingTop, const char* left,
                                   const char* right)
{
    // The button styles are the names of other style objects, held as plain text and not resolved
    // here. A mismatch in them shows up as a text comparison, not as a missing object.
    return {
        {"background", std::move(background)},  {"minHeight", std::move(minHeight)},
        {"paddingTop", std::move(paddingTop)},  {"fontSize", d(22, 33, 44)},
        {"color", all(rgb(0xFFFFFF))},          {"paddingLeft", d(10, 15, 20)},
        {"paddingRight", d(10, 15, 20)},        {"gap", d(4, 6, 8)},
        {"slices", all(cut({-1, -1, -1, -1}))}, {"leftButtonStyle", all(left)},
        {"rightButtonStyle", all(right)},
    };
}

Values tallTopBar()
{
    // Only the 320 picture carries the _b10 ending, so family cannot build this set. The bars that
    // use it are also 110 high with 12 of top padding at 320, against 90 and 14 for the plain
    // TopBarStyles.
    return d(picture("topBar_background_160"), picture("topBar_background_240"), picture("topBar_background_320_b10"));
}

std::vector<Expected> editBarValues(const char* left, const char* right)
{
    // Font size, colour and slices are not listed, so an edit bar must keep the starting ones: 14
    // at every density, black and undefined.
    return {
        {"background", family("bulkEdit_background")},
        {"minHeight", d(49, 73, 98)},
        {"paddingTop", d(14, 21, 28)},
        {"paddingLeft", d(30, 45, 60)},
        {"paddingRight", d(30, 45, 60)},
        {"paddingBottom", d(10, 15, 20)},
        {"leftButtonStyle", all(left)},
        {"rightButtonStyle", all(right)},
    };
}

std::vector<Expected> editMenuValues()
{
    // The font sizes do not follow the ratio of the densities: 18 would scale to 27 and 36, but 26
    // and 40 are expected. The hit area is switched on while its sizes and offsets stay at 0.
    // DrillDownMenuItemStyles starts from this list and replaces part of it.
    return {
        {"paddingTop", d(10, 15, 20)},    {"paddingLeft", d(10, 15, 20)},   {"paddingRight", d(12, 18, 24)},
        {"paddingBottom", d(10, 15, 20)}, {"fontSize", d(18, 26, 40)},      {"color", all(rgb(0xEFEFEF))},
        {"gap", d(10, 15, 20)},           {"drawExtendedtArea", all(true)},
    };
}

const std::vector<StyleTable>& styleTables()
{
    // A new style class needs a row here to be covered. A base field that the class sets but the
    // row omits fails, because the starting value is expected for it. A field that the class
    // itself declares and the row omits goes unchecked, since no default lists it.
    static const std::vector<StyleTable> tables = {
        {"LabelStyles", maker<LabelStyles>(), Level::Label, {}},
        {"ComponentStyles", maker<ComponentStyles>(), Level::Component, {}},
        // Raw buttons made without a style name keep every base value.
        {"ButtonStyles", maker<ButtonStyles>(), Level::Button, {}},
        {"BlackButtonStyles", maker<BlackButtonStyles>(), Level::Button,
         pictureButton({DARK_160, DARK_240, DARK_320}, 0xFFFFFF, family("blackButton_background"))},
        {"GrayButtonStyles", maker<GrayButtonStyles>(), Level::Button,
         pictureButton({DARK_160, DARK_240, DARK_320}, 0xFFFFFF, family("grayButton_background"))},
        {"BlackButtonStyles2", maker<BlackButtonStyles2>(), Level::Button, blackButton2Values()},
        {"PreferenceButtonStyles", maker<PreferenceButtonStyles>(), Level::Button,
         blackButton2Values(family("preferenceButton_icon"))},
        {"EditButtonStyles", maker<EditButtonStyles>(), Level::Button, blackButton2Values(family("editButton_icon"))},
        {"AddButtonStyles", maker<AddButtonStyles>(), Level::Button, blackButton2Values(family("addButton_icon"))},
        // The square button at 320 only; the gray button of the density below, which
        // stays inside the edit bar.
        {"GrayButtonStyles2", maker<GrayButtonStyles2>(), Level::Button,
         with(pictureButton({DARK_160, DARK_240, SQUARE}, 0xFFFFFF,
                            d(picture("grayButton_background_160"), picture("grayButton_background_240"),
                              picture("grayButton2_background_320"))),
              {{"horizontalAlign", all("left")}})},
        {"InputTopBarButtonStyles", maker<InputTopBarButtonStyles>(), Level::Button,
         pictureButton({{40, 32, 16, 20, 20, 4, {5, -1, 10, -1}, 45, -7},
                        {60, 48, 24, 30, 30, 7, {7, -1, 16, -1}, 68, -10},
                        {80, 64, 32, 40, 40, 10, {10, -1, 20, -1}, 90, -14}},
                       0xFFFFFF, family("searchButton_backgroundUp"))},
        {"LightGrayButtonStyles", maker<LightGrayButtonStyles>(), Level::Button,
         pictureButton({{40, 33, 16, 20, 20, 4, {15, -1, 43, -1}, 45, -7},
                        {60, 49, 24, 30, 30, 8, {22, -1, 66, -1}, 68, -10},
                        {80, 66, 32, 40, 40, 10, {30, -1, 86, -1}, 90, -14}},
                       0x777777, family("preferenceButton_backgroundUp"))},
        {"BlueButtonStyles", maker<BlueButtonStyles>(), Level::Button,
         with(pictureButton({{0, 44, 16, 20, 20, 10, {10, -1, 40, -1}, 0, 0},
                             {0, 66, 24, 30, 30, 17, {16, -1, 60, -1}, 0, 0},
                             {0, 88, 32, 40, 40, 20, {20, -1, 82, -1}, 0, 0}},
                            0xEFEFEF, family("blueButton_background"), false),
              {{"fontWeight", all("bold")}})},
        {"IconButtonStyles",
         maker<IconButtonStyles>(),
         Level::Button,
         {{"gap", d(10, 15, 20)}, {"fontSize", d(16, 24, 32)}}},
        {"CalendarArrowStyles", maker<CalendarArrowStyles>(), Level::Button, arrowValues(all(NONE))},
        {"CalendarArrowPreviousStyles", maker<CalendarArrowPreviousStyles>(), Level::Button,
         arrowValues(family("calendarPrevious_iconUp"))},
        {"CalendarArrowNextStyles", maker<CalendarArrowNextStyles>(), Level::Button,
         arrowValues(family("calendarNext_iconUp"))},
        {"BulkMoveButtonStyles", maker<BulkMoveButtonStyles>(), Level::Button,
         bulkIconValues(family("moveBulkButton_iconUp"), d(26, 39, 53), d(23, 34, 46))},
        {"BulkTrashButtonStyles", maker<BulkTrashButtonStyles>(), Level::Button,
         bulkIconValues(family("trashBulkButton_iconUp"), d(20, 28, 34), d(24, 35, 48))},
        {"BulkPutBackButtonStyles", maker<BulkPutBackButtonStyles>(), Level::Button,
         bulkIconValues(family("arrowBulkButton_iconUp"), d(20, 28, 34), d(24, 35, 48))},
        // 44 high at 160, against 45 wide.
        {"CalendarDateStyles",
         maker<CalendarDateStyles>(),
         Level::Button,
         {
             {"background", family("calendar_background")},
             {"minWidth", d(45, 66, 90)},
             {"minHeight", d(44, 66, 90)},
             {"fontSize", d(22, 33, 44)},
             {"fontWeight", all("bold")},
             {"color", all(rgb(0x555555))},
             {"textAlign", all("center")},
         }},
        {"TopBarStyles", maker<TopBarStyles>(), Level::Component,
         topBarValues(family("topBar_background"), d(45, 68, 90), d(7, 10, 14), "blackButton", "grayButton")},
        {"TopBarMainStyles", maker<TopBarMainStyles>(), Level::Component,
         topBarValues(tallTopBar(), d(45, 68, 110), d(7, 10, 12), "preferenceButton_b10", "addButtonStyles_b10")},
        {"TopBarListStyles", maker<TopBarListStyles>(), Level::Component,
         with(topBarValues(tallTopBar(), d(45, 68, 110), d(7, 10, 12), "blackButton2", "addButtonStyles_b10"),
              {{"editButtonStyle", all("editButton_b10")}})},
        {"TopBarEditStyles", maker<TopBarEditStyles>(), Level::Component,
         topBarValues(tallTopBar(), d(45, 68, 110), d(7, 10, 12), "blackButton2", "grayButton2")},
        {"TopBarPreferenceStyles", maker<TopBarPreferenceStyles>(), Level::Component,
         topBarValues(d(picture("topBarPreference_background_160"), picture("topBarPreference_background_240"),
                        picture("topBar_background_320_b10")),
                      d(45, 68, 110), d(7, 10, 12), "blackButton2", "grayButton2")},
        // No object is registered under the base's right key.
        {"BaseEditBarStyles", maker<BaseEditBarStyles>(), Level::Component,
         editBarValues("bulkMoveButton", "trashMoveButton")},
        // The popup is never the declared 160 wide.
        {"BulkEditBarStyles", maker<BulkEditBarStyles>(), Level::Component,
         with(editBarValues("bulkMoveButton", "bulkTrashButton"), {{"popupWidth", d(200, 300, 400)}})},
        {"TrashBulkEditBarStyles", maker<TrashBulkEditBarStyles>(), Level::Component,
         editBarValues("bulkPutBackButton", "bulkTrashButton")},
        {"EditMenuItemStyles", maker<EditMenuItemStyles>(), Level::Component, editMenuValues()},
        // The settings row turns the hit area off again, cuts on all four sides and has
        // a smaller font at 320.
        {"DrillDownMenuItemStyles", maker<DrillDownMenuItemStyles>(), Level::Component,
         with(editMenuValues(),
              {
                  {"background", family("preferencePanel_background")},
                  {"slices", d(cut({19, 19, 69, 52}), cut({28, 27, 105, 79}), cut({38, 38, 104, 138}))},
                  {"minHeight", d(71, 107, 142)},
                  {"paddingLeft", d(20, 30, 40)},
                  {"paddingRight", d(20, 30, 40)},
                  {"fontSize", d(18, 26, 36)},
                  {"drillDown", family("drillDownArrow_background")},
                  {"drawExtendedtArea", all(false)},
              })},
        // No background picture: the calendar fills its grid itself.
        {"CalendarStyles",
         maker<CalendarStyles>(),
         Level::Component,
         {
             {"headerBackground", family("calendarHeader_background")},
             {"dateSeparator", family("calendarDate_hSeparator")},
             {"verticalDateSeparator", family("calendarDate_vSeparator")},
             {"headerHeight", d(53, 80, 106)},
             {"paddingTop", d(8, 12, 16)},
             {"paddingLeft", d(8, 12, 16)},
             {"paddingRight", d(8, 12, 16)},
             {"gap", d(8, 12, 16)},
             {"fontSize", d(16, 24, 32)},
             {"backgroundColor", all(rgb(0xDEDCDD))},
             {"daysGap", all(0)},
             {"nextMonthStyle", all("calendarNextStyle")},
             {"previousMonthStyle", all("calendarPreviousStyle")},
             {"labelDayStyle", all("calendarDayStyle")},
             {"labelMonthStyle", all("calendarMonthStyle")},
             {"dateStyle", all("calendarDateStyle")},
         }},
        {"SliderStyles",
         maker<SliderStyles>(),
         Level::Component,
         {
             {"background", family("slider_background")},
             {"slices", d(cut({11, -1, 60, -1}), cut({17, -1, 91, -1}), cut({22, -1, 120, -1}))},
             {"thumb", family("slider_thumb")},
             {"minHeight", d(54, 81, 108)},
             {"paddingLeft", d(2, 3, 4)},
             {"paddingRight", d(2, 3, 4)},
             {"paddingTop", d(2, 3, 4)},
             {"fontSize", d(18, 28, 36)},
             {"color", all(rgb(0xFFFFFF))},
         }},
        // The prompt starts 280 below the list's top at 240, not 240.
        {"TextPromptListStyles",
         maker<TextPromptListStyles>(),
         Level::Component,
         {
             {"fontWeight", all("bold")},
             {"color", all(rgb(0x848FA0))},
             {"fontSize", d(18, 27, 36)},
             {"leading", d(3, 5, 7)},
             {"paddingTop", d(160, 280, 320)},
         }},
    };
    return tables;
}

// Every value a class sets, and every other field of its levels at its starting value.
std::vector<Expected> everyField(const StyleTable& table)
{
    // A copy, extended level by level and then overridden by the row. For SliderStyles the 7 label
    // and 14 component fields make 21; its row replaces 8 of them and adds thumb, so 22 fields are
    // checked.
    std::vector<Expected> fields = labelDefaults();
    if (table.level != Level::Label)
        fields.insert(fields.end(), componentDefaults().begin(), componentDefaults().end());
    // Buttons have passed the condition above as well, so they get all three lists.
    if (table.level == Level::Button)
        fields.insert(fields.end(), buttonDefaults().begin(), buttonDefaults().end());
    return with(fields, table.values);
}

// The density classes the objects are made at, and the values each takes: 240 and 320
// their own, every other class the 160 ones.
struct Density
{
    // The density the harness is started with, also shown in messages and in test names.
    int dpi;
    // The column of the expected values to compare with. It differs from dpi for 120 and 480,
    // which have no column of their own and must give the values of 160.
    int takes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Density. Without it a parameter would be printed as raw bytes.
void PrintTo(const Density& density, std::ostream* out)
{
    *out << density.dpi;
}

// Holds nothing but the parameters. The harness lives in the test body, where it is plain to see
// that it exists before the style object is made.
class StyleObjectValues : public ::testing::TestWithParam<std::tuple<StyleTable, Density>>
{};

void PrintTo(const StyleTable& table, std::ostream* out)
{
    *out << table.name;
}

TEST_P(StyleObjectValues, EveryFieldAtTheDensity)
{
    // The bindings refer to the shared parameter, which is const; the test changes only the object
    // it makes for itself.
    const auto& [table, density] = GetParam();
    testing::ui::StageHarness harness(density.dpi);
    harness.components();
    // Stops the test when the stage reports another density. Otherwise nearly every field would
    // fail below and hide the real cause.
    ASSERT_EQ(harness.stage().densityClass(), density.dpi);
    // Must come after the harness has been set up, since the constructor is what picks the
    // density's values.
    std::unique_ptr<IStyle> style = table.make();
    // EXPECT and not ASSERT, so one run reports each wrong field of the class. At 480 the harness
    // runs with 480 while the value is taken with of(160), so the slider's minHeight must be 54
    // there.
    for (const Expected& expected : everyField(table))
        EXPECT_TRUE(sameValue(style->getStyle(expected.field), expected.value.of(density.takes)))
            << table.name << "." << expected.field << " at " << density.dpi;
    EXPECT_EQ(style->currentCSSState(), "") << "no state until a component writes one";
    // An unknown name has to answer undefined. Components can then ask any style for a field
    // without knowing whether its class declares it.
    EXPECT_TRUE(style->getStyle("noSuchStyle").isUndefined());
}

// Combine runs each table row at five densities. 120 lies below and 480 above the three that have
// values, so the fallback to 160 is tested on both sides.
INSTANTIATE_TEST_SUITE_P(Densities, StyleObjectValues,
                         ::testing::Combine(::testing::ValuesIn(styleTables()),
                                            ::testing::Values(Density{160, 160}, Density{240, 240}, Density{320, 320},
                                                              Density{120, 160}, Density{480, 160})),
                         [](const auto& info) {
                             // The name uses dpi and not takes. With takes, the tests at 120, 160
                             // and 480 would all end in _160, and GoogleTest requires parameter
                             // names to be unique within a suite.
                             return std::get<0>(info.param).name + "_" + std::to_string(std::get<1>(info.param).dpi);
                         });

// The density is read when the object is made: the application's at that moment, 160
// while the app has no stage.
TEST(StyleObjectDensity, ReadFromTheApplicationWhenMade)
{
    // No harness exists yet, so this object is made without a stage and must hold the 160 height
    // of 54.
    SliderStyles withoutStage;
    EXPECT_EQ(withoutStage.minHeight, 54);
    {
        // The inner block ends the harness's life before the last object is made. The slider in it
        // must read 108, the value of 320.
        testing::ui::StageHarness harness(320);
        harness.components();
        SliderStyles at320;
        EXPECT_EQ(at320.minHeight, 108);
    }
    // Back to 54: the density of the harness that is gone must not be remembered for later
    // objects.
    SliderStyles afterwards;
    EXPECT_EQ(afterwards.minHeight, 54);
}

// The value text of the edit menu's rows is an object of its own, made by the row
// style: yellow, and 36 at 320 where the row's text is 40.
TEST(StyleObjectDensity, EditMenuRowsOwnTheirValueLook)
{
    // Pairs of density and value font size. The last is not in proportion either: 16 doubled would
    // be 32, but 36 is expected.
    for (auto [dpi, size] : {std::pair{160, 16}, {240, 24}, {320, 36}}) {
        testing::ui::StageHarness harness(dpi);
        harness.components();
        EditMenuItemStyles row;
        DrillDownMenuItemStyles settingsRow;
        // The settings row derives from the edit row, so both can be checked through the base
        // pointer. The vector's type is spelled out because the two addresses have different
        // types.
        for (const EditMenuItemStyles* style : std::vector<const EditMenuItemStyles*>{&row, &settingsRow}) {
            // An ASSERT, because the lines below dereference the pointer.
            ASSERT_TRUE(style->valueStyles);
            EXPECT_EQ(style->valueStyles->color, 0xF5B629u);
            EXPECT_EQ(style->valueStyles->fontSize, size);
            EXPECT_EQ(style->valueStyles->fontWeight, "normal");
        }
        // Two rows must not share one value object, or a change made through one row would show in
        // the other.
        EXPECT_NE(row.valueStyles.get(), settingsRow.valueStyles.get());
    }
}

} // namespace
} // namespace tivora::styles
