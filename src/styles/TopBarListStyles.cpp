/*
 * Sets up the list bar like its siblings and adds one field of its own to the readable ones.
 */
#include "styles/TopBarListStyles.h"

namespace tivora::styles {

TopBarListStyles::TopBarListStyles()
{
    setTallBarAt320();
    leftButtonStyle = "blackButton2";
    rightButtonStyle = "addButtonStyles_b10";
}

const StyleFields& TopBarListStyles::fields()
{
    // Chained to the base table, so "gap" and both button keys stay readable.
    static const StyleFields table({StyleFields::field("editButtonStyle", &TopBarListStyles::editButtonStyle)},
                                   &TopBarStyles::fields());
    return table;
}

} // namespace tivora::styles
