#pragma once

#include "styles/IconButtonStyles.h"

namespace tivora::styles {

// The base of the calendar's month arrows: a square icon with a hit area of its own
// size. Not registered itself.
class CalendarArrowStyles : public IconButtonStyles
{
public:
    CalendarArrowStyles();
};

} // namespace tivora::styles
