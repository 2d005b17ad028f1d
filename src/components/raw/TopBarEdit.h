#pragma once

#include "components/raw/TopBarBase.h"

namespace tivora::components::raw {

// The bar of the task editor and its field screens: "Cancel" at the left ("cancel"),
// "Done" at the right ("done").
class TopBarEdit : public TopBarBase
{
public:
    TopBarEdit();

protected:
    void createButtons() override;
};

} // namespace tivora::components::raw
