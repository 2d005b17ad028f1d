#pragma once

#include "ui/views/taskEdit/EditScreen.h"

namespace tivora::ui::views {

// The custom time "time-edit-custom": Done confirms the presenter's pending custom
// minutes and steps back to the time options, Cancel steps back keeping nothing.
class TimeEditCustom final : public EditScreen
{
public:
    TimeEditCustom();

private:
    void done() override;
    void cancel() override;
};

} // namespace tivora::ui::views
