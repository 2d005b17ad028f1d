#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The right button of the edit top bar ("grayButton2"). It has no density switch: the
// square 320 button with its 320 pictures at every density.
class GrayButtonStyles2 : public ButtonStyles
{
public:
    GrayButtonStyles2();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
