/*
 * Adapts the multi-list presenter to contexts by giving it the id's name, the two navigation
 * sections and a way to read a list's id.
 */
#include "ui/views/taskList/contexts/ContextsMainPresenter.h"

#include "model/constants/NavigationSection.h"
#include "model/vos/lists/ContextList.h"

namespace tivora::ui::views {

using NS = model::NavigationSection;

ContextsMainPresenter::ContextsMainPresenter(platform::events::EventDispatcher& dispatcher)
    : MultiListPresenter(dispatcher, "contextId", {NS::CONTEXTS, NS::CONTEXT_TASKS})
{}

std::optional<std::string> ContextsMainPresenter::itemIdOf(const model::TaskList& list) const
{
    // A list of another type gives no id, not an error.
    const auto* own = dynamic_cast<const model::ContextList*>(&list);
    return own ? own->contextId() : std::nullopt;
}

} // namespace tivora::ui::views
