#pragma once

#include "components/raw/TopBarBase.h"

namespace tivora::components::raw {

// The bar of the settings screens: "Back" at the left ("cancel") and no other button.
class TopBarPreference : public TopBarBase
{
public:
    TopBarPreference();

protected:
    void createButtons() override;
};

} // namespace tivora::components::raw
