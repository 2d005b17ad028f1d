#pragma once

#include <string>

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The calendar's day cells: a repeated picture and a bold number centred both ways,
// both switching with the cell's state (pressed, selected, due, today).
class CalendarDateStyles : public ButtonStyles
{
public:
    CalendarDateStyles();

    // The day number's alignment; the raw day cell centres its number itself.
    std::string textAlign = "center";

    static const StyleFields& fields();

protected:
    void updateCSSState() override;
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
