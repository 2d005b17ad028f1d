#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The right button of the edit top bar ("grayButton2"): the square button at 320, the
// gray button of the density at 160 and 240, where the square one would hang below the
// bar.
class GrayButtonStyles2 : public ButtonStyles
{
public:
    GrayButtonStyles2();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
