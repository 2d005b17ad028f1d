#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The blue picture button ("blueButton"): bold light text at the top and no hit area
// beyond the button.
class BlueButtonStyles : public ButtonStyles
{
public:
    BlueButtonStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
