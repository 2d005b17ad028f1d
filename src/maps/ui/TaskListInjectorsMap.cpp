/*
 * Wires the task-list presenters to their managers. The constructor registers one routine per
 * presenter type, and nothing is fetched from a manager until a routine runs for a presenter. A
 * routine takes its manager from the registry and follows a change event with a reader and a
 * setter, so the presenter gets a newly read list after a change. The bucket and grouping helpers
 * share filtersAndNavigation, which adds the tag index, the assets and the navigation listeners.
 * Search calls it directly, while the future list and the plain lists have their own wiring.
 */
#include "maps/ui/TaskListInjectorsMap.h"

#include "business/ContextsManager.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "events/InjectionEvent.h"
#include "events/NavigationEvent.h"
#include "shell/CSSEmbeddedAsset.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"
#include "ui/views/taskList/archives/ArchivesMainPresenter.h"
#include "ui/views/taskList/backburner/BackburnerMainPresenter.h"
#include "ui/views/taskList/contexts/ContextsMainPresenter.h"
#include "ui/views/taskList/future/FutureMainPresenter.h"
#include "ui/views/taskList/inbox/InboxListMainPresenter.h"
#include "ui/views/taskList/next/NextListMainPresenter.h"
#include "ui/views/taskList/projects/ProjectsMainPresenter.h"
#include "ui/views/taskList/search/SearchMainPresenter.h"
#include "ui/views/taskList/tags/TagsMainPresenter.h"
#include "ui/views/taskList/today/TodayListMainPresenter.h"
#include "ui/views/taskList/trash/TrashMainPresenter.h"
#include "ui/views/taskList/waiting/WaitingMainPresenter.h"

namespace tivora::maps::ui {

using business::TasksManager;
using events::NavigationEvent;
namespace views = tivora::ui::views;

TaskListInjectorsMap::TaskListInjectorsMap(platform::events::EventDispatcher& dispatcher,
                                           platform::maps::InstanceRegistry& registry)
    : EventMap(dispatcher, registry)
{
    lateInjections().setNotice(events::InjectionEvent::LATE_INJECTION);

    // Each list presenter is given its list when it is built; reading the manager's list
    // is what loads it.
    bucket<views::TodayListMainPresenter>(TasksManager::TODAY_CHANGED, &TasksManager::todayTasks);
    // The getter's return type decides the list type, so a getter used here must be non-const,
    // take no arguments and return a shared_ptr. The compiler does not check that event and getter
    // belong together: a wrong pair would build, and the list would then be read again on the
    // wrong event.
    bucket<views::NextListMainPresenter>(TasksManager::NEXT_CHANGED, &TasksManager::nextTasks);
    bucket<views::InboxListMainPresenter>(TasksManager::INBOX_CHANGED, &TasksManager::inboxTasks);
    bucket<views::WaitingMainPresenter>(TasksManager::WAITING_CHANGED, &TasksManager::waitingTasks);
    // The backburner screen shows what the task manager calls the delayed tasks.
    bucket<views::BackburnerMainPresenter>(TasksManager::DELAYED_CHANGED, &TasksManager::delayedTasks);
    injectInto<views::SearchMainPresenter>([this](views::SearchMainPresenter& presenter) {
        auto& tasks = get<TasksManager>();
        // The reader and the setter outlive this routine. They refer to the manager and the
        // presenter themselves, not to locals, so both objects must exist as long as the binding
        // does.
        follow(
            tasks, TasksManager::SEARCH_CHANGED, [&tasks] { return tasks.searchTasks(); },
            [&presenter](auto list) { presenter.setTasks(std::move(list)); });
        filtersAndNavigation(presenter);
    });
    // The lambda adds only what is special to projects. The grouping helper runs it after the
    // tasks are bound and before the current section is, so the items are wired by the time a
    // section is passed on.
    grouping<views::ProjectsMainPresenter>(
        TasksManager::PROJECT_CHANGED, &TasksManager::projectTasks, [this](views::ProjectsMainPresenter& presenter) {
            auto& projects = get<business::ProjectsManager>();
            follow(
                projects, business::ProjectsManager::PROJECTS_CHANGED, [&projects] { return projects.projects(); },
                [&presenter](auto items) { presenter.setItems(std::move(items)); });
        });
    grouping<views::ContextsMainPresenter>(
        TasksManager::CONTEXT_CHANGED, &TasksManager::contextTasks, [this](views::ContextsMainPresenter& presenter) {
            auto& contexts = get<business::ContextsManager>();
            follow(
                contexts, business::ContextsManager::CONTEXTS_CHANGED, [&contexts] { return contexts.contexts(); },
                [&presenter](auto items) { presenter.setItems(std::move(items)); });
        });
    grouping<views::TagsMainPresenter>(
        TasksManager::TAG_CHANGED, &TasksManager::tagTasks, [this](views::TagsMainPresenter& presenter) {
            // TAGS_CHANGED is followed twice for this presenter: here for the items of the screen,
            // and in filtersAndNavigation for the tag index.
            auto& tags = get<business::TagsManager>();
            follow(
                tags, business::TagsManager::TAGS_CHANGED, [&tags] { return tags.tags(); },
                [&presenter](auto items) { presenter.setItems(std::move(items)); });
        });

    // The strip before the section: the first visit of the screen chooses a day of it.
    injectInto<views::FutureMainPresenter>([this](views::FutureMainPresenter& presenter) {
        auto& menu = get<shell::NavigationManager>();
        follow(
            menu, shell::NavigationManager::DATES_CHANGED, [&menu] { return menu.futureDateItems(); },
            [&presenter](auto days) { presenter.setDates(std::move(days)); });
        auto& tasks = get<TasksManager>();
        follow(
            tasks, TasksManager::FUTURE_CHANGED, [&tasks] { return tasks.futureTasks(); },
            [&presenter](auto list) { presenter.setTasks(std::move(list)); });
        // The section is bound last, after dates and tasks, as it is in the grouping helper.
        auto& state = get<shell::GlobalStateManager>();
        bind(state, state.currentSectionProperty(),
             [&presenter](const auto& section) { presenter.setCurrentSection(section); });
    });

    // Archives and trash receive their list through setItems, not setTasks, and get neither tag
    // index nor assets.
    plain<views::ArchivesMainPresenter>(TasksManager::ARCHIVES_CHANGED, &TasksManager::archivedTasks);
    plain<views::TrashMainPresenter>(TasksManager::TRASHED_CHANGED, &TasksManager::trashedTasks);
}

// After the list: the tag rows, the icons of the move and order rows, and the end of edit
// mode on every navigation, after the maps' own handling of it.
void TaskListInjectorsMap::filtersAndNavigation(views::ListMainPresenter& presenter)
{
    auto& tags = get<business::TagsManager>();
    follow(
        tags, business::TagsManager::TAGS_CHANGED, [&tags] { return tags.tagsIndex(); },
        [&presenter](auto index) { presenter.setTagsIndex(std::move(index)); });
    // The presenter keeps no share in the asset object: it gets a plain pointer to the registry's
    // instance, set once and not followed.
    presenter.setAssets(&get<shell::CSSEmbeddedAsset>());
    // Both directions need their own listener; with GO_TO alone, going back would leave edit mode
    // on.
    listenOn(presenter, NavigationEvent::GO_TO, &views::ListMainPresenter::navigationChangeHandler);
    listenOn(presenter, NavigationEvent::GO_BACK, &views::ListMainPresenter::navigationChangeHandler);
}

} // namespace tivora::maps::ui
