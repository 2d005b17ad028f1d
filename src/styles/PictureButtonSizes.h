#pragma once

#include <vector>

namespace tivora::styles {

// What the constructor of a picture button's style object sets at one density, in the
// order it sets them.
struct PictureButtonSizes
{
    int minWidth;
    int minHeight;
    int fontSize;
    int paddingLeft;
    int paddingRight;
    int paddingTop;
    std::vector<int> slices;
    // The hit area's height and its offset above the button; 0, 0 where there is none.
    int extendedHeight;
    int extendedY;
};

} // namespace tivora::styles
