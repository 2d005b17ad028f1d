#pragma once

#include "styles/IconButtonStyles.h"

namespace tivora::styles {

// The left button of the bulk edit bar ("bulkMoveButton").
class BulkMoveButtonStyles : public IconButtonStyles
{
public:
    BulkMoveButtonStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
