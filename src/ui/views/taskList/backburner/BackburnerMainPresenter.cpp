/*
 * Supplies the bulk bar's move choices, which the screen asks for whenever its edit state turns to
 * push.
 */
#include "ui/views/taskList/backburner/BackburnerMainPresenter.h"

#include "ui/views/taskList/ActionOptions.h"

namespace tivora::ui::views {

std::vector<ActionOption> BackburnerMainPresenter::moveOptions() const
{
    return {ActionOptions::next(assets()), ActionOptions::today(assets()), ActionOptions::trash(assets())};
}

} // namespace tivora::ui::views
