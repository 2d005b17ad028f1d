#pragma once

#include "styles/BlackButtonStyles2.h"

namespace tivora::styles {

// The top bars' dark button with an icon: the list top bar's edit button
// ("editButton", and "editButton_b10" apart). The icon is the
// same in every state.
class EditButtonStyles : public BlackButtonStyles2
{
public:
    EditButtonStyles();
};

} // namespace tivora::styles
