/*
 * Styles a calendar day cell, whose picture and number colour depend on its state. The constructor
 * sets the sizes, the bold font and the resting look. Each state update then looks the state up in
 * a fixed table and replaces picture and colour together, falling back to the resting look for
 * states the table lacks.
 */
#include "styles/CalendarDateStyles.h"

#include <map>

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {

using Pictures = PerDensity<const ui::ImageClassRef*>;

// The resting picture, used at construction and again for states without an entry in looks().
const Pictures UP{&StyleAssets::calendar_background_160, &StyleAssets::calendar_background_240,
                  &StyleAssets::calendar_background_320};

constexpr std::uint32_t DARK_NUMBER = 0x555555;
constexpr std::uint32_t LIGHT_NUMBER = 0xFFFFFF;

// What one state changes. The picture is kept for all three densities, and byDensity chooses among
// them at each update.
struct StateLook
{
    Pictures background;
    std::uint32_t color;
};

// Today's cell shows the up cell with a ring, so its number takes the dark colour of
// the up cell: which cell drew before it never decides it.
const std::map<std::string, StateLook, std::less<>>& looks()
{
    // Built on the first call and shared by all cells. There is no entry for the resting state. A
    // new state needs its picture and colour here, or it will look like a resting cell.
    static const std::map<std::string, StateLook, std::less<>> byState{
        {"down",
         {{&StyleAssets::calendar_backgroundDown_160, &StyleAssets::calendar_backgroundDown_240,
           &StyleAssets::calendar_backgroundDown_320},
          LIGHT_NUMBER}},
        {"selected",
         {{&StyleAssets::calendar_backgroundSelected_160, &StyleAssets::calendar_backgroundSelected_240,
           &StyleAssets::calendar_backgroundSelected_320},
          LIGHT_NUMBER}},
        {"downSelected",
         {{&StyleAssets::calendar_backgroundDownSelected_160, &StyleAssets::calendar_backgroundDownSelected_240,
           &StyleAssets::calendar_backgroundDownSelected_320},
          LIGHT_NUMBER}},
        {"due",
         {{&StyleAssets::calendar_backgroundDue_160, &StyleAssets::calendar_backgroundDue_240,
           &StyleAssets::calendar_backgroundDue_320},
          LIGHT_NUMBER}},
        {"downDue",
         {{&StyleAssets::calendar_backgroundDownDue_160, &StyleAssets::calendar_backgroundDownDue_240,
           &StyleAssets::calendar_backgroundDownDue_320},
          LIGHT_NUMBER}},
        {"highlighted",
         {{&StyleAssets::calendar_backgroundHighlighted_160, &StyleAssets::calendar_backgroundHighlighted_240,
           &StyleAssets::calendar_backgroundHighlighted_320},
          DARK_NUMBER}},
    };
    return byState;
}

} // namespace

CalendarDateStyles::CalendarDateStyles()
{
    background = byDensity(UP);
    minWidth = byDensity(PerDensity<int>{45, 66, 90});
    minHeight = byDensity(PerDensity<int>{44, 66, 90});
    fontSize = byDensity(PerDensity<int>{22, 33, 44});
    fontWeight = "bold";
    color = DARK_NUMBER;
}

// Adds textAlign to the button's fields, which themselves link on to those of ComponentStyles.
const StyleFields& CalendarDateStyles::fields()
{
    static const StyleFields table({StyleFields::field("textAlign", &CalendarDateStyles::textAlign)},
                                   &ButtonStyles::fields());
    return table;
}

void CalendarDateStyles::updateCSSState()
{
    auto look = looks().find(currentCSSState());
    // Both values are written back here, or a cell leaving "due" would keep the due picture and
    // its white number. With this branch it returns to UP and 0x555555.
    if (look == looks().end()) {
        background = byDensity(UP);
        color = DARK_NUMBER;
        return;
    }
    background = byDensity(look->second.background);
    color = look->second.color;
}

} // namespace tivora::styles
