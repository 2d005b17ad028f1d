#pragma once

#include "styles/CalendarArrowStyles.h"

namespace tivora::styles {

// The calendar's next-month arrow ("calendarNextStyle").
class CalendarArrowNextStyles : public CalendarArrowStyles
{
public:
    CalendarArrowNextStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
