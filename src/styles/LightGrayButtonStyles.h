#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The light gray picture button ("lightGrayButton"), with gray text.
class LightGrayButtonStyles : public ButtonStyles
{
public:
    LightGrayButtonStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
