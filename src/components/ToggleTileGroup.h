#pragma once

#include "components/ToggleGroup.h"

namespace tivora::components {

// The same choice as ToggleGroup, laid out as a grid of `columnCount` columns filled
// row by row, each child at its preferred size: a row is as wide as its children, as
// high as its first child. No separators are drawn.
class ToggleTileGroup : public ToggleGroup
{
    TIVORA_STYLE_TYPE(ToggleTileGroup, ToggleGroup)

public:
    int columnCount = 2;

protected:
    bool drawsSeparators() const override { return false; }
    void measure() override;
    void updateDisplayList(double width, double height) override;
};

} // namespace tivora::components
