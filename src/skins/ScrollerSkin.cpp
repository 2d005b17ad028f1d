/*
 * Paints a black rectangle over the scroller's full size when a capture begins and clears it when
 * the capture ends.
 */
#include "skins/ScrollerSkin.h"

namespace tivora::skins {

void ScrollerSkin::beginCapture()
{
    ScrollerDefaultSkin::beginCapture();
    platform::ui::Graphics& g = graphics();
    g.clear();
    g.beginFill(0x000000);
    g.drawRect(0, 0, width(), height());
    g.endFill();
}

void ScrollerSkin::endCapture()
{
    ScrollerDefaultSkin::endCapture();
    graphics().clear();
}

} // namespace tivora::skins
