#pragma once

#include <memory>
#include <vector>

#include "business/ItemsManager.h"
#include "events/ProjectCollectionEvent.h"
#include "model/vos/Project.h"

namespace tivora::business {

// Holds the user's projects for the life of the app: the list the pickers and menus show
// (in name order, none until loaded) and the index by id the tasks manager names its
// project lists from.
class ProjectsManager : public ItemsManager<model::Project, events::ProjectCollectionEvent>
{
public:
    static constexpr const char* PROJECTS_CHANGED = "projectsChanged";

    explicit ProjectsManager(platform::events::EventDispatcher& appDispatcher);

    // Reading either while the list is none asks for it, once while the load is under way.
    std::shared_ptr<List> projects() { return readList(); }
    std::shared_ptr<const Index> projectsIndex() { return readIndex(); }
    // For bindings; both announce "projectsChanged". Reading them asks for nothing.
    const platform::binding::Property<std::shared_ptr<List>>& projectsProperty() const { return listProperty(); }
    const platform::binding::Property<std::shared_ptr<const Index>>& projectsIndexProperty() const
    {
        return indexProperty();
    }

    // The rows of the full query; none reads as an empty list.
    void setProjects(const data::Rows<model::Project>& rows) { takeRows(rows); }
    // Called once the store has written the item.
    model::ChangeResult projectAdded(const Item& project) { return itemAdded(project); }
    model::ChangeResult projectUpdated(const Item& project) { return itemUpdated(project); }
    model::ChangeResult projectDeleted(const Item& project) { return itemDeleted(project); }

    // Projects changed on the service: the whole list is loaded again.
    void itemsUpdatedRemotely(const std::vector<Item>& projects);
    // Drops the list and loads it again.
    void resetData();
};

} // namespace tivora::business
