/*
 * Gives the bar its two labels at construction, where they are only stored, and later two plain
 * buttons that receive them.
 */
#include "components/raw/TopBarEdit.h"

namespace tivora::components::raw {

TopBarEdit::TopBarEdit()
{
    setLeftLabel("Cancel");
    setRightLabel("Done");
}

void TopBarEdit::createButtons()
{
    leftButton_ = addButton<Button>("leftButtonStyle", CANCEL);
    rightButton_ = addButton<Button>("rightButtonStyle", DONE);
}

} // namespace tivora::components::raw
