/*
 * Tests what writing a CSS state does to a style object. Buttons from a table must show their
 * pressed picture for "down" and return to the up picture for the other states tried, with size,
 * colour and the second picture unchanged. Day cells have a picture and a number colour for each
 * state, so they have their own fixture and table. The last tests cover objects that ignore states
 * and two registered objects of one class. In each test the harness is set up before a style
 * object is made, as the expected pictures depend on its density.
 */
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "styles/AddButtonStyles.h"
#include "styles/BlackButtonStyles.h"
#include "styles/BlackButtonStyles2.h"
#include "styles/BlueButtonStyles.h"
#include "styles/BulkMoveButtonStyles.h"
#include "styles/BulkPutBackButtonStyles.h"
#include "styles/BulkTrashButtonStyles.h"
#include "styles/CalendarArrowNextStyles.h"
#include "styles/CalendarArrowPreviousStyles.h"
#include "styles/CalendarDateStyles.h"
#include "styles/EditButtonStyles.h"
#include "styles/GrayButtonStyles.h"
#include "styles/GrayButtonStyles2.h"
#include "styles/InputTopBarButtonStyles.h"
#include "styles/LightGrayButtonStyles.h"
#include "styles/PreferenceButtonStyles.h"
#include "styles/SliderStyles.h"
#include "styles/SytleManager.h"
#include "styles/TopBarMainStyles.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::styles {
namespace {

// The name of the picture a style names; "" for none.
std::string pictureOf(const IStyle& style, const char* field)
{
    // The field is read again on each call, so the result is the picture of the state written
    // last. A value that is not a class reference gives "" as well.
    platform::ui::StyleValue value = style.getStyle(field);
    return value.classReference() ? value.classReference()->name() : "";
}

std::string atDensity(const std::string& family, int dpi)
{
    // atDensity("calendar_background", 240) gives calendar_background_240, the pattern that the
    // pictures of one family follow.
    return family + "_" + std::to_string(dpi);
}

// A button object that switches one field, "background" or "icon", between its up and
// its pressed picture, by density.
struct Switching
{
    std::string name;
    // Makes a new object for each test, so a state written in one test cannot reach another.
    std::function<std::unique_ptr<IStyle>()> make;
    // The field that must switch. The test takes the remaining one of "background" and "icon" as
    // the field that must not.
    const char* field;
    PerDensity<std::string> up;
    PerDensity<std::string> down;
};

template <typename T> std::function<std::unique_ptr<IStyle>()> maker()
{
    // Called only in the test body, after the harness is up, so the object is made at the density
    // under test.
    return [] { return std::make_unique<T>(); };
}

PerDensity<std::string> family(const std::string& name)
{
    return {atDensity(name, 160), atDensity(name, 240), atDensity(name, 320)};
}

// At 320 these buttons use pictures of the blackButton2 family and below that those of
// blackButton, so family cannot build the set. Four classes in the table share it.
const PerDensity<std::string> BLACK2_UP{"blackButton_background_160", "blackButton_background_240",
                                        "blackButton2_background_320"};
const PerDensity<std::string> BLACK2_DOWN{"blackButton_backgroundDown_160", "blackButton_backgroundDown_240",
                                          "blackButton2_backgroundDown_320"};

const std::vector<Switching>& switchingObjects()
{
    // The rows for GrayButtonStyles and GrayButtonStyles2 mix families between up and down, so
    // they are written out in full. At 240, for example, a gray up picture gives way to the black
    // pressed one.
    static const std::vector<Switching> objects = {
        {"BlackButtonStyles", maker<BlackButtonStyles>(), "background", family("blackButton_background"),
         family("blackButton_backgroundDown")},
        // Its own pressed picture only at 160.
        {"GrayButtonStyles",
         maker<GrayButtonStyles>(),
         "background",
         family("grayButton_background"),
         {"grayButton_backgroundDown_160", "blackButton_backgroundDown_240", "blackButton_backgroundDown_320"}},
        {"BlackButtonStyles2", maker<BlackButtonStyles2>(), "background", BLACK2_UP, BLACK2_DOWN},
        {"PreferenceButtonStyles", maker<PreferenceButtonStyles>(), "background", BLACK2_UP, BLACK2_DOWN},
        {"EditButtonStyles", maker<EditButtonStyles>(), "background", BLACK2_UP, BLACK2_DOWN},
        {"AddButtonStyles", maker<AddButtonStyles>(), "background", BLACK2_UP, BLACK2_DOWN},
        {"GrayButtonStyles2",
         maker<GrayButtonStyles2>(),
         "background",
         {"grayButton_background_160", "grayButton_background_240", "grayButton2_background_320"},
         {"grayButton_backgroundDown_160", "blackButton_backgroundDown_240", "blackButton2_backgroundDown_320"}},
        {"InputTopBarButtonStyles", maker<InputTopBarButtonStyles>(), "background", family("searchButton_backgroundUp"),
         family("searchButton_backgroundDown")},
        {"LightGrayButtonStyles", maker<LightGrayButtonStyles>(), "background", family("preferenceButton_backgroundUp"),
         family("preferenceButton_backgroundDown")},
        {"BlueButtonStyles", maker<BlueButtonStyles>(), "background", family("blueButton_background"),
         family("blueButton_backgroundDown")},
        {"CalendarArrowPreviousStyles", maker<CalendarArrowPreviousStyles>(), "icon", family("calendarPrevious_iconUp"),
         family("calendarPrevious_iconDown")},
        {"CalendarArrowNextStyles", maker<CalendarArrowNextStyles>(), "icon", family("calendarNext_iconUp"),
         family("calendarNext_iconDown")},
        {"BulkMoveButtonStyles", maker<BulkMoveButtonStyles>(), "icon", family("moveBulkButton_iconUp"),
         family("moveBulkButton_iconDown")},
        {"BulkTrashButtonStyles", maker<BulkTrashButtonStyles>(), "icon", family("trashBulkButton_iconUp"),
         family("trashBulkButton_iconDown")},
        {"BulkPutBackButtonStyles", maker<BulkPutBackButtonStyles>(), "icon", family("arrowBulkButton_iconUp"),
         family("arrowBulkButton_iconDown")},
    };
    return objects;
}

void PrintTo(const Switching& object, std::ostream* out)
{
    *out << object.name;
}

class PressedPicture : public ::testing::TestWithParam<std::tuple<Switching, int>>
{
protected:
    // Runs after the harness member has been constructed and before the test body makes its style
    // object.
    void SetUp() override { harness.components(); }

    int dpi() const { return std::get<1>(GetParam()); }
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
    // used in a member initializer.
    testing::ui::StageHarness harness{std::get<1>(GetParam())};
};

// "down", twice, holds the pressed picture; every other state a button writes gives
// the up picture back. Nothing else the object holds changes with the state.
TEST_P(PressedPicture, DownSwitchesEveryOtherStateGivesUp)
{
    const Switching& object = std::get<0>(GetParam());
    std::unique_ptr<IStyle> style = object.make();
    const std::string up = object.up.of(dpi());
    const std::string down = object.down.of(dpi());
    // A new object has to start with the up picture without any state written. If it does not, the
    // comparisons below mean nothing, so the test ends here.
    ASSERT_EQ(pictureOf(*style, object.field), up);
    // Taken before the first state is written, to be compared after each state change in the loop.
    const platform::ui::StyleValue minHeight = style->getStyle("minHeight");
    const platform::ui::StyleValue color = style->getStyle("color");
    // For the buttons that switch their background this is the icon, and for arrows and bulk
    // buttons it is the background. Where no such picture is set, "" is remembered and must remain
    // "".
    const char* other = std::string(object.field) == "icon" ? "background" : "icon";
    const std::string otherPicture = pictureOf(*style, other);

    style->setCurrentCSSState("down");
    EXPECT_EQ(pictureOf(*style, object.field), down);
    // Writing the same state again must not work as a toggle.
    style->setCurrentCSSState("down");
    EXPECT_EQ(pictureOf(*style, object.field), down) << "down twice";
    EXPECT_EQ(style->currentCSSState(), "down");

    for (const char* state : {"up", "selected", "downSelected", "over", "overSelected", "enabled", "due", "bogus"}) {
        // Each round goes back to "down" first. Without this only "up" would be tested, because
        // the later states would find the up picture already in place.
        style->setCurrentCSSState("down");
        style->setCurrentCSSState(state);
        EXPECT_EQ(pictureOf(*style, object.field), up) << "after " << state;
        // The state is stored as written, even "bogus", which no picture belongs to.
        EXPECT_EQ(style->currentCSSState(), state);
        EXPECT_EQ(style->getStyle("minHeight"), minHeight);
        EXPECT_EQ(style->getStyle("color"), color);
        EXPECT_EQ(pictureOf(*style, other), otherPicture) << "the " << other << " stays";
    }
}

// 15 objects at three densities make 45 tests. 120 and 480 are left out here, as the fallback to
// 160 is covered by the tests of the starting values.
INSTANTIATE_TEST_SUITE_P(States, PressedPicture,
                         ::testing::Combine(::testing::ValuesIn(switchingObjects()), ::testing::Values(160, 240, 320)),
                         [](const auto& info) {
                             // The density is part of the name because each object appears once
                             // for every density, and the names have to differ.
                             return std::get<0>(info.param).name + "_" + std::to_string(std::get<1>(info.param));
                         });

// The day cells switch picture and number colour with each of their states; today's
// cell keeps the dark number of the up cell.
class DayCellStates : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { harness.components(); }

    // Built from the parameter before SetUp runs; each test then makes its own cell while the
    // harness is alive.
    testing::ui::StageHarness harness{GetParam()};
};

TEST_P(DayCellStates, PictureAndColourOfEachState)
{
    struct Look
    {
        const char* state;
        // The picture name without its density, which atDensity adds for the running test.
        const char* family;
        QRgb color;
    };
    // States without a look of their own, such as "over", "overSelected" and "overDue", must fall
    // back to the up cell completely, in picture and in colour. "highlighted" has its own picture
    // but the dark number.
    const std::vector<Look> looks = {
        {"down", "calendar_backgroundDown", 0xFFFFFF},
        {"selected", "calendar_backgroundSelected", 0xFFFFFF},
        {"downSelected", "calendar_backgroundDownSelected", 0xFFFFFF},
        {"due", "calendar_backgroundDue", 0xFFFFFF},
        {"downDue", "calendar_backgroundDownDue", 0xFFFFFF},
        {"highlighted", "calendar_backgroundHighlighted", 0x555555},
        {"up", "calendar_background", 0x555555},
        {"over", "calendar_background", 0x555555},
        {"overSelected", "calendar_background", 0x555555},
        {"overDue", "calendar_background", 0x555555},
        {"enabled", "calendar_background", 0x555555},
    };
    CalendarDateStyles style;
    // One cell goes through all the states, so each look also has to replace what the previous
    // state left behind.
    for (const Look& look : looks) {
        // From a light state each time, so that a state that kept the colour shows.
        style.setCurrentCSSState("selected");
        style.setCurrentCSSState(look.state);
        // For "due" at 240 this expects calendar_backgroundDue_240. The state is added to the
        // message, since the loop would not show which row failed.
        EXPECT_EQ(pictureOf(style, "background"), atDensity(look.family, GetParam())) << look.state;
        EXPECT_EQ(style.getStyle("color").color(), look.color) << look.state;
    }
}

// Selected, then up, then today: the look of each in turn.
TEST_P(DayCellStates, SelectedThenUpThenHighlighted)
{
    CalendarDateStyles style;
    style.setCurrentCSSState("selected");
    // Reads the member directly where the test above goes through getStyle: a state change has to
    // write the field itself.
    EXPECT_EQ(style.color, 0xFFFFFFu);
    style.setCurrentCSSState("up");
    EXPECT_EQ(style.color, 0x555555u);
    EXPECT_EQ(pictureOf(style, "background"), atDensity("calendar_background", GetParam()));
    // Follows "up", so the number is already dark; the picture has to change while the colour
    // stays.
    style.setCurrentCSSState("highlighted");
    EXPECT_EQ(pictureOf(style, "background"), atDensity("calendar_backgroundHighlighted", GetParam()));
    EXPECT_EQ(style.color, 0x555555u);
}

INSTANTIATE_TEST_SUITE_P(Densities, DayCellStates, ::testing::Values(160, 240, 320));

// Objects without a state table keep everything whatever state is written.
TEST(StyleStates, ObjectsWithoutStatesKeepTheirValues)
{
    testing::ui::StageHarness harness(240);
    harness.components();
    // Held through the base class, so the same steps run on a slider and on a top bar.
    std::vector<std::unique_ptr<IStyle>> objects;
    objects.push_back(std::make_unique<SliderStyles>());
    objects.push_back(std::make_unique<TopBarMainStyles>());
    for (auto& style : objects) {
        // Taken from the new object, so the test depends on no picture name, only on nothing
        // having changed.
        const std::string background = pictureOf(*style, "background");
        style->setCurrentCSSState("down");
        EXPECT_EQ(pictureOf(*style, "background"), background);
        // The state is still recorded, although it has no effect on the picture.
        EXPECT_EQ(style->currentCSSState(), "down");
    }
}

// The set registers two separate objects of one class under "editButton" and
// "editButton_b10": a state written into one leaves the other as it was.
TEST(StyleStates, EditButtonKeysHoldSeparateObjects)
{
    testing::ui::StageHarness harness(160);
    // Fills the manager with the full set, from which both objects are fetched by name below.
    testing::ui::RawStyleSet::registerAll(harness);
    std::shared_ptr<IStyle> edit = SytleManager::getCSSStyleDeclaration(SytleManager::Key(std::string("editButton")));
    std::shared_ptr<IStyle> list =
        SytleManager::getCSSStyleDeclaration(SytleManager::Key(std::string("editButton_b10")));
    // Both must be registered before they are dereferenced, so a missing key ends the test here.
    ASSERT_TRUE(edit && list);
    EXPECT_NE(edit, list);
    // Together with the check above: the keys lead to different objects, and the second one is an
    // EditButtonStyles.
    EXPECT_TRUE(dynamic_cast<EditButtonStyles*>(list.get()));
    edit->setCurrentCSSState("down");
    EXPECT_EQ(pictureOf(*edit, "background"), "blackButton_backgroundDown_160");
    EXPECT_EQ(pictureOf(*list, "background"), "blackButton_background_160");
    // The list's object must not even have recorded the state; an unchanged picture alone would
    // not prove that.
    EXPECT_EQ(list->currentCSSState(), "");
}

} // namespace
} // namespace tivora::styles
