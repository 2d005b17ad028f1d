#pragma once

#include "styles/CalendarArrowStyles.h"

namespace tivora::styles {

// The calendar's previous-month arrow ("calendarPreviousStyle").
class CalendarArrowPreviousStyles : public CalendarArrowStyles
{
public:
    CalendarArrowPreviousStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
