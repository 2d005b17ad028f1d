/*
 * Puts the tall 320 bar over the base's values and names both button styles.
 */
#include "styles/TopBarEditStyles.h"

namespace tivora::styles {

TopBarEditStyles::TopBarEditStyles()
{
    setTallBarAt320();
    leftButtonStyle = "blackButton2";
    rightButtonStyle = "grayButton2";
}

} // namespace tivora::styles
