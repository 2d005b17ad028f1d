/*
 * Puts a scroller around a group of rows and draws the list's box. The border's thickness counts
 * as 0 while no "borderColor" is set, and both the scroller's inset and the drawn line come from
 * it, so that the rows stay clear of the line.
 */
#include "platform/ui/skins/ListDefaultSkin.h"

namespace tivora::platform::ui {

ListDefaultSkin::ListDefaultSkin()
{
    setStates({"normal", "disabled"});
}

double ListDefaultSkin::borderThickness() const
{
    return getStyle("borderColor").isMissing() ? 0 : getStyle("borderThickness").number(1);
}

void ListDefaultSkin::createChildren()
{
    Skin::createChildren();
    double inset = borderThickness();
    auto scroller = std::make_unique<Scroller>();
    scroller->setName("scroller");
    LayoutConstraints insideTheLine;
    insideTheLine.left = insideTheLine.right = insideTheLine.top = insideTheLine.bottom = inset;
    scroller->setConstraints(insideTheLine);
    auto rows = std::make_unique<DataGroup>();
    rows->setName("dataGroup");
    // Taken before the move below, which leaves `rows` empty.
    dataGroup_ = rows.get();
    scroller->setViewport(std::move(rows));
    scroller_ = addElement(std::move(scroller));
    setPart("scroller", scroller_);
    setPart("dataGroup", dataGroup_);
}

void ListDefaultSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    Graphics& g = graphics();
    g.clear();
    StyleValue fill = getStyle("backgroundColor");
    g.beginFill(fill.isMissing() ? 0xFFFFFF : fill.color(), fill.isMissing() ? 0 : 1);
    g.drawRect(0, 0, width, height);
    g.endFill();
    double thickness = borderThickness();
    if (thickness <= 0)
        return;
    // The line inside the box's edge, on all four sides.
    g.beginFill(getStyle("borderColor").color());
    g.drawRect(0, 0, width, height);
    // With a width of 100 and a thickness of 2 this rectangle starts at 2 and is 96 wide, which
    // leaves 2 on either side for the line.
    g.drawRect(thickness, thickness, width - 2 * thickness, height - 2 * thickness);
    g.endFill();
}

} // namespace tivora::platform::ui
