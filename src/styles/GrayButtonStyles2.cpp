#include "styles/GrayButtonStyles2.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

GrayButtonStyles2::GrayButtonStyles2()
{
    color = 0xFFFFFF;
    verticalAlign = "top";
    horizontalAlign = "left";
    drawExtendedtArea = true;
    setSizes({86, 86, 32, 24, 28, 18, {13, -1, 14, -1}, 100, -14});
    background = &StyleAssets::grayButton2_background_320;
}

void GrayButtonStyles2::updateCSSState()
{
    background = currentCSSState() == "down" ? &StyleAssets::blackButton2_backgroundDown_320
                                             : &StyleAssets::grayButton2_background_320;
}

} // namespace tivora::styles
