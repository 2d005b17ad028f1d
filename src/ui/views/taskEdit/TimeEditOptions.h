#pragma once

#include "ui/views/taskEdit/TaskToggleEdit.h"

namespace tivora::ui::views {

// The time options "time-edit-options": Quick, Medium, Long and Custom. A tap on Custom
// opens the custom time and keeps Custom selected, also when the tap had cleared it;
// Done with Custom saves the custom minutes last confirmed there.
class TimeEditOptions final : public TaskToggleEdit
{
public:
    static constexpr int CUSTOM_INDEX = 3;

    TimeEditOptions();

private:
    void tapped(int before) override;
};

} // namespace tivora::ui::views
