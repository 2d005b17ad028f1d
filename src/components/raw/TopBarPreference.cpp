/*
 * Fills the bar with a single left button, so the title's room loses just that button and one gap.
 */
#include "components/raw/TopBarPreference.h"

namespace tivora::components::raw {

TopBarPreference::TopBarPreference()
{
    setLeftLabel("Back");
}

void TopBarPreference::createButtons()
{
    leftButton_ = addButton<Button>("leftButtonStyle", CANCEL);
}

} // namespace tivora::components::raw
