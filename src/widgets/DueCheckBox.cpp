/*
 * Chooses a toggle's look from three facts: pressed, selected and due.
 */
#include "widgets/DueCheckBox.h"

namespace tivora::widgets {

DueCheckBox::DueCheckBox() : IconButton(true)
{
    listenMouseUpOutside = false;
}

DueCheckBox::~DueCheckBox() = default;

void DueCheckBox::setDue(bool due)
{
    if (due == due_)
        return;
    due_ = due;
    if (canDraw())
        validateButtonState();
}

// Due outranks selected while pressed, and selected outranks due otherwise: a box that is both
// shows "due" under the finger and "selected" at rest.
void DueCheckBox::validateButtonState()
{
    std::string state;
    if (mouseCaptured())
        state = due_ ? DUE : selected() ? "downSelected" : "down";
    else
        state = selected() ? "selected" : due_ ? DUE : "up";
    previousState_ = state;
    showState(state);
}

} // namespace tivora::widgets
