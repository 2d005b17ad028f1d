#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"
#include "business/ContactsManager.h"
#include "business/ContextsManager.h"
#include "business/PreferencesManager.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "model/vos/Notification.h"
#include "model/vos/Project.h"
#include "model/vos/Task.h"
#include "platform/async/Fault.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/ManualRunLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/sql/Row.h"
#include "support/RecordedNotices.h"
#include "support/TemporaryFolder.h"
#include "sync/SyncManager.h"
#include "sync/SyncingEventMap.h"
#include "sync/UserManager.h"

namespace tivora::sync::testing {

// One phone: the app below its screens on its own storage folder, whose database file
// is made from the blueprint before the start, a reachability monitor on the given
// service, and what the screens would have heard. Devices of one
// test share the test's run loop and the service.
class SyncDevice
{
public:
    // A test key only; the app's key is a build setting.
    static constexpr const char* PASSWORD_KEY = "2b7e151628aed2a6abf7158809cf4f3c";

    SyncDevice(platform::loop::ManualRunLoop& loop, const std::string& serviceAddress, const std::string& pingHost);
    ~SyncDevice();
    SyncDevice(const SyncDevice&) = delete;
    SyncDevice& operator=(const SyncDevice&) = delete;

    // Loads the user and its preferences, as the start-up does, and settles.
    void start();
    void settle() { loop_.runUntilIdle(); }

    // The account screen's requests.
    void signIn(const std::string& email, const std::string& password);
    void signInWithInstructions(const std::string& email, const std::string& password, bool merge);
    void unlink();
    void syncNow();
    void switchSync(bool on);
    // The sharing form: a name and an e-mail address for the user without an account.
    void shareAs(const std::string& name, const std::string& email);

    // Local changes, through the requests the screens send.
    // A task of the user; a shared one is assigned to the contact `assignedTo`.
    std::shared_ptr<model::Task> addTask(const std::string& title, const std::string& assignedTo = "");
    void saveTask(const std::shared_ptr<model::Task>& changed);
    void deleteTask(const std::shared_ptr<model::Task>& task);
    std::shared_ptr<model::Project> addProject(const std::string& name);

    // Sets a preference of the user, as the settings screens do.
    void setPreference(const std::string& key, platform::fields::Value value);

    // The application dispatcher, for requests sent without settling.
    platform::events::EventDispatcher& app() { return application_->dispatcher(); }
    const std::shared_ptr<model::User>& user() { return get<UserManager>().user(); }
    SyncManager& engine() { return get<SyncManager>(); }
    SyncingEventMap& syncMap() { return *application_->map<SyncingEventMap>(); }
    template <typename T> T& get() { return application_->get<T>(); }

    // The database file, read on a connection of its own.
    std::vector<platform::sql::Row> query(const std::string& sql, const platform::sql::Parameters& parameters = {});
    // "id title" of every task row, by id.
    std::vector<std::string> taskRows();
    // The first column of every row, as text (NULL as "NULL").
    std::vector<std::string> column(const std::string& sql);
    std::size_t count(const std::string& table);

    // What the screens heard.
    std::vector<platform::async::Fault> signInErrors;    // "RegisteredUserStateEvent.VALIDATE_ERROR"
    std::vector<platform::async::Fault> accountWarnings; // "RegisteredUserStateEvent.UPDATE_ERROR"
    int userSaves = 0;                                   // "UserStateEvent.UPDATE_RESULT"
    std::vector<platform::async::Fault> userSaveErrors;  // "UserStateEvent.UPDATE_ERROR"
    std::vector<std::shared_ptr<model::Notification>> activity;
    std::vector<std::string> popups;
    std::vector<std::string> statuses;

private:
    void listen();

    platform::loop::ManualRunLoop& loop_;
    test::TemporaryFolder folder_;
    std::filesystem::path file_;
    platform::runtime::Runtime runtime_;
    std::shared_ptr<test::RecordedNotices> notices_ = std::make_shared<test::RecordedNotices>();
    std::unique_ptr<app::Application> application_;
    std::vector<platform::events::Subscription> subscriptions_;
};

} // namespace tivora::sync::testing
