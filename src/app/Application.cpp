/*
 * Builds the event maps on one dispatcher and one registry, and passes the host's life signals on
 * to them as events. The constructor fills the list of maps in a fixed order; start(), activate()
 * and deactivate() then work by dispatching an event. start() lets the setup run first, then the
 * content, then the data, and reads the setup's result from the main map.
 */
#include "app/Application.h"

#include "maps/ContactsEventMap.h"
#include "maps/ContextsEventMap.h"
#include "maps/InterManagerInjectionMap.h"
#include "maps/NavigationEventMap.h"
#include "maps/NotificationsEventMap.h"
#include "maps/PreferencesEventMap.h"
#include "maps/ProjectsEventMap.h"
#include "maps/TagsEventMap.h"
#include "maps/TasksEventMap.h"
#include "shell/ApplicationEvent.h"
#include "shell/MainEventMap.h"
#include "shell/StatesEventMap.h"
#include "sync/SyncingEventMap.h"
#include "sync/UsersEventMap.h"

namespace tivora::app {

Application::Application(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop,
                         ApplicationSettings settings, std::shared_ptr<shell::Notices> notices)
    : Application(runtime, loop, std::move(settings), std::move(notices), nullptr)
{}

Application::Application(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop,
                         ApplicationSettings settings, std::shared_ptr<shell::Notices> notices,
                         platform::events::EventDispatcher& dispatcher)
    : Application(runtime, loop, std::move(settings), std::move(notices), &dispatcher)
{}

// Both public constructors end here; a null dispatcher means the app makes and owns one.
// ownDispatcher_ is declared before dispatcher_, so it is already filled when the reference binds
// to it.
Application::Application(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop,
                         ApplicationSettings settings, std::shared_ptr<shell::Notices> notices,
                         platform::events::EventDispatcher* dispatcher)
    : ownDispatcher_(dispatcher ? nullptr : std::make_unique<platform::events::EventDispatcher>()),
      dispatcher_(dispatcher ? *dispatcher : *ownDispatcher_)
{
    if (notices)
        registry_.put<shell::Notices>(std::move(notices));

    auto& app = dispatcher_;
    auto& screens = settings.screenMaps;
    add("AndroidMap", screens.androidMap);
    add("ContactsEventMap", std::make_unique<maps::ContactsEventMap>(app, registry_));
    add("ContextsEventMap", std::make_unique<maps::ContextsEventMap>(app, registry_));
    add("InjectionEventMap", screens.injectionEventMap);
    add("InterManagerInjectionMap", std::make_unique<maps::InterManagerInjectionMap>(app, registry_));
    // The settings are moved out field by field: syncUrl has to stay whole until SyncingEventMap
    // takes it further down.
    auto main = std::make_unique<shell::MainEventMap>(app, registry_, runtime, loop, std::move(settings.passwordKey),
                                                      std::move(settings.monitors), std::move(settings.pictures));
    // Taken before the move empties `main`. It stays valid as maps_ grows, because the vector
    // moves the owning pointers and not the maps.
    main_ = main.get();
    add("MainEventMap", std::move(main));
    add("NavigationEventMap", std::make_unique<maps::NavigationEventMap>(app, registry_));
    add("NotificationsEventMap", std::make_unique<maps::NotificationsEventMap>(app, registry_));
    add("PhoneMap", screens.phoneMap);
    add("PreferencesEventMap", std::make_unique<maps::PreferencesEventMap>(app, registry_));
    add("ProjectsEventMap", std::make_unique<maps::ProjectsEventMap>(app, registry_));
    add("StatesEventMap", std::make_unique<shell::StatesEventMap>(app, registry_));
    add("StyleEventMap", screens.styleEventMap);
    add("SyncingEventMap", std::make_unique<sync::SyncingEventMap>(app, registry_, loop, std::move(settings.syncUrl),
                                                                   settings.clientOptions));
    add("TagsEventMap", std::make_unique<maps::TagsEventMap>(app, registry_));
    add("TaskListInjectorsMap", screens.taskListInjectorsMap);
    add("TasksEventMap", std::make_unique<maps::TasksEventMap>(app, registry_));
    add("UsersEventMap", std::make_unique<sync::UsersEventMap>(app, registry_));
}

// Members go in reverse order of declaration: the maps first, then the registry and an owned
// dispatcher, which the maps were built on.
Application::~Application() = default;

const business::SetupResult& Application::start(const std::function<void()>& createContent)
{
    announce(shell::ApplicationEvent::PREINITIALIZE);
    // The setup's result is read only after "preinitialize" was dispatched. An error skips the
    // content, yet "applicationComplete" is still announced below.
    if (createContent && !main_->setup().error)
        createContent();
    announce(shell::ApplicationEvent::APPLICATION_COMPLETE);
    return main_->setup();
}

void Application::activate()
{
    announce(shell::ApplicationEvent::ACTIVATE);
}

void Application::deactivate()
{
    announce(shell::ApplicationEvent::DEACTIVATE);
}

std::vector<std::string> Application::mapNames() const
{
    std::vector<std::string> names;
    for (const auto& created : maps_)
        names.push_back(created.name);
    return names;
}

void Application::add(std::string name, std::unique_ptr<platform::maps::EventMap> map)
{
    maps_.push_back({std::move(name), std::move(map)});
}

void Application::add(std::string name, const MapFactory& factory)
{
    auto map = factory ? factory(dispatcher_, registry_) : nullptr;
    // An empty factory and one that returns null end the same way: a plain map keeps the place, so
    // mapNames() lists the name regardless.
    if (!map)
        map = std::make_unique<platform::maps::EventMap>(dispatcher_, registry_);
    add(std::move(name), std::move(map));
}

// The event lives only for this call, so a listener must not keep a reference to it.
void Application::announce(const char* type)
{
    shell::ApplicationEvent event(type);
    dispatcher_.dispatchEvent(event);
}

} // namespace tivora::app
