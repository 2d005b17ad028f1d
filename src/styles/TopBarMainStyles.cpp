/*
 * Puts the tall 320 bar over the base's values and names both button styles.
 */
#include "styles/TopBarMainStyles.h"

namespace tivora::styles {

TopBarMainStyles::TopBarMainStyles()
{
    setTallBarAt320();
    leftButtonStyle = "preferenceButton_b10";
    rightButtonStyle = "addButtonStyles_b10";
}

} // namespace tivora::styles
