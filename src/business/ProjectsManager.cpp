/*
 * Configures the shared list handling of ItemsManager for projects and adds two ways to reload: a
 * remote change requests a load without dropping the list here, a reset drops it first.
 */
#include "business/ProjectsManager.h"

namespace tivora::business {

ProjectsManager::ProjectsManager(platform::events::EventDispatcher& appDispatcher)
    : ItemsManager(appDispatcher, {.changeEvent = PROJECTS_CHANGED,
                                   .loadRequest = events::ProjectCollectionEvent::GET_ALL,
                                   .addedMessage = "Project added",
                                   .updatedMessage = "Project updated",
                                   .deletedMessage = "Project deleted",
                                   .guardsLoading = true,
                                   .addedAt = ItemsManagerSettings::AddedAt::First,
                                   .keepsHeldOnReAdd = true})
{}

void ProjectsManager::itemsUpdatedRemotely(const std::vector<Item>& projects)
{
    // The given projects only signal a change: none is merged into the list, and an empty batch
    // requests nothing.
    if (!projects.empty())
        requestLoad();
}

void ProjectsManager::resetData()
{
    dropList();
    requestLoad();
}

} // namespace tivora::business
