/*
 * Builds a picker's list from a background at index 0 and a scroller whose viewport is a data
 * group of label rows. createChildren makes each piece only while its pointer is empty;
 * updateDisplayList then stretches the background and fits the scroller between the top and bottom
 * paddings.
 */
#include "skins/PickerListSkin.h"

#include "platform/ui/components/LabelItemRenderer.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "platform/ui/styles/ClassReference.h"

namespace tivora::skins {

using namespace platform::ui;

void PickerListSkin::createChildren()
{
    Skin::createChildren();
    if (!bitmap_)
        if (const ClassReference* backgroundClass = getStyle("background").classReference())
            if (std::unique_ptr<DisplayObject> made = backgroundClass->create()) {
                made->setName("background");
                bitmap_ = addChildAt(std::move(made), 0);
            }
    std::unique_ptr<DataGroup> rows;
    if (!dataGroup_) {
        rows = std::make_unique<DataGroup>();
        rows->setName("dataGroup");
        auto column = std::make_unique<VerticalLayout>();
        column->setHorizontalAlign(HorizontalAlign::Justify);
        column->setGap(0);
        rows->setLayout(std::move(column));
        rows->setItemRenderer([] { return std::make_unique<LabelItemRenderer>(); });
        // Noted while rows still owns the group; the ownership passes to the scroller further
        // down.
        dataGroup_ = rows.get();
    }
    if (!scroller_) {
        auto scroller = std::make_unique<Scroller>();
        scroller->setName("scroller");
        scroller->setMinViewportInset(1);
        scroller_ = addElement(std::move(scroller));
    }
    // rows is empty unless the group was made in this call, and a viewport the scroller already
    // has is kept.
    if (rows && !scroller_->viewport())
        scroller_->setViewport(std::move(rows));
    setPart("scroller", scroller_);
    setPart("dataGroup", dataGroup_);
}

void PickerListSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    if (bitmap_) {
        bitmap_->setWidth(width);
        bitmap_->setHeight(height);
    }
    if (!scroller_)
        return;
    // From the first layout on the inset is 0 and no longer the 1 given at creation.
    scroller_->setMinViewportInset(0);
    double top = getStyle("scrollerPaddingTop").number(0);
    double bottom = getStyle("scrollerPaddingBottom").number(0);
    // A height of 400 with paddings of 10 and 20 gives the scroller 370, starting at y 10;
    // paddings beyond the height give 0, not a negative size.
    scroller_->setLayoutBoundsSize(width, std::max(0.0, height - top - bottom));
    scroller_->setLayoutBoundsPosition(0, top);
}

} // namespace tivora::skins
