/*
 * Fills in the look of the month calendar once, at construction, choosing pictures and measures by
 * density; nothing here reacts to a state. The field table then offers the calendar's own values
 * by name, including the names of the styles that its arrows, labels and cells use.
 */
#include "styles/CalendarStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

CalendarStyles::CalendarStyles()
{
    headerBackground = byDensity(PerDensity<const ui::ImageClassRef*>{&StyleAssets::calendarHeader_background_160,
                                                                      &StyleAssets::calendarHeader_background_240,
                                                                      &StyleAssets::calendarHeader_background_320});
    dateSeparator = byDensity(PerDensity<const ui::ImageClassRef*>{&StyleAssets::calendarDate_hSeparator_160,
                                                                   &StyleAssets::calendarDate_hSeparator_240,
                                                                   &StyleAssets::calendarDate_hSeparator_320});
    verticalDateSeparator = byDensity(PerDensity<const ui::ImageClassRef*>{&StyleAssets::calendarDate_vSeparator_160,
                                                                           &StyleAssets::calendarDate_vSeparator_240,
                                                                           &StyleAssets::calendarDate_vSeparator_320});
    headerHeight = byDensity(PerDensity<int>{53, 80, 106});
    // Must be set before the next three lines, which copy it: at 240 the top, left and right
    // paddings and the gap are all 12.
    paddingTop = byDensity(PerDensity<int>{8, 12, 16});
    paddingLeft = paddingTop;
    paddingRight = paddingTop;
    // Half of this lifts the day names off the header's lower edge: at 160 they end 4 above it, at
    // 49 of the header's 53.
    gap = paddingTop;
    fontSize = byDensity(PerDensity<int>{16, 24, 32});
    backgroundColor = 0xDEDCDD;
    // With no gap the grid's rows touch one another.
    daysGap = 0;
}

// The paddings and the font size set above are not listed because they are not members of this
// class; paddingTop, for example, is in the table of ComponentStyles that this one links to. A
// field added to this class needs its own line here to be part of the table.
const StyleFields& CalendarStyles::fields()
{
    static const StyleFields table(
        {
            StyleFields::field("dateSeparator", &CalendarStyles::dateSeparator),
            StyleFields::field("verticalDateSeparator", &CalendarStyles::verticalDateSeparator),
            StyleFields::field("headerBackground", &CalendarStyles::headerBackground),
            StyleFields::field("headerHeight", &CalendarStyles::headerHeight),
            StyleFields::field("gap", &CalendarStyles::gap),
            StyleFields::field("nextMonthStyle", &CalendarStyles::nextMonthStyle),
            StyleFields::field("previousMonthStyle", &CalendarStyles::previousMonthStyle),
            StyleFields::field("labelDayStyle", &CalendarStyles::labelDayStyle),
            StyleFields::field("labelMonthStyle", &CalendarStyles::labelMonthStyle),
            StyleFields::field("dateStyle", &CalendarStyles::dateStyle),
            StyleFields::field("backgroundColor", &CalendarStyles::backgroundColor),
            StyleFields::field("daysGap", &CalendarStyles::daysGap),
        },
        &ComponentStyles::fields());
    return table;
}

} // namespace tivora::styles
