#pragma once

#include <optional>
#include <string>
#include <vector>

#include "styles/LabelStyles.h"
#include "ui/model/ImageClassRef.h"

namespace tivora::styles {

// The look of a box: its sizes, its hit area, its background picture and its paddings.
class ComponentStyles : public LabelStyles
{
public:
    ComponentStyles();

    // Any other value makes raw buttons also follow a pointer hovering over them.
    std::string interactionMode = "touch";
    // The least size the component asks for.
    int minWidth = 0;
    int minHeight = 0;
    // The least size of the invisible hit area behind the component, which is never
    // smaller than the component, and its offset from the component's corner.
    int extendedWidth = 0;
    int extendedHeight = 0;
    int extendedY = 0;
    int extendedX = 0;
    bool drawExtendedtArea = false;
    // A picture of StyleAssets drawn behind the whole component, cut by `slices`.
    const ui::ImageClassRef* background = nullptr;
    int paddingTop = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingBottom = 0;
    // Left cap width, top cap height, x of the right cap, y of the bottom cap; -1 cuts
    // nothing on that side. None repeats the whole picture.
    std::optional<std::vector<int>> slices;

    static const StyleFields& fields();

protected:
    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
