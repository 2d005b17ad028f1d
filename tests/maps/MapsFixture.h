/*
 * Runs the maps, stores and managers together against a database and gives tests short ways to
 * push events in and read the outcome. The maps and managers share one dispatcher, and the
 * instances meet through one registry. A test sends an event with dispatch or moves with goTo, and
 * both settle the pending work before they return. What came out is then read from the file, the
 * managers' held lists, the menu rows, and the recorded notices and change-log records. Calling
 * forget between the preparation and the step under test leaves just that step's traces.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
#include "data/SourceDAO.h"
#include "data/Stats.h"
#include "data/TagDAO.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "data/UserDAO.h"
#include "events/ChangeLogEvent.h"
#include "maps/ContactsEventMap.h"
#include "maps/ContextsEventMap.h"
#include "maps/InterManagerInjectionMap.h"
#include "maps/NavigationEventMap.h"
#include "maps/NotificationsEventMap.h"
#include "maps/PreferencesEventMap.h"
#include "maps/ProjectsEventMap.h"
#include "maps/TagsEventMap.h"
#include "maps/TasksEventMap.h"
#include "model/vos/ChangeLog.h"
#include "navigators/MapDescriptor.h"
#include "platform/maps/InstanceRegistry.h"
#include "platform/sql/Row.h"
#include "shell/CSSEmbeddedAsset.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"
#include "shell/Notices.h"
#include "support/DatabaseFixture.h"
#include "support/ManualMonitor.h"
#include "support/RecordedNotices.h"
#include "support/RelativeDateScript.h"
#include "support/TaskTitles.h"
#include "sync/ServiceMonitor.h"
#include "sync/SyncManager.h"
#include "sync/Syncing.h"
#include "sync/UserManager.h"

namespace tivora::maps::testing {

using test::ManualMonitor;

// The data side as the start-up builds it, on a real database file: the data maps
// created in the root's order, then every store, then every manager with the sources of
// the manager bindings first. The user "u1" arrives when the test starts (or when a
// test calls deliverUser itself), which loads its preferences; the change-log records
// change capture sends and the notices are recorded, and the counters reach the real
// menu model.
class MapsFixture : public test::DatabaseFixture
{
protected:
    using TaskPtr = business::TasksManager::TaskPtr;
    using Ids = std::vector<std::string>;
    // Tests spell this id out as 'u1' in their SQL and expected rows, so a change here alone would
    // leave those rows with a user who never arrives.
    static constexpr const char* USER_ID = "u1";
    static constexpr const char* PASSWORD_KEY = "009e604a6e419cd6a010ed980eea3d8a";

    MapsFixture()
    {
        // The explicit type argument hands the recorder over as shell::Notices; deduction would
        // have used test::RecordedNotices.
        registry.put<shell::Notices>(notices);
        createMaps();
        createStores();
        createManagers();
        changeLog = app.listen(events::ChangeLogEvent::ADD, [this](platform::events::Event& event) {
            const auto& record = *platform::events::as<events::ChangeLogEvent>(event).changeLog;
            // A missing part becomes an empty string but keeps its separator, so an update of task
            // t1 without a field reads "UPDATE TASK t1 " with a trailing space.
            records.push_back(record.action.value_or("") + " " + record.entityType.value_or("") + " " +
                              record.entityId.value_or("") + " " + record.field.value_or(""));
        });
    }

    // GoogleTest calls this after the constructor, so everything is already built when the user
    // arrives. A suite that overrides it with an empty body starts with the same objects and no
    // user.
    void SetUp() override { deliverUser(); }

    // The user row as the start-up hands it to the account manager.
    void deliverUser(bool registered = false)
    {
        // Each call makes a new object with the same id, so a second call can deliver the same
        // user with the other registration state, as the menu test does.
        auto user = std::make_shared<model::User>();
        user->setId(USER_ID);
        user->setIsRegistered(registered);
        get<sync::UserManager>().setUsers({user});
        settle();
    }

    template <typename T> T& get() { return registry.get<T>(); }
    business::TasksManager& tasks() { return get<business::TasksManager>(); }
    shell::GlobalStateManager& state() { return get<shell::GlobalStateManager>(); }
    shell::NavigationManager& menu() { return get<shell::NavigationManager>(); }
    // The main menu's row of a counted section ("today", "projects").
    ui::MenuItem& menuRow(const std::string& section) { return *menu().menuItemsDictionary().at(section); }
    // The counter answers the menu model took since the last forget().
    std::size_t answersSinceForget() { return menu().answerCount() - answersAtForget_; }

    // The event is taken by value, so a test can pass a temporary or change and send its own event
    // again. A shared_ptr payload is still shared, which lets a test read the id set on its task.
    // To look at the state before the store has answered, call app.dispatchEvent directly and
    // settle later.
    template <typename E> void dispatch(E event)
    {
        app.dispatchEvent(event);
        settle();
    }
    // Pass a text item as std::string: a bare literal would sit in the std::any as const char*,
    // and a cast to std::string would fail. Without an item the section reads like "today null".
    void goTo(const std::string& id, std::any item = {})
    {
        state().sectionChanged(std::make_shared<ui::Section>(id, std::move(item)));
        settle();
    }

    // Rows written straight into the file; dates may be written relative to now.
    void write(std::string_view script) { exec(test::RelativeDateScript::fill(script)); }
    static Ids titles(const std::shared_ptr<model::TaskList>& list) { return test::titles(list); }
    // Resets what was recorded, not the database or the held lists. The menu model's own count
    // keeps running, so its present value becomes the baseline: with 14 answers here and 15 later,
    // answersSinceForget gives 1.
    void forget()
    {
        records.clear();
        notices->shown.clear();
        notices->errors.clear();
        answersAtForget_ = menu().answerCount();
    }

    // Members are destroyed in reverse order of declaration, so the subscription and the maps go
    // before the registry, and the registry before this dispatcher. Keep the dispatcher first,
    // since the maps and managers are constructed on it.
    platform::events::EventDispatcher app;
    platform::maps::InstanceRegistry registry;
    std::shared_ptr<test::RecordedNotices> notices = std::make_shared<test::RecordedNotices>();
    // "CREATE TASK t1 id", "UPDATE TASK t1 isDone": each record change capture sent.
    Ids records;
    // Not owned here: it points at the monitor made last and is valid only while the receiver of
    // that monitor keeps it. It stays null until the sync manager asks for one, which tests use to
    // tell that the engine is asleep.
    ManualMonitor* monitor = nullptr;

private:
    // The registry holds just the notices at this point, so a map cannot fetch a store or manager
    // while it is being constructed; those are put in afterwards.
    void createMaps()
    {
        maps.push_back(std::make_unique<ContactsEventMap>(app, registry));
        maps.push_back(std::make_unique<ContextsEventMap>(app, registry));
        maps.push_back(std::make_unique<InterManagerInjectionMap>(app, registry));
        maps.push_back(std::make_unique<NavigationEventMap>(app, registry));
        maps.push_back(std::make_unique<NotificationsEventMap>(app, registry));
        maps.push_back(std::make_unique<PreferencesEventMap>(app, registry));
        maps.push_back(std::make_unique<ProjectsEventMap>(app, registry));
        maps.push_back(std::make_unique<TagsEventMap>(app, registry));
        maps.push_back(std::make_unique<TasksEventMap>(app, registry));
    }

    // The database-backed stores share the one service of the base fixture, the same database the
    // tests write their rows to.
    void createStores()
    {
        auto& db = service();
        registry.put(std::make_shared<data::TaskDAO>(db));
        registry.put(std::make_shared<data::TasksGateway>(db));
        registry.put(std::make_shared<data::ProjectDAO>(db));
        registry.put(std::make_shared<data::ContextDAO>(db));
        registry.put(std::make_shared<data::TagDAO>(db));
        registry.put(std::make_shared<data::Contacts>(db));
        registry.put(std::make_shared<data::SourceDAO>(db));
        registry.put(std::make_shared<data::Notifications>(db));
        registry.put(std::make_shared<data::RecurrenceDAO>(db));
        registry.put(std::make_shared<sync::Syncing>(db));
        registry.put(std::make_shared<data::UserDAO>(db));
        registry.put(std::make_shared<data::Preferences>(db));
        registry.put(std::make_shared<data::Stats>(db));
        registry.put(std::make_shared<navigators::MapDescriptor>());
        registry.put(std::make_shared<shell::CSSEmbeddedAsset>());
    }

    // Runs after createStores because the menu model's constructor argument is fetched from the
    // registry here, and the asset must already be in it.
    void createManagers()
    {
        registry.put(std::make_shared<sync::UserManager>(app, PASSWORD_KEY));
        registry.put(std::make_shared<business::PreferencesManager>(app));
        registry.put(std::make_shared<business::ProjectsManager>(app));
        registry.put(std::make_shared<business::ContextsManager>(app));
        registry.put(std::make_shared<business::TagsManager>(app));
        registry.put(std::make_shared<shell::GlobalStateManager>(app, loop));
        registry.put(std::make_shared<business::TasksManager>(app));
        registry.put(std::make_shared<shell::NavigationManager>(app, get<shell::CSSEmbeddedAsset>()));
        registry.put(std::make_shared<sync::SyncManager>(app, loop, [this](std::int64_t) {
            auto made = std::make_unique<ManualMonitor>();
            // The raw pointer is noted before ownership leaves with the return, so a test can play
            // the service's answer through monitor->report.
            monitor = made.get();
            return made;
        }));
        registry.put(std::make_shared<business::NotificationsManager>(app));
        registry.put(std::make_shared<business::ContactsManager>(app));
    }

    std::vector<std::unique_ptr<platform::maps::EventMap>> maps;
    platform::events::Subscription changeLog;
    std::size_t answersAtForget_ = 0;
};

} // namespace tivora::maps::testing
