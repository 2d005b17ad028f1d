#pragma once

#include "styles/TopBarStyles.h"

namespace tivora::styles {

// The task editors' top bar.
class TopBarEditStyles : public TopBarStyles
{
public:
    TopBarEditStyles();
};

} // namespace tivora::styles
