/*
 * Packs list actions into events and dispatches them on the dispatcher passed in, keeping no state
 * between calls. Viewing, quick add and bulk edits check their input first and return silently
 * when there is nothing to act on, so callers need no checks of their own; going back and printing
 * are sent unconditionally.
 */
#include "ui/views/taskList/ListRequests.h"

#include <utility>

#include "events/BulkEditEvent.h"
#include "events/NavigationEvent.h"
#include "events/PrintEvent.h"
#include "events/TaskEvent.h"
#include "platform/text/Trimmed.h"

namespace tivora::ui::views {

void ListRequests::view(platform::events::EventDispatcher& app, const TaskPtr& task)
{
    if (!task)
        return;
    events::TaskEvent request(events::TaskEvent::VIEW, task);
    app.dispatchEvent(request);
}

void ListRequests::quickAdd(platform::events::EventDispatcher& app, const model::TaskList* list,
                            const std::string& typed)
{
    auto title = platform::text::trimmed(typed);
    if (title.empty() || !list)
        return;
    // The list only creates the task and is const here; the task travels in the event and is not
    // inserted by this function. Typing "  Call  " gives the title "Call".
    auto task = list->createTask();
    task->setTitle(std::move(title));
    events::TaskEvent request(events::TaskEvent::ADD, std::move(task));
    app.dispatchEvent(request);
}

void ListRequests::bulk(platform::events::EventDispatcher& app, const char* type, std::vector<TaskPtr> tasks,
                        std::shared_ptr<Section> moveTo)
{
    // Lets callers pass on an empty selection or an ordering that changed nothing.
    if (tasks.empty())
        return;
    events::BulkEditEvent request(type);
    request.items = std::move(tasks);
    request.moveTo = std::move(moveTo);
    app.dispatchEvent(request);
}

void ListRequests::goBack(platform::events::EventDispatcher& app)
{
    events::NavigationEvent request(events::NavigationEvent::GO_BACK);
    app.dispatchEvent(request);
}

void ListRequests::print(platform::events::EventDispatcher& app, std::any content)
{
    events::PrintEvent request(events::PrintEvent::PRINT);
    request.content = std::move(content);
    app.dispatchEvent(request);
}

} // namespace tivora::ui::views
