#pragma once

#include "styles/BaseEditBarStyles.h"

namespace tivora::styles {

// The bulk edit bar of the trash: put back and empty.
class TrashBulkEditBarStyles : public BaseEditBarStyles
{
public:
    TrashBulkEditBarStyles();
};

} // namespace tivora::styles
