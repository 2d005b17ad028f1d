#include "shell/MainEventMap.h"

#include <memory>

#include "business/ContactsManager.h"
#include "business/ContextsManager.h"
#include "business/NotificationsManager.h"
#include "business/PreferencesManager.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "data/Contacts.h"
#include "data/ContextDAO.h"
#include "data/Notifications.h"
#include "data/Preferences.h"
#include "data/ProjectDAO.h"
#include "data/RecurrenceDAO.h"
#include "data/SQLService.h"
#include "data/SourceDAO.h"
#include "data/Stats.h"
#include "data/TagDAO.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "data/UserDAO.h"
#include "events/NavigationEvent.h"
#include "events/TaskCollectionEvent.h"
#include "model/constants/NavigationSection.h"
#include "navigators/MapDescriptor.h"
#include "shell/ApplicationEvent.h"
#include "shell/CSSEmbeddedAsset.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"
#include "sync/SyncManager.h"
#include "sync/Syncing.h"
#include "sync/UserManager.h"

namespace tivora::shell {

MainEventMap::MainEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry,
                           const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop,
                           std::string passwordKey, sync::ServiceMonitorFactory monitors,
                           CSSEmbeddedAsset::Lookup pictures)
    : EventMap(dispatcher, registry), dispatcher_(dispatcher), runtime_(runtime), loop_(loop),
      passwordKey_(std::move(passwordKey)), monitors_(std::move(monitors)), pictures_(std::move(pictures))
{
    on<ApplicationEvent>(ApplicationEvent::PREINITIALIZE, [this](ApplicationEvent&) { buildSharedInstances(); });
    on<ApplicationEvent>(ApplicationEvent::APPLICATION_COMPLETE, [this](ApplicationEvent&) { start(); });
}

void MainEventMap::buildSharedInstances()
{
    if (built_ || setup_.error)
        return;
    business::SetupManager setupManager(dispatcher_, runtime_, loop_);
    setup_ = setupManager.checkSystem();
    if (!setup_.service)
        return;
    registry().put(std::shared_ptr<data::SQLService>(std::move(setup_.service)));
    buildStores();
    registry().put(std::make_shared<navigators::MapDescriptor>());
    registry().put(std::make_shared<CSSEmbeddedAsset>(std::move(pictures_)));
    // The managers' first loads (groupings for the injections, the next priority) are
    // not on the first screen: they wait behind the menu's counters, asked at the start.
    auto& db = get<data::SQLService>();
    db.holdRequests();
    buildManagers();
    db.stopHolding();
    built_ = true;
}

void MainEventMap::buildStores()
{
    auto& db = get<data::SQLService>();
    registry().put(std::make_shared<data::TaskDAO>(db));
    registry().put(std::make_shared<data::TasksGateway>(db));
    registry().put(std::make_shared<data::ProjectDAO>(db));
    registry().put(std::make_shared<data::ContextDAO>(db));
    registry().put(std::make_shared<data::TagDAO>(db));
    registry().put(std::make_shared<data::Contacts>(db));
    registry().put(std::make_shared<data::SourceDAO>(db));
    registry().put(std::make_shared<data::Notifications>(db));
    registry().put(std::make_shared<data::RecurrenceDAO>(db));
    registry().put(std::make_shared<sync::Syncing>(db));
    registry().put(std::make_shared<data::UserDAO>(db));
    registry().put(std::make_shared<data::Preferences>(db));
    registry().put(std::make_shared<data::Stats>(db));
}

// The injection maps bind each manager as it is put in, so every source of a binding
// comes before the manager that binds it.
void MainEventMap::buildManagers()
{
    auto& app = dispatcher_;
    registry().put(std::make_shared<sync::UserManager>(app, passwordKey_));
    registry().put(std::make_shared<business::PreferencesManager>(app));
    registry().put(std::make_shared<business::ProjectsManager>(app));
    registry().put(std::make_shared<business::ContextsManager>(app));
    registry().put(std::make_shared<business::TagsManager>(app));
    registry().put(std::make_shared<GlobalStateManager>(app, loop_));
    registry().put(std::make_shared<business::TasksManager>(app));
    registry().put(std::make_shared<NavigationManager>(app, get<CSSEmbeddedAsset>()));
    registry().put(std::make_shared<sync::SyncManager>(app, loop_, monitors_));
    registry().put(std::make_shared<business::NotificationsManager>(app));
    registry().put(std::make_shared<business::ContactsManager>(app));
}

void MainEventMap::start()
{
    if (!built_)
        return;
    // The main menu is the first entry of the history: the back key leaves the app from it.
    announce(
        events::NavigationEvent(events::NavigationEvent::GO_TO, false, false, model::NavigationSection::MAIN_VIEW));
    call(get<data::UserDAO>().getAll(), [this](const data::Rows<model::User>& rows) {
        get<sync::UserManager>().setUsers(rows.value_or(data::RowList<model::User>{}));
        // The day's processing runs once the user is known, whose id new occurrences
        // carry. Waiting for the midnight timer would leave a morning start with
        // yesterday's done tasks and without today's occurrences for the whole day.
        announce(events::TaskCollectionEvent(events::TaskCollectionEvent::PROCESS_ARCHIVES));
        announce(events::TaskCollectionEvent(events::TaskCollectionEvent::PROCESS_REPEATING));
    });
    auto& state = get<GlobalStateManager>();
    state.startData();
    state.setupTimers();
    get<data::SQLService>().sendHeld();
}

} // namespace tivora::shell
