/*
 * Configures the shared list screen for the Inbox section with quick add and the bulk bar; unlike
 * a narrow-row screen, it asks for MobileTaskInboxRenderer rows.
 */
#include "ui/views/taskList/inbox/InboxListMain.h"

#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/renderers/MobileTaskInboxRenderer.h"

namespace tivora::ui::views {

InboxListMain::InboxListMain(TaskRowFactories& rows)
    : TaskListScreenOf({.id = model::NavigationSection::INBOX,
                        .title = "Inbox",
                        .input = Input::QuickAdd,
                        .bar = Bar::Bulk,
                        .rows = rows.of<MobileTaskInboxRenderer>()})
{}

} // namespace tivora::ui::views
