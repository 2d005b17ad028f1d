/*
 * Turns the flags of a day cell into one state name and shows it. setHighlighted and setDue only
 * note that the look is stale, so a caller can change several flags and then call validateNow
 * once; pressing and hovering choose among their own variants of the state.
 */
#include "components/raw/CalendarDate.h"

#include <cmath>

#include "platform/ui/MouseEvent.h"

namespace tivora::components::raw {

// Deferred leaves init to this constructor, where virtual calls reach the overrides of this class.
CalendarDate::CalendarDate(platform::date::TimePoint today, std::optional<std::string> styleName, bool toggle)
    : Button(std::move(styleName), toggle, Deferred{}), today_(today)
{
    init();
}

CalendarDate::~CalendarDate() = default;

void CalendarDate::setHighlighted(bool highlighted)
{
    if (highlighted == highlighted_)
        return;
    highlighted_ = highlighted;
    needsValidation_ = true;
}

void CalendarDate::setDue(bool due)
{
    if (due == due_)
        return;
    due_ = due;
    needsValidation_ = true;
}

void CalendarDate::setLabel(const QString& label)
{
    Button::setLabel(label);
    // A new number can have another width, so it has to be centred again.
    invalidateDisplayList();
}

void CalendarDate::validateNow()
{
    if (!needsValidation_)
        return;
    validateButtonState();
    needsValidation_ = false;
}

void CalendarDate::showAsCurrentMonth(bool shown)
{
    setVisible(shown);
}

void CalendarDate::validateButtonState()
{
    if (!canDraw())
        return;
    std::string state;
    // The first match wins: a chosen cell that is also today shows "selected", not "highlighted".
    if (mouseCaptured())
        state = due_ ? "downDue" : selected() ? "downSelected" : "down";
    else
        state = selected() ? "selected" : due_ ? "due" : highlighted_ ? "highlighted" : "up";
    if (state != currentCSSState())
        previousState_ = state;
    showState(state);
}

void CalendarDate::handleMouseOverEvent(platform::ui::MouseEvent& event)
{
    // Events that come from a child of the cell are ignored.
    if (event.target != this)
        return;
    previousState_ = currentCSSState();
    showState(due_ ? "overDue" : selected() ? "overSelected" : "over");
}

void CalendarDate::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    if (!labelDisplay_ || label().isEmpty())
        return;
    // A cell 46 wide with a number 17 wide gives 14.5, rounded to 15.
    setElementPosition(*labelDisplay_, std::round((width - labelDisplay_->textWidth()) / 2),
                       std::round((height - labelDisplay_->textHeight()) / 2));
}

} // namespace tivora::components::raw
