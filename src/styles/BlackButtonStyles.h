#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The dark picture button ("blackButton"): white text at the top, with a hit area
// reaching above and below it; pressed, it shows its pressed picture.
class BlackButtonStyles : public ButtonStyles
{
public:
    BlackButtonStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
