/*
 * Points the bar's two buttons to their style objects by registry key.
 */
#include "styles/TrashBulkEditBarStyles.h"

namespace tivora::styles {

TrashBulkEditBarStyles::TrashBulkEditBarStyles()
{
    leftButtonStyle = "bulkPutBackButton";
    rightButtonStyle = "bulkTrashButton";
}

} // namespace tivora::styles
