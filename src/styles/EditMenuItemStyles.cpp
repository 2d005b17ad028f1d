/*
 * Sets the look shared by the menu rows, with a second style object for the value text.
 */
#include "styles/EditMenuItemStyles.h"

namespace tivora::styles {

// The value style is made before the body runs, since the body writes through the pointer.
EditMenuItemStyles::EditMenuItemStyles() : valueStyles(std::make_unique<LabelStyles>())
{
    paddingTop = byDensity(PerDensity<int>{10, 15, 20});
    paddingLeft = byDensity(PerDensity<int>{10, 15, 20});
    paddingRight = byDensity(PerDensity<int>{12, 18, 24});
    paddingBottom = byDensity(PerDensity<int>{10, 15, 20});
    fontSize = byDensity(PerDensity<int>{18, 26, 40});
    color = 0xEFEFEF;
    gap = byDensity(PerDensity<int>{10, 15, 20});
    valueStyles->color = 0xF5B629;
    valueStyles->fontSize = byDensity(PerDensity<int>{16, 24, 36});
    // The extended sizes stay 0, which leaves the hit area at the row's own size.
    drawExtendedtArea = true;
}

EditMenuItemStyles::~EditMenuItemStyles() = default;

const StyleFields& EditMenuItemStyles::fields()
{
    static const StyleFields table({StyleFields::field("gap", &EditMenuItemStyles::gap)}, &ComponentStyles::fields());
    return table;
}

} // namespace tivora::styles
