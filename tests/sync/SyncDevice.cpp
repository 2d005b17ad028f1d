#include "sync/SyncDevice.h"

#include <gtest/gtest.h>

#include "data/Contacts.h"
#include "data/ContextDAO.h"
#include "data/Preferences.h"
#include "data/ProjectDAO.h"
#include "data/RecurrenceDAO.h"
#include "data/TagDAO.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "data/UserDAO.h"
#include "events/NotificationEvent.h"
#include "events/ProjectEvent.h"
#include "events/RegisteredUserEvent.h"
#include "events/RegisteredUserStateEvent.h"
#include "events/SlidePopupEvent.h"
#include "events/SyncingEvent.h"
#include "events/TaskEvent.h"
#include "events/UserEvent.h"
#include "events/UserStateEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "model/vos/Message.h"
#include "platform/sql/Connection.h"
#include "platform/sql/ScriptDatabase.h"
#include "sync/DeviceWiring.h"
#include "sync/ServiceMonitor.h"
#include "sync/Syncing.h"

namespace tivora::sync::testing {

namespace {

using platform::events::as;
using platform::events::Event;

platform::remote::HttpOptions clientOptions()
{
    // Short, so a test of an answer that never comes waits little.
    platform::remote::HttpOptions options;
    options.timeout = std::chrono::milliseconds(2000);
    options.connectTimeout = std::chrono::milliseconds(2000);
    return options;
}

template <typename T> void provideStore(platform::maps::InstanceRegistry& registry)
{
    registry.provide<T>(
        [](platform::maps::InstanceRegistry& r) { return std::make_shared<T>(r.get<data::SQLService>()); });
}

template <typename T>
void provideManager(platform::maps::InstanceRegistry& registry, platform::events::EventDispatcher& app)
{
    registry.provide<T>([&app](platform::maps::InstanceRegistry&) { return std::make_shared<T>(app); });
}

} // namespace

SyncDevice::SyncDevice(platform::loop::ManualRunLoop& loop, const std::string& serviceAddress,
                       const std::string& pingHost)
    : loop_(loop), file_(folder_.path() / "tivora.db")
{
    if (auto fault = platform::sql::writeDatabaseFromScript(file_, model::DatabaseSetup::blueprintSql()))
        ADD_FAILURE() << "cannot build the device's database: " << fault->message;
    registry_.put(std::make_shared<data::SQLService>(loop, file_));
    provideStore<Syncing>(registry_);
    provideStore<data::TaskDAO>(registry_);
    provideStore<data::TasksGateway>(registry_);
    provideStore<data::ProjectDAO>(registry_);
    provideStore<data::ContextDAO>(registry_);
    provideStore<data::TagDAO>(registry_);
    provideStore<data::Contacts>(registry_);
    provideStore<data::RecurrenceDAO>(registry_);
    provideStore<data::UserDAO>(registry_);
    provideStore<data::Preferences>(registry_);
    provideManager<business::TasksManager>(registry_, app_);
    provideManager<business::ProjectsManager>(registry_, app_);
    provideManager<business::ContextsManager>(registry_, app_);
    provideManager<business::TagsManager>(registry_, app_);
    provideManager<business::ContactsManager>(registry_, app_);
    provideManager<business::PreferencesManager>(registry_, app_);
    registry_.put(std::make_shared<UserManager>(app_, PASSWORD_KEY));
    auto engine = std::make_shared<SyncManager>(app_, loop, reachabilityMonitor(loop, pingHost));
    engine->setPreferencesManager(registry_.get<business::PreferencesManager>());
    registry_.put(std::move(engine));

    // In the shell's order: the other maps, then the sync map, then the users map.
    maps_.push_back(std::make_unique<DeviceWiring>(app_, registry_));
    auto syncMap = std::make_unique<SyncingEventMap>(app_, registry_, loop, serviceAddress, clientOptions());
    syncMap_ = syncMap.get();
    maps_.push_back(std::move(syncMap));
    maps_.push_back(std::make_unique<UsersEventMap>(app_, registry_));
    listen();
    injectUser();
}

SyncDevice::~SyncDevice()
{
    settle();
    subscriptions_.clear();
    maps_.clear();
}

void SyncDevice::listen()
{
    using events::RegisteredUserStateEvent;
    using events::UserStateEvent;
    subscriptions_.push_back(app_.listen(RegisteredUserStateEvent::VALIDATE_ERROR, [this](Event& event) {
        signInErrors.push_back(*as<RegisteredUserStateEvent>(event).fault);
    }));
    subscriptions_.push_back(app_.listen(RegisteredUserStateEvent::UPDATE_ERROR, [this](Event& event) {
        accountWarnings.push_back(*as<RegisteredUserStateEvent>(event).fault);
    }));
    subscriptions_.push_back(app_.listen(UserStateEvent::UPDATE_RESULT, [this](Event&) { ++userSaves; }));
    subscriptions_.push_back(app_.listen(UserStateEvent::UPDATE_ERROR, [this](Event& event) {
        userSaveErrors.push_back(*as<UserStateEvent>(event).fault);
    }));
    subscriptions_.push_back(app_.listen(events::NotificationEvent::ADD, [this](Event& event) {
        activity.push_back(as<events::NotificationEvent>(event).item);
    }));
    subscriptions_.push_back(app_.listen(events::SlidePopupEvent::OPEN, [this](Event& event) {
        popups.push_back(as<events::SlidePopupEvent>(event).message->text.value_or(""));
    }));
    subscriptions_.push_back(engine().listen(SyncManager::SYNC_STATUS_CHANGED,
                                             [this](Event&) { statuses.push_back(engine().syncStatus()); }));
}

// The user goes to the preferences, the tasks and the sync engine, again after each
// change of it, as the inter-manager injection binds it.
void SyncDevice::injectUser()
{
    subscriptions_.push_back(get<UserManager>().listen(UserManager::USER_CHANGE, [this](Event&) {
        auto held = user();
        get<business::PreferencesManager>().setUser(held);
        get<business::TasksManager>().setUser(held);
        engine().setUser(held);
    }));
}

void SyncDevice::start()
{
    get<data::UserDAO>().getAll().addResponder([this](const data::Rows<model::User>& rows) {
        get<UserManager>().setUsers(rows.value_or(data::RowList<model::User>{}));
    });
    settle();
}

void SyncDevice::signIn(const std::string& email, const std::string& password)
{
    events::RegisteredUserEvent request(events::RegisteredUserEvent::SAVE);
    request.user = std::make_shared<model::User>(*user());
    request.user->setEmail(email);
    request.user->setPassword(password);
    app_.dispatchEvent(request);
    settle();
}

void SyncDevice::signInWithInstructions(const std::string& email, const std::string& password, bool merge)
{
    events::RegisteredUserEvent request(events::RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS);
    request.user = std::make_shared<model::User>(*user());
    request.user->setEmail(email);
    request.user->setPassword(password);
    request.merge = merge;
    app_.dispatchEvent(request);
    settle();
}

void SyncDevice::unlink()
{
    events::RegisteredUserEvent request(events::RegisteredUserEvent::REMOVE);
    request.user = user();
    app_.dispatchEvent(request);
    settle();
}

void SyncDevice::syncNow()
{
    events::SyncingEvent request(events::SyncingEvent::START_MANUAL);
    app_.dispatchEvent(request);
    settle();
}

void SyncDevice::switchSync(bool on)
{
    setPreference(data::Preferences::SYNC_ENABLED, std::int64_t{on ? 1 : 0});
}

void SyncDevice::setPreference(const std::string& key, platform::fields::Value value)
{
    get<business::PreferencesManager>().setPreference(key, std::move(value));
    settle();
}

void SyncDevice::shareAs(const std::string& name, const std::string& email)
{
    events::UserEvent save(events::UserEvent::SAVE);
    save.user = std::make_shared<model::User>(*user());
    save.user->setName(name);
    save.user->setEmail(email);
    app_.dispatchEvent(save);
    settle();
}

std::shared_ptr<model::Task> SyncDevice::addTask(const std::string& title, const std::string& assignedTo)
{
    auto task = std::make_shared<model::Task>();
    task->setTitle(title);
    task->setUserId(user()->id());
    if (!assignedTo.empty()) {
        task->setAssignedToId(assignedTo);
        task->setIsShared(true);
    }
    events::TaskEvent add(events::TaskEvent::ADD, task);
    app_.dispatchEvent(add);
    settle();
    return task;
}

void SyncDevice::saveTask(const std::shared_ptr<model::Task>& changed)
{
    events::TaskEvent save(events::TaskEvent::SAVE, changed);
    app_.dispatchEvent(save);
    settle();
}

void SyncDevice::deleteTask(const std::shared_ptr<model::Task>& task)
{
    events::TaskEvent remove(events::TaskEvent::DELETE, task);
    app_.dispatchEvent(remove);
    settle();
}

std::shared_ptr<model::Project> SyncDevice::addProject(const std::string& name)
{
    auto project = std::make_shared<model::Project>();
    project->setName(name);
    project->setUserId(user()->id());
    events::ProjectEvent add(events::ProjectEvent::ADD, project);
    app_.dispatchEvent(add);
    settle();
    return project;
}

std::vector<platform::sql::Row> SyncDevice::query(const std::string& sql, const platform::sql::Parameters& parameters)
{
    platform::sql::Connection connection;
    if (auto fault = connection.open(file_, {platform::sql::OpenMode::ReadWrite}))
        ADD_FAILURE() << fault->message;
    auto outcome = connection.execute(sql, parameters);
    if (!outcome.ok()) {
        ADD_FAILURE() << outcome.fault().message << " in " << sql;
        return {};
    }
    return outcome.value().data.value_or(std::vector<platform::sql::Row>{});
}

std::vector<std::string> SyncDevice::column(const std::string& sql, const char* name)
{
    std::vector<std::string> out;
    for (const auto& row : query(sql)) {
        auto found = row.find(name);
        out.push_back(found == row.end() || platform::fields::isNull(found->second)
                          ? std::string("NULL")
                          : platform::fields::toText(found->second));
    }
    return out;
}

std::vector<std::string> SyncDevice::taskRows()
{
    return column("SELECT id || ' ' || COALESCE(title, '') AS v FROM task ORDER BY id");
}

std::size_t SyncDevice::count(const std::string& table)
{
    // Only the fixed names of the schema reach here.
    auto rows = query("SELECT COUNT(*) AS total FROM " + table);
    return rows.empty() ? 0 : static_cast<std::size_t>(platform::fields::toInteger(rows.front().at("total")));
}

} // namespace tivora::sync::testing
