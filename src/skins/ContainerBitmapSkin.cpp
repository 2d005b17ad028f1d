/*
 * Builds a container's look in createChildren and fits its background to the skin in
 * updateDisplayList. The background is made first and inserted at index 0, so the content group,
 * alone or inside a scroller, lies in front of it. Both kinds of background, the cut picture and
 * the drawn component, end up behind the same pointer, so resizing treats them alike.
 */
#include "skins/ContainerBitmapSkin.h"

#include "core/BaseComponent.h"
#include "core/BitmapSkin.h"
#include "core/ElementSizing.h"
#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/styles/ClassReference.h"
#include "styles/CSSDropShadowFilter.h"

namespace tivora::skins {

using platform::ui::DisplayObject;
using platform::ui::StyleValue;

ContainerBitmapSkin::ContainerBitmapSkin()
{
    setStates({"normal", "disabled"});
}

void ContainerBitmapSkin::createChildren()
{
    createBackground();
    // A missing style and the word "none" both leave the skin without filters; the shadow values
    // are read as an array only past both tests.
    if (StyleValue shadow = getStyle("dropShadow"); !shadow.isMissing() && shadow.text() != "none")
        setFilters({*styles::CSSDropShadowFilter(shadow.array()).filter()});

    auto content = std::make_unique<platform::ui::LayoutGroup>();
    content->setName("contentGroup");
    content->setPercentWidth(100);
    content->setPercentHeight(100);
    if (getStyle("useScroller").boolean()) {
        auto scroller = std::make_unique<platform::ui::Scroller>();
        scroller->setName("scroller");
        scroller->setMinViewportInset(SCROLLER_INSET);
        scroller->setPercentWidth(100);
        scroller->setPercentHeight(100);
        platform::ui::LayoutConstraints insidePaddings;
        // A padding that is not set counts as 0. The paddings are read in this branch only;
        // without a scroller the content group gets none of them here.
        insidePaddings.top = getStyle("paddingTop").number(0);
        insidePaddings.bottom = getStyle("paddingBottom").number(0);
        insidePaddings.right = getStyle("paddingRight").number(0);
        insidePaddings.left = getStyle("paddingLeft").number(0);
        scroller->setConstraints(insidePaddings);
        // The pointer is taken before the move: setViewport receives the ownership, and content is
        // empty afterwards.
        contentGroup_ = content.get();
        scroller->setViewport(std::move(content));
        scroller_ = addElement(std::move(scroller));
    } else {
        contentGroup_ = addElement(std::move(content));
    }
    setPart("contentGroup", contentGroup_);
    Skin::createChildren();
}

void ContainerBitmapSkin::createBackground()
{
    const platform::ui::ClassReference* backgroundClass = getStyle("background").classReference();
    if (!backgroundClass)
        return;
    std::unique_ptr<DisplayObject> made = backgroundClass->create();
    if (!made)
        return;
    // Only the bitmap data of a picture is used further: the Bitmap itself is destroyed when made
    // is assigned the new skin.
    if (auto* picture = dynamic_cast<platform::ui::Bitmap*>(made.get())) {
        made =
            std::make_unique<core::BitmapSkin>(picture->bitmapData(), core::TileBitmap::slicesOf(getStyle("slices")));
    } else {
        // A drawn background: a light component that reads this skin's styles makes it,
        // with a shadow of its own when one is asked for.
        auto drawn = std::make_unique<core::BaseComponent>();
        drawn->setStyleName(platform::ui::StyleName(static_cast<const platform::ui::IStyleClient*>(this)));
        made = std::move(drawn);
    }
    made->setName("background");
    background = addChildAt(std::move(made), 0);
}

void ContainerBitmapSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    // A width or height of 0 leaves the background at the size it had.
    if (background && width != 0 && height != 0)
        core::setElementSize(*background, width, height);
}

} // namespace tivora::skins
