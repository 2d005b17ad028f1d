#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The submit button of the quick-add bar ("inputTopBarButton").
class InputTopBarButtonStyles : public ButtonStyles
{
public:
    InputTopBarButtonStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
