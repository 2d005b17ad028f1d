/*
 * Draws a button's background and centres its label. The background is an invisible fill over the
 * whole button, with a coloured patch on top when the button is selected or pressed and that style
 * is set. The label is measured after its styles are committed, then cut to the room between the
 * paddings.
 */
#include "platform/ui/components/ButtonBarItem.h"

#include <cmath>

namespace tivora::platform::ui {

void ButtonBarItem::drawBackground(double width, double height)
{
    Graphics& g = graphics();
    g.clear();
    // The whole button takes presses.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, width, height);
    g.endFill();
    StyleValue fill = selected() ? getStyle("selectedColor") : down() ? getStyle("pressedColor") : StyleValue();
    if (fill.isMissing())
        return;
    double inset = getStyle("selectionInset").number(2);
    // The patch's corners shrink with the inset to follow the outer ones: corner 6 and inset 2
    // give radius 4, passed on doubled as 8.
    double radius = std::max(0.0, getStyle("cornerRadius").number(0) - inset);
    g.beginFill(fill.color());
    g.drawRoundRect(inset, inset, width - 2 * inset, height - 2 * inset, 2 * radius);
    g.endFill();
}

void ButtonBarItem::layoutContents(double width, double height)
{
    StyleableTextField* display = labelDisplay();
    if (!display)
        return;
    // Comes before the colour and the measuring, so that the selected colour goes on top of the
    // label's styles and the size reflects them.
    display->commitStyles();
    if (StyleValue color = getStyle("selectedTextColor"); selected() && !color.isMissing())
        display->setTextColor(color.color());
    double room = std::max(0.0, width - padding("paddingLeft") - padding("paddingRight"));
    // At width 80 with paddings of 10, a text of 71 is cut to 60 and starts at 10. Rounding keeps
    // the label on whole pixels.
    double textWidth = std::min(room, display->getPreferredBoundsWidth());
    double textHeight = display->getPreferredBoundsHeight();
    display->setLayoutBoundsSize(textWidth, textHeight);
    display->setLayoutBoundsPosition(std::round((width - textWidth) / 2), std::round((height - textHeight) / 2));
}

} // namespace tivora::platform::ui
