/*
 * Fits the shared multi-list presenter to projects by giving it the "projectId" key, the two
 * project sections and a way to read a list's project id.
 */
#include "ui/views/taskList/projects/ProjectsMainPresenter.h"

#include "model/constants/NavigationSection.h"
#include "model/vos/lists/ProjectList.h"

namespace tivora::ui::views {

using NS = model::NavigationSection;

ProjectsMainPresenter::ProjectsMainPresenter(platform::events::EventDispatcher& dispatcher)
    : MultiListPresenter(dispatcher, "projectId", {NS::PROJECTS, NS::PROJECT_TASKS})
{}

std::optional<std::string> ProjectsMainPresenter::itemIdOf(const model::TaskList& list) const
{
    // A list of another kind yields no id.
    const auto* own = dynamic_cast<const model::ProjectList*>(&list);
    return own ? own->projectId() : std::nullopt;
}

} // namespace tivora::ui::views
