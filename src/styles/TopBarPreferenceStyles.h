#pragma once

#include "styles/TopBarStyles.h"

namespace tivora::styles {

// The settings screens' top bar, with a picture of its own at 160 and 240.
class TopBarPreferenceStyles : public TopBarStyles
{
public:
    TopBarPreferenceStyles();
};

} // namespace tivora::styles
