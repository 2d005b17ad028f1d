/*
 * Creates the background picture from the "background" style and keeps it at the size of boxRect.
 * The box and the picture may arrive in either order: a new box, a layout pass and the creation of
 * the picture all end in fitPicture, which does nothing until both are there.
 */
#include "widgets/callout/TooltipBitmapSkin.h"

#include "core/ElementSizing.h"
#include "core/TileBitmap.h"
#include "platform/events/PropertyChangeEvent.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/styles/ClassReference.h"

namespace tivora::widgets {

TooltipBitmapSkin::TooltipBitmapSkin()
{
    setMouseEnabled(false);
}

void TooltipBitmapSkin::createChildren()
{
    const platform::ui::ClassReference* backgroundClass = getStyle("background").classReference();
    if (!backgroundClass)
        return;
    std::unique_ptr<platform::ui::DisplayObject> made = backgroundClass->create();
    if (!made)
        return;
    if (auto* picture = dynamic_cast<platform::ui::Bitmap*>(made.get()))
        made =
            std::make_unique<core::TileBitmap>(picture->bitmapData(), core::TileBitmap::slicesOf(getStyle("slices")));
    made->setName("background");
    picture_ = addChild(std::move(made));
    fitPicture();
}

void TooltipBitmapSkin::updateDisplayList(double width, double height)
{
    StyleClient::updateDisplayList(width, height);
    fitPicture();
}

void TooltipBitmapSkin::tooltipPropertyChanged(const char* property)
{
    if (hasEventListener(platform::events::PropertyChangeEvent::PROPERTY_CHANGE)) {
        platform::events::PropertyChangeEvent changed(property, {}, {});
        dispatchEvent(changed);
    }
    // The string_view compares characters; comparing the bare pointers would depend on where the
    // literals are stored.
    if (std::string_view(property) == "boxRect")
        fitPicture();
}

void TooltipBitmapSkin::fitPicture()
{
    // With an empty box the picture keeps its last size.
    if (!picture_ || boxRect().width() <= 0 || boxRect().height() <= 0)
        return;
    picture_->setPos(0, 0);
    core::setElementSize(*picture_, boxRect().width(), boxRect().height());
}

} // namespace tivora::widgets
