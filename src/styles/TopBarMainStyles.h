#pragma once

#include "styles/TopBarStyles.h"

namespace tivora::styles {

// The main menu's top bar.
class TopBarMainStyles : public TopBarStyles
{
public:
    TopBarMainStyles();
};

} // namespace tivora::styles
