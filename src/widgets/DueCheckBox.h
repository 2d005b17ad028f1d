#pragma once

#include "components/IconButton.h"

namespace tivora::widgets {

// The done box of a task row: a toggle whose `selected` is the done mark, with a
// "due" look for an overdue task. Pressed, a due box keeps its "due" look; done, it
// shows "selected" whether due or not. A finger lifted beside it after a press on it
// only ends the pressed look. It has no disabled look.
class DueCheckBox : public components::IconButton
{
    TIVORA_STYLE_TYPE(DueCheckBox, components::IconButton)

public:
    static constexpr const char* DUE = "due";

    DueCheckBox();
    ~DueCheckBox() override;

    bool due() const { return due_; }
    // A change chooses the look again.
    void setDue(bool due);

protected:
    void validateButtonState() override;

private:
    bool due_ = false;
};

} // namespace tivora::widgets
