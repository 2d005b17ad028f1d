/*
 * Wires presenters to the managers that feed them, and views to the presenters they show. The
 * injectors registered here pull a manager's current value into a presenter and subscribe it to
 * later changes; the on-show hooks hand a view a pointer to its presenter. Data thus runs from
 * manager to presenter to view, while control starts at the view, whose first showing asks for the
 * presenter. Views that name the same presenter type share its state, so one injector serves them
 * together.
 */
#include "maps/ui/InjectionEventMap.h"

#include <utility>

#include "business/ContactsManager.h"
#include "business/ContextsManager.h"
#include "business/NotificationsManager.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "shell/GlobalStateManager.h"
#include "shell/MenuPresenter.h"
#include "shell/NavigationManager.h"
#include "sync/SyncManager.h"
#include "sync/UserManager.h"
#include "ui/views/menu/Menu.h"
#include "ui/views/notifications/NotificationsMain.h"
#include "ui/views/notifications/NotificationsMainPresenter.h"
#include "ui/views/preferences/PreferencesAbout.h"
#include "ui/views/preferences/PreferencesHelp.h"
#include "ui/views/preferences/PreferencesMainPresenter.h"
#include "ui/views/preferences/PreferencesMenu.h"
#include "ui/views/preferences/PreferencesShare.h"
#include "ui/views/preferences/PreferencesTivoraSync.h"
#include "ui/views/preferences/SharePresenter.h"
#include "ui/views/preferences/SyncPresenter.h"
#include "ui/views/taskEdit/DueDateEdit.h"
#include "ui/views/taskEdit/EnergyEdit.h"
#include "ui/views/taskEdit/FlagEdit.h"
#include "ui/views/taskEdit/NotesEdit.h"
#include "ui/views/taskEdit/ScheduleEdit.h"
#include "ui/views/taskEdit/TagEdit.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"
#include "ui/views/taskEdit/TimeEditOptions.h"
#include "ui/views/taskEdit/TitleEdit.h"
#include "ui/views/taskEdit/context/ContextEditItem.h"
#include "ui/views/taskEdit/context/ContextEditList.h"
#include "ui/views/taskEdit/project/ProjectEditItem.h"
#include "ui/views/taskEdit/project/ProjectEditList.h"
#include "ui/views/taskEdit/time/TimeEditCustom.h"
#include "ui/views/taskList/archives/ArchivesMain.h"
#include "ui/views/taskList/backburner/BackburnerMain.h"
#include "ui/views/taskList/contexts/ContextsMenu.h"
#include "ui/views/taskList/contexts/ContextsTasks.h"
#include "ui/views/taskList/future/FutureMain.h"
#include "ui/views/taskList/inbox/InboxListMain.h"
#include "ui/views/taskList/next/NextListMain.h"
#include "ui/views/taskList/projects/ProjectTasks.h"
#include "ui/views/taskList/projects/ProjectsMenu.h"
#include "ui/views/taskList/search/SearchMain.h"
#include "ui/views/taskList/tags/TagsMenu.h"
#include "ui/views/taskList/tags/TagsTasks.h"
#include "ui/views/taskList/today/TodayListMain.h"
#include "ui/views/taskList/trash/TrashMain.h"
#include "ui/views/taskList/waiting/WaitingMain.h"

namespace tivora::maps::ui {

using shell::MenuPresenter;
using tivora::ui::views::NotificationsMainPresenter;
using tivora::ui::views::PreferencesMainPresenter;
using tivora::ui::views::SharePresenter;
using tivora::ui::views::SyncPresenter;
using tivora::ui::views::TaskEditPresenter;

// Registers handlers only; the managers are fetched inside them, so they must be in the registry
// by the time a presenter is built or a view shown, not when this map is constructed. `links` is
// moved on because nothing here needs it after the settings take it.
InjectionEventMap::InjectionEventMap(platform::events::EventDispatcher& dispatcher,
                                     platform::maps::InstanceRegistry& registry, Links links)
    : EventMap(dispatcher, registry)
{
    // The project sub-menu comes before the current section: the section "projects"
    // highlights a row of it.
    injectInto<MenuPresenter>([this](MenuPresenter& presenter) {
        // The lambdas below keep plain references to the presenter, and some to a manager too, so
        // neither may be destroyed while a subscription can still call them. The same holds for
        // the other injectors in this file.
        auto& menu = get<shell::NavigationManager>();
        bind(menu, menu.menuItemsProperty(), [&presenter](const auto& rows) { presenter.setMenuItems(rows); });
        bind(menu, menu.projectsMenuItemsProperty(),
             [&presenter](const auto& rows) { presenter.setProjectsMenuItems(rows); });
        bind(menu, menu.contextsMenuItemsProperty(), [&presenter](const auto& rows) { presenter.setContexts(rows); });
        bind(menu, menu.tagsMenuItemsProperty(), [&presenter](const auto& rows) { presenter.setTags(rows); });
        auto& tasks = get<business::TasksManager>();
        // `follow` pairs an event with a getter, so the whole Inbox is read again at each
        // INBOX_CHANGED rather than patched. The setter lambda takes the list by value and can
        // therefore move it into the presenter.
        follow(
            tasks, business::TasksManager::INBOX_CHANGED, [&tasks] { return tasks.inboxTasks(); },
            [&presenter](auto inbox) { presenter.setInboxTasks(std::move(inbox)); });
        auto& state = get<shell::GlobalStateManager>();
        // This binding comes last so that a section arriving with it finds the rows already set;
        // moving it above the project rows would leave "projects" with no row to highlight.
        bind(state, state.currentSectionProperty(),
             [&presenter](const auto& section) { presenter.setCurrentSection(section); });
    });
    injectIntoSettings(std::move(links));
    injectIntoTaskEditor();
    injectIntoTaskEditorScreens();
    injectIntoScreens();
    injectIntoMainView();
    injectIntoListScreens();
}

void InjectionEventMap::injectIntoScreens()
{
    namespace views = tivora::ui::views;
    // The view receives a bare pointer and does not own the presenter, which must outlive the
    // view's use of it.
    injectOnShow<views::Menu>([this](views::Menu& view) { view.setModel(&build<MenuPresenter>()); });
    injectOnShow<views::NotificationsMain>(
        [this](views::NotificationsMain& view) { view.setModel(&build<NotificationsMainPresenter>()); });
    // The settings menu, the about screen and the help screen share one presenter type, so the
    // help address and the registered flag set by its injector serve the three of them.
    injectOnShow<views::PreferencesMenu>(
        [this](views::PreferencesMenu& view) { view.setModel(&build<PreferencesMainPresenter>()); });
    injectOnShow<views::PreferencesAbout>(
        [this](views::PreferencesAbout& view) { view.setModel(&build<PreferencesMainPresenter>()); });
    injectOnShow<views::PreferencesHelp>(
        [this](views::PreferencesHelp& view) { view.setModel(&build<PreferencesMainPresenter>()); });
    injectOnShow<views::PreferencesTivoraSync>(
        [this](views::PreferencesTivoraSync& view) { view.setModel(&build<SyncPresenter>()); });
    injectOnShow<views::PreferencesShare>(
        [this](views::PreferencesShare& view) { view.setModel(&build<SharePresenter>()); });
}

void InjectionEventMap::injectIntoSettings(Links links)
{
    // The items are read anew from the manager at each NOTIFICATIONS_CHANGED, so the event needs
    // to carry no data for the presenter to be up to date.
    injectInto<NotificationsMainPresenter>([this](NotificationsMainPresenter& presenter) {
        auto& notifications = get<business::NotificationsManager>();
        follow(
            notifications, business::NotificationsManager::NOTIFICATIONS_CHANGED,
            [&notifications] { return notifications.notifications(); },
            [&presenter](auto items) { presenter.setItems(std::move(items)); });
    });
    // `links` is captured by copy, here and in the sync injector, because both lambdas run after
    // this method's parameter is gone; a reference would dangle.
    injectInto<PreferencesMainPresenter>([this, links](PreferencesMainPresenter& presenter) {
        presenter.setHelp(links.helpUrl, links.open);
        auto& users = get<sync::UserManager>();
        follow(
            users, sync::UserManager::USER_CHANGE, [&users] { return users.userIsRegistered(); },
            [&presenter](bool registered) { presenter.setUserIsRegistered(registered); });
    });
    injectInto<SyncPresenter>([this, links](SyncPresenter& presenter) {
        // The path is appended as it stands: a site "S" gives "S/recover", so `accountUrl` must
        // come without a trailing slash. With an empty `accountUrl` the setter is not called and
        // the presenter keeps the recovery link it started with.
        if (!links.accountUrl.empty())
            presenter.setRecoveryLink(links.accountUrl + "/recover");
        auto& users = get<sync::UserManager>();
        follow(
            users, sync::UserManager::USER_CHANGE, [&users] { return users.user(); },
            [&presenter](auto user) { presenter.setUser(std::move(user)); });
        // The local `sync` does not hide the namespace in the lines below: a name before `::` is
        // looked up among namespaces, types and templates only, so `sync::SyncManager` still
        // resolves while `sync.syncedOn()` uses the object.
        auto& sync = get<sync::SyncManager>();
        follow(
            sync, sync::SyncManager::SYNC_DATE_CHANGED, [&sync] { return sync.syncedOn(); },
            [&presenter](auto syncedOn) { presenter.setSyncedOn(syncedOn); });
        // Date, status and enabled flag each have their own event. A change to one leaves the
        // other two setters uncalled, so the manager must announce each value it alters.
        follow(
            sync, sync::SyncManager::SYNC_STATUS_CHANGED, [&sync] { return sync.syncStatus(); },
            [&presenter](auto status) { presenter.setSyncStatus(std::move(status)); });
        follow(
            sync, sync::SyncManager::SYNC_ENABLED_CHANGED, [&sync] { return sync.syncEnabled(); },
            [&presenter](bool enabled) { presenter.setSyncEnabled(enabled); });
    });
    // Follows the same USER_CHANGE as the sync presenter, so a change of user reaches both without
    // either knowing of the other.
    injectInto<SharePresenter>([this](SharePresenter& presenter) {
        auto& users = get<sync::UserManager>();
        follow(
            users, sync::UserManager::USER_CHANGE, [&users] { return users.user(); },
            [&presenter](auto user) { presenter.setUser(std::move(user)); });
        auto& contacts = get<business::ContactsManager>();
        follow(
            contacts, business::ContactsManager::CONTACTS_CHANGED, [&contacts] { return contacts.contacts(); },
            [&presenter](auto list) { presenter.setContacts(std::move(list)); });
    });
}

void InjectionEventMap::injectIntoTaskEditor()
{
    // The current bucket, not the current section: while an editor screen shows, the
    // section is the editor's own, and the enabling rules ask for the list the task
    // came from.
    injectInto<TaskEditPresenter>([this](TaskEditPresenter& presenter) {
        // The task being edited is bound first, then its list, then the groupings it can be given.
        // `bind` takes a property of the state, where `follow` takes an event and a getter; both
        // keep the presenter current after this first pass.
        auto& state = get<shell::GlobalStateManager>();
        bind(state, state.editableTaskProperty(), [&presenter](const auto& task) { presenter.setTask(task); });
        bind(state, state.currentBucketProperty(),
             [&presenter](const auto& section) { presenter.setCurrentSection(section); });
        auto& contexts = get<business::ContextsManager>();
        follow(
            contexts, business::ContextsManager::CONTEXTS_CHANGED, [&contexts] { return contexts.contexts(); },
            [&presenter](auto list) { presenter.setContexts(std::move(list)); });
        auto& projects = get<business::ProjectsManager>();
        follow(
            projects, business::ProjectsManager::PROJECTS_CHANGED, [&projects] { return projects.projects(); },
            [&presenter](auto list) { presenter.setProjects(std::move(list)); });
        // The three grouping lists arrive whole through their managers' events, apart from the
        // request answers hooked up below: the list says what exists, the answer says how a
        // request ended.
        auto& tags = get<business::TagsManager>();
        follow(
            tags, business::TagsManager::TAGS_CHANGED, [&tags] { return tags.tags(); },
            [&presenter](auto list) { presenter.setTags(std::move(list)); });
        using events::ContextStateEvent;
        using events::ProjectStateEvent;
        using events::TagStateEvent;
        // The answers go straight to presenter methods, with no manager in between. Contexts and
        // projects are heard for add, update and delete, tags for add only, so a new kind of
        // answer needs its own line here.
        listenOn(presenter, ContextStateEvent::ADD_RESULT, &TaskEditPresenter::contextAddedResult);
        listenOn(presenter, ContextStateEvent::UPDATE_RESULT, &TaskEditPresenter::contextUpdatedResult);
        listenOn(presenter, ContextStateEvent::DELETE_RESULT, &TaskEditPresenter::contextDeletedResult);
        listenOn(presenter, ProjectStateEvent::ADD_RESULT, &TaskEditPresenter::projectAddedResult);
        listenOn(presenter, ProjectStateEvent::UPDATE_RESULT, &TaskEditPresenter::projectUpdatedResult);
        listenOn(presenter, ProjectStateEvent::DELETE_RESULT, &TaskEditPresenter::projectDeletedResult);
        listenOn(presenter, TagStateEvent::ADD_RESULT, &TaskEditPresenter::tagAddedResult);
    });
}

// Any `V` with a `setModel` taking a TaskEditPresenter pointer will do. The body lives in this
// source file, so the template can be instantiated only from here; a new editor screen is added to
// the list below.
template <typename V> void InjectionEventMap::editorScreen()
{
    injectOnShow<V>([this](V& view) { view.setModel(&build<TaskEditPresenter>()); });
}

void InjectionEventMap::injectIntoTaskEditorScreens()
{
    namespace views = tivora::ui::views;
    // These screens edit one task through one shared presenter, so what one screen changes in it
    // is what the next one shows. A screen left out of this list gets no model from this map.
    editorScreen<views::TaskEditMenu>();
    editorScreen<views::TitleEdit>();
    editorScreen<views::DueDateEdit>();
    editorScreen<views::ScheduleEdit>();
    editorScreen<views::NotesEdit>();
    editorScreen<views::EnergyEdit>();
    editorScreen<views::FlagEdit>();
    editorScreen<views::TimeEditOptions>();
    editorScreen<views::TimeEditCustom>();
    editorScreen<views::ProjectEditList>();
    editorScreen<views::ProjectEditItem>();
    editorScreen<views::ContextEditList>();
    editorScreen<views::ContextEditItem>();
    editorScreen<views::TagEdit>();
}

void InjectionEventMap::injectIntoMainView()
{
    namespace views = tivora::ui::views;
    // Reusing the main menu's presenter means the project, context and tag rows bound by its
    // injector are already there; a separate presenter type would need those bindings again.
    injectOnShow<views::ProjectsMenu>([this](views::ProjectsMenu& view) { view.setModel(&build<MenuPresenter>()); });
    injectOnShow<views::ContextsMenu>([this](views::ContextsMenu& view) { view.setModel(&build<MenuPresenter>()); });
    injectOnShow<views::TagsMenu>([this](views::TagsMenu& view) { view.setModel(&build<MenuPresenter>()); });
}

// Unlike the editor screens, each list view chooses its own presenter: `V` must declare a nested
// `Presenter` type, and its `setModel` must accept a pointer to it. `typename` is required because
// that name depends on `V`.
template <typename V> void InjectionEventMap::listScreen()
{
    injectOnShow<V>([this](V& view) { view.setModel(&build<typename V::Presenter>()); });
}

void InjectionEventMap::injectIntoListScreens()
{
    namespace views = tivora::ui::views;
    listScreen<views::TodayListMain>();
    listScreen<views::NextListMain>();
    // The Inbox cannot go through `listScreen`, which sets one model: it also takes the editor's
    // presenter, the same one the editor screens use. The list model is set before the edit model.
    injectOnShow<views::InboxListMain>([this](views::InboxListMain& view) {
        view.setModel(&build<views::InboxListMain::Presenter>());
        view.setEditModel(&build<TaskEditPresenter>());
    });
    listScreen<views::WaitingMain>();
    listScreen<views::BackburnerMain>();
    listScreen<views::SearchMain>();
    listScreen<views::ProjectTasks>();
    listScreen<views::ContextsTasks>();
    listScreen<views::TagsTasks>();
    listScreen<views::FutureMain>();
    listScreen<views::ArchivesMain>();
    listScreen<views::TrashMain>();
}

} // namespace tivora::maps::ui
