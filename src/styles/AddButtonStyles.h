#pragma once

#include "styles/BlackButtonStyles2.h"

namespace tivora::styles {

// The top bars' dark button with an icon: the right button of the main and list
// top bars ("addButtonStyles_b10"). The icon is the
// same in every state.
class AddButtonStyles : public BlackButtonStyles2
{
public:
    AddButtonStyles();
};

} // namespace tivora::styles
