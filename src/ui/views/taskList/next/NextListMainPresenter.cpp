/*
 * Supplies three move choices, built anew on each call; Next itself is left out as the tasks'
 * present place.
 */
#include "ui/views/taskList/next/NextListMainPresenter.h"

#include "ui/views/taskList/ActionOptions.h"

namespace tivora::ui::views {

std::vector<ActionOption> NextListMainPresenter::moveOptions() const
{
    return {ActionOptions::today(assets()), ActionOptions::backburner(assets()), ActionOptions::trash(assets())};
}

} // namespace tivora::ui::views
