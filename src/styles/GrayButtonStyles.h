#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The gray picture button ("grayButton"), sized as the dark one. Its pressed picture is
// its own only at 160; at 240 and 320 it is the dark button's.
class GrayButtonStyles : public ButtonStyles
{
public:
    GrayButtonStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
