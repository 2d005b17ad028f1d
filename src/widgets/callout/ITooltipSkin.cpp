/*
 * Keeps the values a callout hands its skin and reports a change by name. Each setter stores
 * before it reports, so tooltipPropertyChanged can read the new value back, and a layout that
 * repeats the same values stops at the comparison and causes no redraw work.
 */
#include "widgets/callout/ITooltipSkin.h"

namespace tivora::widgets {

void ITooltipSkin::setBoxRect(const QRectF& box)
{
    if (box == boxRect_)
        return;
    boxRect_ = box;
    tooltipPropertyChanged("boxRect");
}

void ITooltipSkin::setTipPosition(int position)
{
    if (position == tipPosition_)
        return;
    tipPosition_ = position;
    tooltipPropertyChanged("tipPosition");
}

void ITooltipSkin::setTipLocation(double location)
{
    if (location == tipLocation_)
        return;
    tipLocation_ = location;
    tooltipPropertyChanged("tipLocation");
}

void ITooltipSkin::setTipAdjustedWidth(double width)
{
    if (width == tipAdjustedWidth_)
        return;
    tipAdjustedWidth_ = width;
    tooltipPropertyChanged("tipAdjustedWidth");
}

void ITooltipSkin::setTipAdjustedHeight(double height)
{
    if (height == tipAdjustedHeight_)
        return;
    tipAdjustedHeight_ = height;
    tooltipPropertyChanged("tipAdjustedHeight");
}

} // namespace tivora::widgets
