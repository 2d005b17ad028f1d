#pragma once

#include <string>

#include "styles/ComponentStyles.h"

namespace tivora::styles {

// The base of the top bars: a repeated bar picture, a white title and the registry keys
// of the two buttons. Not registered itself; every registered bar replaces its 320
// values.
class TopBarStyles : public ComponentStyles
{
public:
    TopBarStyles();

    // Space kept between the title and each button, and in the list bar between the
    // edit and the add button.
    int gap = 4;
    // Registry keys of the buttons' style objects.
    std::string leftButtonStyle = "blackButton";
    std::string rightButtonStyle = "grayButton";

    static const StyleFields& fields();

protected:
    // What a registered bar replaces at 320: its picture, height and top padding.
    void setTallBarAt320();

    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
