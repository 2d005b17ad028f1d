/*
 * Gives the lists' edit bar its two button keys and popup width, and adds that width to the
 * inherited fields.
 */
#include "styles/BulkEditBarStyles.h"

namespace tivora::styles {

BulkEditBarStyles::BulkEditBarStyles()
{
    leftButtonStyle = "bulkMoveButton";
    rightButtonStyle = "bulkTrashButton";
    // Replaces the initial 160 at each density.
    popupWidth = byDensity(PerDensity<int>{200, 300, 400});
}

const StyleFields& BulkEditBarStyles::fields()
{
    static const StyleFields table({StyleFields::field("popupWidth", &BulkEditBarStyles::popupWidth)},
                                   &BaseEditBarStyles::fields());
    return table;
}

} // namespace tivora::styles
