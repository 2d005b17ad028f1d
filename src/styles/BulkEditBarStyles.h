#pragma once

#include "styles/BaseEditBarStyles.h"

namespace tivora::styles {

// The bulk edit bar of the lists: move and trash.
class BulkEditBarStyles : public BaseEditBarStyles
{
public:
    BulkEditBarStyles();

    // Width of the popup list of move targets.
    int popupWidth = 160;

    static const StyleFields& fields();

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
