#pragma once

#include "styles/EditMenuItemStyles.h"

namespace tivora::styles {

// The rows of the settings menu: a panel picture cut on all four sides and an arrow at
// the right end; no hit area beyond the row.
class DrillDownMenuItemStyles : public EditMenuItemStyles
{
public:
    DrillDownMenuItemStyles();

    // A picture of StyleAssets: the arrow at the right end of the row.
    const ui::ImageClassRef* drillDown = nullptr;

    static const StyleFields& fields();

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
