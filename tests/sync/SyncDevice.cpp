/*
 * Plays one phone in tests that need several: it builds the app on a folder of its own, sends it
 * the requests that screens send, and records the events that come back. The constructor prepares
 * the database file and the application, and start() then loads the user and begins the recording.
 * Requests mostly go through the application dispatcher, and each one then runs the shared loop
 * until idle, so the recorded vectors and the file can be checked on return. That loop also runs
 * the pending work of other devices in the same test. Requests read user(), so start() comes
 * before them.
 */
#include "sync/SyncDevice.h"

#include <gtest/gtest.h>

#include "data/Preferences.h"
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
#include "platform/sql/ScriptDatabase.h"
#include "support/FileQuery.h"
#include "sync/ServiceMonitor.h"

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

} // namespace

// The initialisers lean on the declaration order in the class: folder_ comes first, because file_
// and runtime_ are both built from its path. Moving file_ above folder_ would read a folder that
// does not exist yet.
SyncDevice::SyncDevice(platform::loop::ManualRunLoop& loop, const std::string& serviceAddress,
                       const std::string& pingHost)
    : loop_(loop), file_(folder_.path() / "storage" / model::DatabaseSetup::DB_NAME),
      runtime_({folder_.path() / "app", folder_.path() / "storage", folder_.path() / "home", std::string("Linux"),
                std::string("6.1.0"), 160})
{
    // The file is in place before the start, as on a phone that ran the app before, so
    // a test can fill it first.
    std::filesystem::create_directories(file_.parent_path());
    // ADD_FAILURE marks the test as failed but does not leave the constructor, so the application
    // is still built and the destructor can rely on it.
    if (auto fault = platform::sql::writeDatabaseFromScript(file_, model::DatabaseSetup::blueprintSql()))
        ADD_FAILURE() << "cannot build the device's database: " << fault->message;
    app::ApplicationSettings settings;
    settings.syncUrl = serviceAddress;
    settings.passwordKey = PASSWORD_KEY;
    // Passes a factory rather than a monitor, so the application decides when one is made and with
    // which poll interval.
    settings.monitors = reachabilityMonitor(loop, pingHost);
    settings.clientOptions = clientOptions();
    application_ = std::make_unique<app::Application>(runtime_, loop, std::move(settings), notices_);
}

// Pending turns run first, while the application they may call still exists. The subscriptions go
// before the application, since the status listener reaches the engine through application_. The
// last settle runs what the teardown itself queued, so nothing of this device is left on the loop
// it shares.
SyncDevice::~SyncDevice()
{
    settle();
    subscriptions_.clear();
    application_.reset();
    settle();
}

// Each subscription is kept in subscriptions_, which the destructor clears. The error listeners
// dereference the event's fault, so an error event has to carry one.
void SyncDevice::listen()
{
    using events::RegisteredUserStateEvent;
    using events::UserStateEvent;
    auto& app = application_->dispatcher();
    subscriptions_.push_back(app.listen(RegisteredUserStateEvent::VALIDATE_ERROR, [this](Event& event) {
        signInErrors.push_back(*as<RegisteredUserStateEvent>(event).fault);
    }));
    subscriptions_.push_back(app.listen(RegisteredUserStateEvent::UPDATE_ERROR, [this](Event& event) {
        accountWarnings.push_back(*as<RegisteredUserStateEvent>(event).fault);
    }));
    subscriptions_.push_back(app.listen(UserStateEvent::UPDATE_RESULT, [this](Event&) { ++userSaves; }));
    subscriptions_.push_back(app.listen(UserStateEvent::UPDATE_ERROR, [this](Event& event) {
        userSaveErrors.push_back(*as<UserStateEvent>(event).fault);
    }));
    subscriptions_.push_back(app.listen(events::NotificationEvent::ADD, [this](Event& event) {
        activity.push_back(as<events::NotificationEvent>(event).item);
    }));
    subscriptions_.push_back(app.listen(events::SlidePopupEvent::OPEN, [this](Event& event) {
        popups.push_back(as<events::SlidePopupEvent>(event).message->text.value_or(""));
    }));
    // The status is read back from the engine at the moment of the event, so statuses holds one
    // entry per announcement, repeats included.
    subscriptions_.push_back(engine().listen(SyncManager::SYNC_STATUS_CHANGED,
                                             [this](Event&) { statuses.push_back(engine().syncStatus()); }));
}

void SyncDevice::start()
{
    // A start-up error fails the test without stopping it; listening and settling go on.
    if (auto& setup = application_->start(); setup.error)
        ADD_FAILURE() << "the device cannot start: " << setup.error->message;
    // Every answer of the start-up comes in a later turn, so nothing is missed.
    listen();
    settle();
}

void SyncDevice::signIn(const std::string& email, const std::string& password)
{
    events::RegisteredUserEvent request(events::RegisteredUserEvent::SAVE);
    // The request carries a copy, so the new address and password do not touch the user the app
    // holds until the app itself accepts them.
    request.user = std::make_shared<model::User>(*user());
    request.user->setEmail(email);
    request.user->setPassword(password);
    app().dispatchEvent(request);
    settle();
}

void SyncDevice::signInWithInstructions(const std::string& email, const std::string& password, bool merge)
{
    // Differs from signIn() in the event type and in the merge choice that travels with it.
    events::RegisteredUserEvent request(events::RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS);
    request.user = std::make_shared<model::User>(*user());
    request.user->setEmail(email);
    request.user->setPassword(password);
    request.merge = merge;
    app().dispatchEvent(request);
    settle();
}

void SyncDevice::unlink()
{
    events::RegisteredUserEvent request(events::RegisteredUserEvent::REMOVE);
    // Sends the current user itself, not a copy, as nothing on it is edited here.
    request.user = user();
    app().dispatchEvent(request);
    settle();
}

void SyncDevice::syncNow()
{
    events::SyncingEvent request(events::SyncingEvent::START_MANUAL);
    app().dispatchEvent(request);
    settle();
}

void SyncDevice::switchSync(bool on)
{
    // The flag is written as a 64-bit integer, 1 for on and 0 for off; setPreference() does the
    // settling.
    setPreference(data::Preferences::SYNC_ENABLED, std::int64_t{on ? 1 : 0});
}

void SyncDevice::setPreference(const std::string& key, platform::fields::Value value)
{
    // Goes straight to the preferences manager instead of through the dispatcher.
    get<business::PreferencesManager>().setPreference(key, std::move(value));
    settle();
}

void SyncDevice::shareAs(const std::string& name, const std::string& email)
{
    // A UserEvent, not the RegisteredUserEvent of signIn(), and no password is set. The outcome
    // therefore shows in userSaves or userSaveErrors.
    events::UserEvent save(events::UserEvent::SAVE);
    save.user = std::make_shared<model::User>(*user());
    save.user->setName(name);
    save.user->setEmail(email);
    app().dispatchEvent(save);
    settle();
}

// The returned task is the same object the request carried, so a test can edit it and hand it to
// saveTask() or deleteTask(). With `assignedTo` empty, neither the assignee nor the shared flag is
// set.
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
    app().dispatchEvent(add);
    settle();
    return task;
}

void SyncDevice::saveTask(const std::shared_ptr<model::Task>& changed)
{
    events::TaskEvent save(events::TaskEvent::SAVE, changed);
    app().dispatchEvent(save);
    settle();
}

void SyncDevice::deleteTask(const std::shared_ptr<model::Task>& task)
{
    events::TaskEvent remove(events::TaskEvent::DELETE, task);
    app().dispatchEvent(remove);
    settle();
}

std::shared_ptr<model::Project> SyncDevice::addProject(const std::string& name)
{
    // Built like a task in addTask(): owned by the current user, and returned as the object that
    // was sent.
    auto project = std::make_shared<model::Project>();
    project->setName(name);
    project->setUserId(user()->id());
    events::ProjectEvent add(events::ProjectEvent::ADD, project);
    app().dispatchEvent(add);
    settle();
    return project;
}

std::vector<platform::sql::Row> SyncDevice::query(const std::string& sql, const platform::sql::Parameters& parameters)
{
    return test::queryFile(file_, sql, parameters);
}

std::vector<std::string> SyncDevice::column(const std::string& sql)
{
    return test::queryColumn(file_, sql);
}

std::vector<std::string> SyncDevice::taskRows()
{
    // COALESCE is needed because joining text to NULL gives NULL, which would hide the id as well.
    // A task "t1" without a title reads as "t1 ", with the space kept.
    return column("SELECT id || ' ' || COALESCE(title, '') AS v FROM task ORDER BY id");
}

// The table name is joined into the text because SQL parameters can stand for values, not for
// table names.
std::size_t SyncDevice::count(const std::string& table)
{
    // Only the fixed names of the schema reach here.
    auto rows = query("SELECT COUNT(*) AS total FROM " + table);
    // COUNT(*) gives one row even for an empty table, so the first branch covers only a query that
    // returned no rows.
    return rows.empty() ? 0 : static_cast<std::size_t>(platform::fields::toInteger(rows.front().at("total")));
}

} // namespace tivora::sync::testing
