/*
 * Builds the button bar's row and paints the box behind it. The row is a DataGroup filling the
 * skin, made once and registered as the "dataGroup" part; the box is drawn again from the styles
 * in each display pass.
 */
#include "platform/ui/skins/ButtonBarDefaultSkin.h"

#include "platform/ui/layouts/ButtonBarLayout.h"

namespace tivora::platform::ui {

ButtonBarDefaultSkin::ButtonBarDefaultSkin()
{
    setStates({"normal", "disabled"});
}

void ButtonBarDefaultSkin::createChildren()
{
    Skin::createChildren();
    auto buttons = std::make_unique<DataGroup>();
    buttons->setName("dataGroup");
    buttons->setPercentWidth(100);
    buttons->setPercentHeight(100);
    auto row = std::make_unique<ButtonBarLayout>();
    // The gap style is read here, when the children are made, and not in the display pass.
    row->setGap(getStyle("gap").number(0));
    buttons->setLayout(std::move(row));
    dataGroup_ = addElement(std::move(buttons));
    setPart("dataGroup", dataGroup_);
}

void ButtonBarDefaultSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    setAlpha(currentState() == "disabled" ? 0.5 : 1);
    Graphics& g = graphics();
    // Clearing comes before the early return, so a box drawn earlier goes away once both colours
    // are missing.
    g.clear();
    StyleValue fill = getStyle("barColor");
    StyleValue line = getStyle("borderColor");
    double radius = getStyle("cornerRadius").number(0);
    if (fill.isMissing() && line.isMissing())
        return;
    if (!fill.isMissing())
        g.beginFill(fill.color());
    if (!line.isMissing())
        g.lineStyle(1, line.color());
    // The half pixel inset keeps the line of 1 inside the bounds: at width 100 it is centred on
    // 0.5 and 99.5.
    g.drawRoundRect(0.5, 0.5, width - 1, height - 1, 2 * radius);
    if (!fill.isMissing())
        g.endFill();
}

} // namespace tivora::platform::ui
