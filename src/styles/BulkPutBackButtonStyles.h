#pragma once

#include "styles/IconButtonStyles.h"

namespace tivora::styles {

// The left button of the trash bulk edit bar ("bulkPutBackButton").
class BulkPutBackButtonStyles : public IconButtonStyles
{
public:
    BulkPutBackButtonStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
