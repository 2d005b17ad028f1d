#pragma once

#include "components/raw/TopBarBase.h"

namespace tivora::components::raw {

// The bar of the main menu: icon buttons for the settings at the left
// ("preferences") and for a new task at the right ("addItem").
class TopBarMain : public TopBarBase
{
protected:
    void createButtons() override;
};

} // namespace tivora::components::raw
