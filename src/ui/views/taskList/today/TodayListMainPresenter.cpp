/*
 * Builds the Today move choices anew on each call, in the order next, back burner, trash.
 */
#include "ui/views/taskList/today/TodayListMainPresenter.h"

#include "ui/views/taskList/ActionOptions.h"

namespace tivora::ui::views {

std::vector<ActionOption> TodayListMainPresenter::moveOptions() const
{
    return {ActionOptions::next(assets()), ActionOptions::backburner(assets()), ActionOptions::trash(assets())};
}

} // namespace tivora::ui::views
