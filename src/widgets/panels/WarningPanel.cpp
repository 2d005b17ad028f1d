/*
 * Builds the panel's children in one go, keeps the two check boxes opposite to each other, and
 * stacks everything from the top down at each layout. A box's change event runs through
 * boxChanged(), which settles the pair and then mergeOption; a click on the button goes out as the
 * panel's own event. Layout does nothing until createChildren() has run.
 */
#include "widgets/panels/WarningPanel.h"

#include <cmath>

#include "core/ElementSizing.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/styles/ClassReference.h"

namespace tivora::widgets {

WarningPanel::WarningPanel() = default;

WarningPanel::~WarningPanel() = default;

void WarningPanel::createChildren()
{
    // The picture is optional: with no class in the style, or nothing made from it, background_
    // stays null and the layout passes over it.
    if (const platform::ui::ClassReference* picture = getStyle("background").classReference())
        if (std::unique_ptr<platform::ui::DisplayObject> made = picture->create()) {
            made->setName("background");
            background_ = addChild(std::move(made));
        }

    auto heading = std::make_unique<components::Text>();
    heading->setName("heading");
    heading->setStyleName(getStyle("titleStyle").text().toStdString());
    heading->setText(titleText);
    heading_ = addChild(std::move(heading));

    explanation_ = addText(contentText, false);
    // The boxes start as merge on and fresh off, in step with mergeOption's initial true.
    mergeBox_ = addBox(true);
    mergeLabel_ = addText(mergeText, true);
    freshBox_ = addBox(false);
    freshLabel_ = addText(freshText, true);

    auto button = std::make_unique<components::Button>();
    button->setName("confirm");
    button->setStyleName(getStyle("buttonStyle").text().toStdString());
    button->setLabel(labelButton);
    button_ = addChild(std::move(button));

    // The buttons keep `listen` for their own handlers: listen as a plain dispatcher.
    platform::events::EventDispatcher& merge = *mergeBox_;
    platform::events::EventDispatcher& fresh = *freshBox_;
    platform::events::EventDispatcher& confirm = *button_;
    mergeChanges_ =
        merge.listen(components::CheckBox::CHANGE, [this](platform::events::Event&) { boxChanged(*mergeBox_); });
    freshChanges_ =
        fresh.listen(components::CheckBox::CHANGE, [this](platform::events::Event&) { boxChanged(*freshBox_); });
    // Listeners get a new plain event, not the mouse click. mergeOption is already current by
    // then, since boxChanged() sets it at each change of a box.
    confirms_ = confirm.listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) {
        platform::events::Event confirmed(CHANGE);
        dispatchEvent(confirmed);
    });
}

components::Text* WarningPanel::addText(const QString& text, bool html)
{
    auto made = std::make_unique<components::Text>();
    // The style name is the panel itself, not a string as for the heading, so the text looks its
    // styles up there.
    made->setStyleName(platform::ui::StyleName(static_cast<const platform::ui::IStyleClient*>(this)));
    if (html)
        made->setHtmlText(text);
    else
        made->setText(text);
    return addChild(std::move(made));
}

components::CheckBox* WarningPanel::addBox(bool selected)
{
    auto box = std::make_unique<components::CheckBox>();
    box->setStyleName(getStyle("checkboxStyle").text().toStdString());
    box->setSelected(selected);
    return addChild(std::move(box));
}

// Turning a box off by tapping it turns the other on, so one of the two stays selected. Should
// setSelected() announce a change in its turn, the second pass would only set the value already
// there.
void WarningPanel::boxChanged(components::CheckBox& changed)
{
    // The pair acts as radio buttons: the other box takes the opposite choice.
    if (&changed == freshBox_.data())
        mergeBox_->setSelected(!freshBox_->selected());
    else
        freshBox_->setSelected(!mergeBox_->selected());
    mergeOption = mergeBox_->selected();
}

double WarningPanel::layoutRow(components::CheckBox& box, components::Text& label, double top, double innerWidth)
{
    double boxWidth = box.getPreferredBoundsWidth();
    double boxHeight = box.getPreferredBoundsHeight();
    box.setPos(BOX_LEFT, top);
    box.setLayoutBoundsSize(boxWidth, boxHeight);
    // With a box 20 wide and 20 high and an inner width of 280, the label starts at 30 and is 260
    // wide. Its height is left open with NAN and read back after the width is set; a label 45 high
    // in a row at 100 gives 145.
    label.setPos(BOX_LEFT + boxWidth, top);
    label.setLayoutBoundsSize(innerWidth - boxWidth, NAN);
    return top + std::max(boxHeight, label.getLayoutBoundsHeight());
}

void WarningPanel::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    // The children are made together, so the heading stands for them all here.
    if (!heading_)
        return;
    double left = getStyle("paddingLeft").number(0);
    double right = getStyle("paddingRight").number(0);
    double gap = getStyle("gap").number(0);
    double innerWidth = width - left - right;

    double top = getStyle("paddingTop").number(0);
    heading_->setPos(left, top);
    heading_->setLayoutBoundsSize(innerWidth, NAN);
    top += heading_->getLayoutBoundsHeight() + gap;

    explanation_->setPos(left, top);
    explanation_->setLayoutBoundsSize(innerWidth, NAN);
    top += explanation_->getLayoutBoundsHeight() + gap;

    top = layoutRow(*mergeBox_, *mergeLabel_, top, innerWidth) + gap;
    top = layoutRow(*freshBox_, *freshLabel_, top, innerWidth) + gap;

    double buttonWidth = button_->getPreferredBoundsWidth();
    double buttonHeight = button_->getPreferredBoundsHeight();
    button_->setPos(width - right - buttonWidth, top);
    button_->setLayoutBoundsSize(buttonWidth, buttonHeight);

    // The background comes last because its height follows from the content, not from `height`: a
    // button 40 high at 200 with a bottom padding of 10 gives 250.
    if (background_) {
        background_->setPos(0, 0);
        core::setElementSize(*background_, width, top + buttonHeight + getStyle("paddingBottom").number(0));
    }
}

} // namespace tivora::widgets
