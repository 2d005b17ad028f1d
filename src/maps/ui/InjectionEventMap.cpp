#include "maps/ui/InjectionEventMap.h"

#include "business/TasksManager.h"
#include "shell/GlobalStateManager.h"
#include "shell/MenuPresenter.h"
#include "shell/NavigationManager.h"

namespace tivora::maps::ui {

using shell::MenuPresenter;

InjectionEventMap::InjectionEventMap(platform::events::EventDispatcher& dispatcher,
                                     platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    // The project sub-menu comes before the current section: the section "projects"
    // highlights a row of it.
    injectInto<MenuPresenter>([this](MenuPresenter& presenter) {
        auto& menu = get<shell::NavigationManager>();
        bind(menu, menu.menuItemsProperty(), [&presenter](const auto& rows) { presenter.setMenuItems(rows); });
        bind(menu, menu.projectsMenuItemsProperty(),
             [&presenter](const auto& rows) { presenter.setProjectsMenuItems(rows); });
        bind(menu, menu.contextsMenuItemsProperty(), [&presenter](const auto& rows) { presenter.setContexts(rows); });
        bind(menu, menu.tagsMenuItemsProperty(), [&presenter](const auto& rows) { presenter.setTags(rows); });
        auto& tasks = get<business::TasksManager>();
        follow(
            tasks, business::TasksManager::INBOX_CHANGED, [&tasks] { return tasks.inboxTasks(); },
            [&presenter](auto inbox) { presenter.setInboxTasks(std::move(inbox)); });
        auto& state = get<shell::GlobalStateManager>();
        bind(state, state.currentSectionProperty(),
             [&presenter](const auto& section) { presenter.setCurrentSection(section); });
    });
}

} // namespace tivora::maps::ui
