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
#include "sync/SyncingEventMap.h"
#include "sync/UsersEventMap.h"

namespace tivora::app {

Application::Application(const platform::runtime::Runtime& runtime, platform::loop::RunLoop& loop,
                         ApplicationSettings settings, std::shared_ptr<shell::Notices> notices,
                         std::shared_ptr<shell::MenuCounters> counters)
{
    registry_.put<shell::Notices>(std::move(notices));
    registry_.put<shell::MenuCounters>(std::move(counters));

    auto& app = dispatcher_;
    maps_.push_back(std::make_unique<maps::ContactsEventMap>(app, registry_));
    maps_.push_back(std::make_unique<maps::ContextsEventMap>(app, registry_));
    managerInjection_ = std::make_unique<maps::InterManagerInjectionMap>(registry_);
    auto main = std::make_unique<shell::MainEventMap>(app, registry_, runtime, loop, std::move(settings.passwordKey),
                                                      std::move(settings.monitors));
    main_ = main.get();
    maps_.push_back(std::move(main));
    maps_.push_back(std::make_unique<maps::NavigationEventMap>(app, registry_));
    maps_.push_back(std::make_unique<maps::NotificationsEventMap>(app, registry_));
    maps_.push_back(std::make_unique<maps::PreferencesEventMap>(app, registry_));
    maps_.push_back(std::make_unique<maps::ProjectsEventMap>(app, registry_));
    maps_.push_back(std::make_unique<sync::SyncingEventMap>(app, registry_, loop, std::move(settings.syncUrl),
                                                            settings.clientOptions));
    maps_.push_back(std::make_unique<maps::TagsEventMap>(app, registry_));
    maps_.push_back(std::make_unique<maps::TasksEventMap>(app, registry_));
    maps_.push_back(std::make_unique<sync::UsersEventMap>(app, registry_));
}

Application::~Application() = default;

const business::SetupResult& Application::start()
{
    announce(shell::ApplicationEvent::PREINITIALIZE);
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

void Application::announce(const char* type)
{
    shell::ApplicationEvent event(type);
    dispatcher_.dispatchEvent(event);
}

} // namespace tivora::app
