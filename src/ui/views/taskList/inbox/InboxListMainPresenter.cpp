/*
 * Supplies the Inbox's four move choices, in a fixed order, built anew from the presenter's assets
 * on each call.
 */
#include "ui/views/taskList/inbox/InboxListMainPresenter.h"

#include "ui/views/taskList/ActionOptions.h"

namespace tivora::ui::views {

std::vector<ActionOption> InboxListMainPresenter::moveOptions() const
{
    return {ActionOptions::next(assets()), ActionOptions::today(assets()), ActionOptions::backburner(assets()),
            ActionOptions::trash(assets())};
}

} // namespace tivora::ui::views
