#pragma once

#include <QPointer>

#include "core/StyleClient.h"
#include "widgets/callout/ITooltipSkin.h"

namespace tivora::widgets {

// The picture background of a callout: one box picture, cut scale-9 by "slices"
// when it is a bitmap ("background"), sized to `boxRect` at the skin's origin
// whatever size the callout gives the skin. It draws no tip: a callout that wears it
// shows tip pictures instead. It reads its styles through the callout.
//
// Announces "propertyChange" for each protocol value that takes a new one.
class TooltipBitmapSkin : public core::StyleClient, public ITooltipSkin
{
    TIVORA_STYLE_TYPE(TooltipBitmapSkin, core::StyleClient)

public:
    TooltipBitmapSkin();

    platform::ui::DisplayObject* boxPicture() const { return picture_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void tooltipPropertyChanged(const char* property) override;

private:
    void fitPicture();

    QPointer<platform::ui::DisplayObject> picture_;
};

} // namespace tivora::widgets
