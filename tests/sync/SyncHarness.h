#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "business/PreferencesManager.h"
#include "data/Preferences.h"
#include "events/SyncingEvent.h"
#include "model/vos/ChangeLog.h"
#include "model/vos/Message.h"
#include "model/vos/Notification.h"
#include "model/vos/User.h"
#include "platform/events/EventDispatcher.h"
#include "platform/remote/RemoteClient.h"
#include "support/DatabaseFixture.h"
#include "support/LoopbackSyncService.h"
#include "sync/SyncManager.h"
#include "sync/Syncing.h"

namespace tivora::sync::testing {

// A reachability check whose outcomes the test gives.
class FakeMonitor final : public ServiceMonitor
{
public:
    void start() override { started = true; }
    bool available() const override { return available_; }
    void setPollInterval(std::int64_t ms) override { pollInterval = ms; }

    // A check answered: announces, as the real monitor does after its first check and
    // after every change.
    void report(bool available);

    bool started = false;
    std::int64_t pollInterval = 0;

private:
    bool available_ = false;
};

// The sync engine on a real database file, with its requests answered the way the
// sync event map answers them: the change-log and preference stores for the store
// requests, the loopback service over real HTTP for the remote ones. Fetched records
// are not written anywhere; the walk only needs their ids back.
class SyncHarness : public test::DatabaseFixture
{
protected:
    static constexpr const char* EMAIL = "ada@example.com";
    static constexpr const char* PASSWORD = "correct horse";
    static constexpr const char* USER_ID = "u1";

    SyncHarness();
    ~SyncHarness() override;

    // The user holds an account with sync switched on (or off), and its preferences
    // are loaded.
    void signIn(bool syncEnabled = true);
    // The user has no account; sharing is switched on.
    void shareWithoutAccount();
    // The user has no account and shares nothing: changes are only logged.
    void keepLocal();
    // The service answers its first reachability check; the attempt that follows runs
    // to its end.
    void connect();
    // Also writes a preference row for the user straight into the file.
    void storePreference(const std::string& key, const std::string& value);
    std::optional<std::string> storedPreference(const std::string& key);

    // Requests of `type` are kept back, unanswered, until `release`, which then
    // answers them and lets the later ones through.
    void hold(const std::string& type);
    void release();

    // The types of the requests the engine sent, in order, and how often one was sent.
    std::vector<std::string> sent;
    std::size_t count(const std::string& type) const;
    // The operations the service received, in order, without the reachability checks.
    std::vector<std::string> operations() const;
    // The number of ids of each fetch the service received: "PROJECT:10".
    std::vector<std::string> fetches() const;
    // The ids of the log rows of each push the service received.
    std::vector<std::vector<std::string>> pushedRows(const char* operation = "push") const;
    // "TYPE/id/field/action/value" of the rows of a log, in the order they are read.
    std::vector<std::string> logRows(const char* table = "sync_log");

    // A project row straight into the file, as the project store writes one.
    void insertProject(const std::string& id, const std::string& name, std::int64_t lastModifiedOn = 0);

    platform::events::EventDispatcher app;
    business::PreferencesManager preferences{app};
    data::Preferences preferenceStore{service()};
    Syncing store{service()};
    test::LoopbackSyncService remote;
    platform::remote::RemoteClient client;
    std::shared_ptr<model::User> user;
    std::string account;
    FakeMonitor* monitor = nullptr;
    int monitorsMade = 0;
    std::unique_ptr<SyncManager> engine;

    // "ADD TYPE/id/field/action/value/version" of every change-log request, as it was
    // when sent ("ADD_SHARED ..." for the share log; "NULL" for no value).
    std::vector<std::string> changeRequests;
    std::vector<std::shared_ptr<model::ChangeLog>> logged;
    std::vector<std::shared_ptr<model::ChangeLog>> loggedShared;
    std::vector<std::shared_ptr<model::Notification>> notices;
    std::vector<std::shared_ptr<model::Message>> popups;
    std::vector<platform::async::Fault> faults;
    std::vector<std::string> statuses;

private:
    void route(events::SyncingEvent& event);
    void routeStart(events::SyncingEvent& event);
    void push(const LogRecords& chunk);
    void pull(platform::date::TimePoint since);
    void fetch(const events::SyncingEvent& event);
    void sharePush(const LogRecords& data);
    void sharePull();
    template <typename OnAnswer>
    void remoteCall(const char* operation, nlohmann::json body, SyncChannel channel, OnAnswer onAnswer);
    template <typename T, typename OnAnswer>
    void storeCall(const platform::async::AsyncToken<T>& token, SyncChannel channel, OnAnswer onAnswer);

    std::set<std::string> holding_;
    std::vector<std::function<void()>> held_;
    std::vector<platform::events::Subscription> subscriptions_;
};

} // namespace tivora::sync::testing
