/*
 * Offers the four time codes as toggles, with the order of the codes fixing their indexes: Custom
 * comes fourth, so CUSTOM_INDEX must stay 3.
 */
#include "ui/views/taskEdit/TimeEditOptions.h"

#include "model/constants/NavigationSection.h"
#include "model/constants/Time.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

TimeEditOptions::TimeEditOptions()
    : TaskToggleEdit(
          model::NavigationSection::TIME_EDIT_OPTIONS, "Time", TaskEditPresenter::TIME_CHANGED,
          {&TaskEditPresenter::selectedTimeIndex, &TaskEditPresenter::saveTime, &TaskEditPresenter::revertTime},
          std::make_unique<components::ToggleGroup>(),
          labelled({model::Time::QUICK, model::Time::MEDIUM, model::Time::LONG, model::Time::CUSTOM},
                   &model::Time::getLabel))
{}

void TimeEditOptions::tapped(int before)
{
    int now = toggleBar()->selectedIndex();
    // A tap on Custom while it is selected clears it, leaving none now and 3 before; that still
    // counts as a tap on Custom.
    bool onCustom = now == CUSTOM_INDEX || (now == components::ToggleGroup::NONE_SELECTED && before == CUSTOM_INDEX);
    if (!onCustom)
        return;
    model()->goTo(model::NavigationSection::TIME_EDIT_CUSTOM);
    toggleBar()->setSelectedIndex(CUSTOM_INDEX);
}

} // namespace tivora::ui::views
