#include "ui/views/taskEdit/time/TimeEditCustom.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

TimeEditCustom::TimeEditCustom() : EditScreen(model::NavigationSection::TIME_EDIT_CUSTOM, "Custom Time") {}

void TimeEditCustom::done()
{
    model()->saveCustomTime(model()->pendingCustomTime());
}

void TimeEditCustom::cancel()
{
    model()->goBack();
}

} // namespace tivora::ui::views
