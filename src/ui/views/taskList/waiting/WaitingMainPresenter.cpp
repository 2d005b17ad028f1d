/*
 * Offers trash as the single move choice, built anew on each call.
 */
#include "ui/views/taskList/waiting/WaitingMainPresenter.h"

#include "ui/views/taskList/ActionOptions.h"

namespace tivora::ui::views {

std::vector<ActionOption> WaitingMainPresenter::moveOptions() const
{
    return {ActionOptions::trash(assets())};
}

} // namespace tivora::ui::views
