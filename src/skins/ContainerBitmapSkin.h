#pragma once

#include <QPointer>

#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::skins {

// The app's look of a skinnable container: a scale-9 background and an optional drop
// shadow behind the content group (the part "contentGroup"), which with "useScroller"
// scrolls inside the four paddings.
//
// Styles read (from the container): "background" (a picture, cut by "slices"; any
// other class is drawn by a light component that reads these same styles),
// "dropShadow" (an array of shadow values, or "none"), "useScroller", and with it
// "paddingTop", "paddingBottom", "paddingLeft", "paddingRight".
// States: "normal", "disabled".
class ContainerBitmapSkin : public platform::ui::Skin
{
    TIVORA_STYLE_TYPE(ContainerBitmapSkin, Skin)

public:
    // The viewport inset of the scroller around the content.
    static constexpr double SCROLLER_INSET = 18;

    ContainerBitmapSkin();

    platform::ui::LayoutGroup* contentGroup() const { return contentGroup_; }
    // None without "useScroller".
    platform::ui::Scroller* scroller() const { return scroller_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

    QPointer<platform::ui::DisplayObject> background;

private:
    void createBackground();

    QPointer<platform::ui::LayoutGroup> contentGroup_;
    QPointer<platform::ui::Scroller> scroller_;
};

} // namespace tivora::skins
