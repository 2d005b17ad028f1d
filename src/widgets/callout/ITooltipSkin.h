#pragma once

#include <QRectF>

namespace tivora::widgets {

// What a callout tells its background skin on every layout: where the box is, and on
// which side a drawn tip points at the owner. The skin stores the five values and
// hears of each one that takes a new value.
class ITooltipSkin
{
public:
    // The box side that carries a drawn tip.
    static constexpr int NO_TIP = -1;
    static constexpr int TOP = 0;
    static constexpr int RIGHT = 1;
    static constexpr int BOTTOM = 2;
    static constexpr int LEFT = 3;

    virtual ~ITooltipSkin() = default;

    // The box, in the callout's coordinates.
    const QRectF& boxRect() const { return boxRect_; }
    void setBoxRect(const QRectF& box);
    // 0 top, 1 right, 2 bottom, 3 left; -1 for no drawn tip.
    int tipPosition() const { return tipPosition_; }
    void setTipPosition(int position);
    // Along the tip's side (x for the top and bottom sides, y for the others), where
    // the apex points.
    double tipLocation() const { return tipLocation_; }
    void setTipLocation(double location);
    // The width of the tip's base.
    double tipAdjustedWidth() const { return tipAdjustedWidth_; }
    void setTipAdjustedWidth(double width);
    // The height of the tip, away from the box.
    double tipAdjustedHeight() const { return tipAdjustedHeight_; }
    void setTipAdjustedHeight(double height);

protected:
    ITooltipSkin() = default;
    ITooltipSkin(const ITooltipSkin&) = default;
    ITooltipSkin& operator=(const ITooltipSkin&) = default;

    // `property` ("boxRect", "tipPosition" ...) took a new value.
    virtual void tooltipPropertyChanged(const char* property) = 0;

private:
    QRectF boxRect_;
    int tipPosition_ = NO_TIP;
    double tipLocation_ = 0;
    double tipAdjustedWidth_ = 0;
    double tipAdjustedHeight_ = 0;
};

} // namespace tivora::widgets
