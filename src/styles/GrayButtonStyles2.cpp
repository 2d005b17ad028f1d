#include "styles/GrayButtonStyles2.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
// The square button's pictures exist only at 320; at 160 and 240 it is the gray button
// of its density, which fits the edit bar there.
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::grayButton_background_160,
                                              &StyleAssets::grayButton_background_240,
                                              &StyleAssets::grayButton2_background_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::grayButton_backgroundDown_160,
                                                &StyleAssets::blackButton_backgroundDown_240,
                                                &StyleAssets::blackButton2_backgroundDown_320};
} // namespace

GrayButtonStyles2::GrayButtonStyles2()
{
    color = 0xFFFFFF;
    verticalAlign = "top";
    horizontalAlign = "left";
    drawExtendedtArea = true;
    setSizes(byDensity(squareButtonSizes()));
    background = byDensity(UP);
}

void GrayButtonStyles2::updateCSSState()
{
    showPressed(UP, DOWN);
}

} // namespace tivora::styles
