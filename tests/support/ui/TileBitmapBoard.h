#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tivora::testing::ui {

class StageHarness;

// The fixture "tilebitmaps": the cuts of the scale-9 bitmap painted from the 5 x 5
// test picture, each canvas enlarged (10 stage pixels a canvas pixel at 160 DPI, more
// at higher densities) over a checkerboard that shows its transparent pixels, with
// its cut written below it. The picture itself comes first.
struct TileBitmapBoard
{
    struct Cut
    {
        QString label;
        std::optional<std::vector<int>> slices;
        int width;
        int height;
    };

    static const std::vector<Cut>& cuts();
    static void build(StageHarness& harness);
};

} // namespace tivora::testing::ui
