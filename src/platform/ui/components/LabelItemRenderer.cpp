/*
 * Shows one list item as a text line over a drawn background and follows a press on it. The
 * setters store their value and mark a later pass as due, so several changes before that pass cost
 * one redraw. Measuring and layout read the same paddings and text height, and must stay in step
 * for the text to fit. A press holds three stage subscriptions that live only until the release or
 * a scroller's drag.
 */
#include "platform/ui/components/LabelItemRenderer.h"

#include <cmath>

#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/TouchInteractionEvent.h"

namespace tivora::platform::ui {

LabelItemRenderer::LabelItemRenderer()
{
    addEventListener(MouseEvent::MOUSE_DOWN, [this](events::Event&) { pressed(); });
    // A scroller took the press for a drag: the row is no longer being tapped.
    addEventListener(TouchInteractionEvent::TOUCH_INTERACTION_START, [this](events::Event&) {
        // The event may also arrive when the row is not pressed; then there is nothing to undo or
        // redraw.
        if (down_)
            released();
    });
}

LabelItemRenderer::~LabelItemRenderer() = default;

void LabelItemRenderer::setData(const std::any& data)
{
    // Stored without comparing, unlike the other setters, because std::any has no equality.
    data_ = data;
    invalidateProperties();
}

void LabelItemRenderer::setItemIndex(int index)
{
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    invalidateDisplayList();
}

void LabelItemRenderer::setLabel(const QString& label)
{
    if (label == label_)
        return;
    label_ = label;
    // Before createChildren() has run there is no field yet; the stored label is handed to it
    // there.
    if (labelDisplay_)
        labelDisplay_->setText(label);
    invalidateSize();
    invalidateDisplayList();
}

void LabelItemRenderer::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    invalidateDisplayList();
}

void LabelItemRenderer::setShowsCaret(bool showsCaret)
{
    if (showsCaret == showsCaret_)
        return;
    showsCaret_ = showsCaret;
    invalidateDisplayList();
}

void LabelItemRenderer::createChildren()
{
    UIComponent::createChildren();
    auto display = std::make_unique<StyleableTextField>();
    display->setName("labelDisplay");
    // Makes the row itself the source of the field's styles, so text styles set on the row reach
    // the text.
    display->setStyleName(this);
    display->setText(label_);
    labelDisplay_ = addChild(std::move(display));
}

void LabelItemRenderer::measure()
{
    UIComponent::measure();
    double textWidth = labelDisplay_ ? labelDisplay_->getPreferredBoundsWidth() : 0;
    double textHeight = labelDisplay_ ? labelDisplay_->getPreferredBoundsHeight() : 0;
    setMeasuredWidth(std::ceil(padding("paddingLeft") + textWidth + padding("paddingRight")));
    // The minimum height is a floor, not an addition: with minHeight 40, paddings of 8 and text
    // 17.2 high, 33.2 loses to 40. With minHeight 20 the result is 33.2, rounded up to 34.
    setMeasuredHeight(std::ceil(
        std::max(getStyle("minHeight").number(0), padding("paddingTop") + textHeight + padding("paddingBottom"))));
    setMeasuredMinWidth(padding("paddingLeft") + padding("paddingRight"));
    setMeasuredMinHeight(measuredHeight());
}

void LabelItemRenderer::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    drawBackground(width, height);
    layoutContents(width, height);
}

void LabelItemRenderer::drawBackground(double width, double height)
{
    Graphics& g = graphics();
    g.clear();
    // Selection wins over the press, so a selected row looks the same while it is held down.
    StyleValue fill = selected_ ? getStyle("selectedColor")
                      : down_   ? getStyle("pressedColor")
                                : getStyle("backgroundColor");
    // Drawn also where there is no colour: the row takes presses over its whole box.
    g.beginFill(fill.isMissing() ? 0x000000 : fill.color(), fill.isMissing() ? 0 : 1);
    g.drawRect(0, 0, width, height);
    g.endFill();
    StyleValue separator = getStyle("separatorColor");
    double thickness = getStyle("separatorThickness").number(1);
    if (!separator.isMissing() && thickness > 0) {
        g.beginFill(separator.color());
        // Lies inside the row, along its bottom edge: at height 40 and thickness 1 it covers 39 to
        // 40.
        g.drawRect(0, height - thickness, width, thickness);
        g.endFill();
    }
}

void LabelItemRenderer::layoutContents(double width, double height)
{
    if (!labelDisplay_)
        return;
    // The field's styles are committed first, so that the selected colour goes on top of them and
    // the height below is read with them in place.
    labelDisplay_->commitStyles();
    if (StyleValue color = getStyle("selectedTextColor"); selected_ && !color.isMissing())
        labelDisplay_->setTextColor(color.color());
    double room = std::max(0.0, width - padding("paddingLeft") - padding("paddingRight"));
    double textHeight = labelDisplay_->getPreferredBoundsHeight();
    labelDisplay_->setLayoutBoundsSize(room, textHeight);
    // Centred on a whole pixel: height 40 and text 17 give 11.5, rounded to 12. Text taller than
    // the row gets a negative position and sticks out evenly.
    labelDisplay_->setLayoutBoundsPosition(padding("paddingLeft"), std::round((height - textHeight) / 2));
}

void LabelItemRenderer::pressed()
{
    // Without a stage there is nowhere to hear the release, and the row would stay pressed.
    if (!stage())
        return;
    down_ = true;
    invalidateDisplayList();
    // The release may come anywhere: below the stage, on it, or outside it.
    releases_ = stage()->listenCapture(MouseEvent::MOUSE_UP, [this](events::Event&) { released(); });
    releasesOnStage_ = stage()->listen(MouseEvent::MOUSE_UP, [this](events::Event&) { released(); });
    releasesOutside_ = stage()->listen(MouseEvent::RELEASE_OUTSIDE, [this](events::Event&) { released(); });
}

void LabelItemRenderer::released()
{
    // All three go together, whichever of them heard the release, so nothing is left listening
    // until the next press.
    releases_.reset();
    releasesOnStage_.reset();
    releasesOutside_.reset();
    down_ = false;
    invalidateDisplayList();
}

} // namespace tivora::platform::ui
