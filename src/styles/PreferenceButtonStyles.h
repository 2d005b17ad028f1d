#pragma once

#include "styles/BlackButtonStyles2.h"

namespace tivora::styles {

// The top bars' dark button with an icon: the main top bar's left button
// ("preferenceButton_b10"). The icon is the
// same in every state.
class PreferenceButtonStyles : public BlackButtonStyles2
{
public:
    PreferenceButtonStyles();
};

} // namespace tivora::styles
