#pragma once

#include "styles/IconButtonStyles.h"

namespace tivora::styles {

// The right button of both bulk edit bars ("bulkTrashButton").
class BulkTrashButtonStyles : public IconButtonStyles
{
public:
    BulkTrashButtonStyles();

protected:
    void updateCSSState() override;
};

} // namespace tivora::styles
