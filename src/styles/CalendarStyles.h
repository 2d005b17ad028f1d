#pragma once

#include <cstdint>
#include <string>

#include "styles/ComponentStyles.h"

namespace tivora::styles {

// The month calendar: its header picture and height, the grid's separators and
// colour, and the names of the styles of its title, day names, arrows and cells. It
// names no background picture: the calendar fills its grid with `backgroundColor`.
class CalendarStyles : public ComponentStyles
{
public:
    CalendarStyles();

    // Pictures of StyleAssets: the line across the top of the grid and of its last row,
    // the line left of the month's first day, and the picture behind the header,
    // stretched to the calendar's width.
    const ui::ImageClassRef* dateSeparator = nullptr;
    const ui::ImageClassRef* verticalDateSeparator = nullptr;
    const ui::ImageClassRef* headerBackground = nullptr;
    // The grid begins below the header.
    int headerHeight = 0;
    // The day names end half of this above the header's lower edge.
    int gap = 0;
    // Registry keys of the arrows' style objects.
    std::string nextMonthStyle = "calendarNextStyle";
    std::string previousMonthStyle = "calendarPreviousStyle";
    // Declarations of the app's style sheet (not of the registry) for the day names and
    // the month title.
    std::string labelDayStyle = "calendarDayStyle";
    std::string labelMonthStyle = "calendarMonthStyle";
    // The sheet's name for day cells that the sheet styles; the raw cell is styled by
    // its class.
    std::string dateStyle = "calendarDateStyle";
    std::uint32_t backgroundColor = 0xDEDCDD;
    // Vertical space between the grid's rows.
    int daysGap = 0;

    static const StyleFields& fields();

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
