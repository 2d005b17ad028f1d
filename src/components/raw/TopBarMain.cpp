/*
 * Fills the bar with two icon buttons and sets no labels, so the base leaves theirs alone.
 */
#include "components/raw/TopBarMain.h"

#include "components/raw/IconButton.h"

namespace tivora::components::raw {

void TopBarMain::createButtons()
{
    leftButton_ = addButton<IconButton>("leftButtonStyle", PREFERENCES);
    rightButton_ = addButton<IconButton>("rightButtonStyle", ADD_ITEM);
}

} // namespace tivora::components::raw
