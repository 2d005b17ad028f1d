#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "business/PreferencesManager.h"
#include "model/vos/ChangeResult.h"
#include "model/vos/User.h"
#include "platform/async/Fault.h"
#include "platform/binding/Property.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"
#include "sync/PullLists.h"
#include "sync/ServiceMonitor.h"
#include "sync/Syncing.h"

namespace tivora::sync {

// The two conversations with the sync service: the account sync of a registered user
// (log `sync_log`) and the sharing channel of a user without an account (log
// `sync_log_share`).
enum class SyncChannel { Account, Share };

// Decides when the app talks to the sync service and what it says. Turns change
// results into change-log records; syncs 5 seconds after the last change, every 30
// minutes and on demand while the service answers; cuts the log into push chunks;
// walks the pull entity type by entity type; keeps the time of the last completed
// pull; switches the sharing channel by what is shared; reports failed syncs.
//
// It talks to nobody itself: its requests go out on the application dispatcher, and
// the sync event map runs the stores and the remote calls and hands the answers back
// to the operations below. Each channel runs one sync at a time: from its start
// request until the chain ends (the pull is finished, an answer refuses, or a fault
// of a remote or store call comes back), further attempts on it do nothing.
class SyncManager : public platform::events::EventDispatcher
{
public:
    static constexpr const char* SYNC_STATUS_CHANGED = "syncStatusChanged";
    static constexpr const char* SYNC_ENABLED_CHANGED = "syncEnabledChanged";
    static constexpr const char* SYNC_DATE_CHANGED = "syncDateChanged";

    static constexpr const char* ERROR_TITLE = "Synchronization error";
    static constexpr const char* INVALID_LOGIN = "INVALID_LOGIN";
    static constexpr const char* ERROR_LOGIN = "ERROR_LOGIN";
    static constexpr const char* INVALID_LOGIN_DESCRIPTION =
        "Your current login information is not valid. Please update it in the Settings screen.";
    static constexpr const char* RELATED_USER = "USER";

    static constexpr std::int64_t DEBOUNCE_MS = 5000;
    static constexpr std::int64_t PERIOD_MS = 1800000;
    static constexpr std::int64_t FIRST_POLL_MS = 50000;
    static constexpr std::int64_t POLL_MS = 1800000;
    static constexpr std::size_t CHUNK_SIZE = 10;
    static constexpr std::size_t FETCH_SIZE = 10;
    // How far before the last pull the share log looks for renamed projects and
    // contacts: their times come from this device's clock, the pull's from the service's.
    static constexpr std::chrono::milliseconds SHARE_SINCE_MARGIN{std::chrono::hours(1)};

    SyncManager(platform::events::EventDispatcher& dispatcher, platform::loop::RunLoop& loop,
                ServiceMonitorFactory monitorFactory);
    ~SyncManager() override;
    SyncManager(const SyncManager&) = delete;
    SyncManager& operator=(const SyncManager&) = delete;

    // "syncing", "offline" (initial) or "sleeping"; announced with "syncStatusChanged".
    const std::string& syncStatus() const { return syncStatus_.get(); }
    const platform::binding::Property<std::string>& syncStatusProperty() const { return syncStatus_; }
    // The preference "syncEnabled" reads as 1; announced with "syncEnabledChanged".
    bool syncEnabled() const { return syncEnabled_.get(); }
    const platform::binding::Property<bool>& syncEnabledProperty() const { return syncEnabled_; }
    // The time of the last completed pull, the epoch when there is none; announced
    // with "syncDateChanged" on every change of the preferences.
    platform::date::TimePoint syncedOn() const { return syncedOn_.get(); }
    const platform::binding::Property<platform::date::TimePoint>& syncedOnProperty() const { return syncedOn_; }

    // Injected: the preferences first, then the user (again after each change of it).
    void setPreferencesManager(business::PreferencesManager& preferences);
    void setUser(std::shared_ptr<model::User> user);
    // Clears the remote client's session id; called after a duplicate-session fault.
    void setSessionReset(std::function<void()> resetSession);

    // Triggers.
    void startSync();
    void manualSync();
    void suspendSync(bool suspend);

    // Change capture.
    void itemChanged(const model::ChangeResult& change);
    void itemsChanged(const std::vector<model::ChangeResult>& changes);

    // Answers of the chain, in the order a sync meets them.
    void logRetrieved(const LogRecords& data, bool share = false);
    // True when the push was taken ("1"): the caller deletes the pushed rows and goes on.
    // Anything else ends the channel's sync; a refusal ("0") is reported.
    bool pushFinished(const nlohmann::json& answer, SyncChannel channel = SyncChannel::Account);
    // The pull answer: starts the walk, or ends the sync when the answer refuses or
    // carries no service time.
    void pullAnswered(const nlohmann::json& answer);
    // True when the fetched records may be stored; otherwise the sync has ended.
    bool fetchAnswered(const nlohmann::json& answer);
    // After a fetch is stored, with the ids it asked for (whatever came back): sends the
    // next fetch, or ends the pull when every list is done.
    void pullEntitiesFinished(PullLists allItems, const std::vector<std::string>& doneIds,
                              const std::string& entityType, platform::date::TimePoint date);
    // The same for the walk of tasks alone.
    void pullTasksFinished(std::vector<std::string> allTaskIds, const std::vector<std::string>& doneIds,
                           platform::date::TimePoint date);
    // Keeps the pull's time as "syncedOn" and ends the account sync.
    void pullFinished(platform::date::TimePoint date);
    // The service's time of a share pull answer when its tasks may be stored; none when
    // the sync has ended.
    platform::date::OptionalDate sharePullAnswered(const nlohmann::json& answer);
    // Keeps the pull's time, ends the sharing sync and asks what is still shared.
    void sharedPullFinished(platform::date::TimePoint date);
    // Switches sharing on while anything is shared, off when nothing is.
    void resetSharing(const SharedTotals& totals);
    void resetSyncedOn();
    // The device is about to leave its account, or to merge its data into or replace
    // it by another account's. An account sync still under way belongs to the old
    // account: it stops at its next step without writing, deleting or reporting
    // anything more, and the new account's first sync, if any, follows.
    void accountChanging();

    // Errors. A refused answer ("0") slides a message down the first time in a run and
    // adds an activity entry every time.
    void checkSyncResult(const nlohmann::json& answer);
    // A fault of a remote call, or of a store call, within a sync of `channel`.
    void checkSyncFault(const platform::async::Fault& fault, SyncChannel channel = SyncChannel::Account);
    // An answer the sync took only in part, because it carried more than was asked.
    void noteAnswerFault(const platform::async::Fault& fault);
    // The last fault that ended a sync, or that an answer taken in part carried; none
    // before the first. Faults reach the user only as the refusals above, so this is
    // what a report on the app's syncs reads.
    const std::optional<platform::async::Fault>& lastFault() const { return lastFault_; }

    // "firstUsedOn", or now when it is missing.
    platform::date::TimePoint getFirstUsedOn() const;

private:
    void startupCheck();
    void attemptSync(bool recovery = false);
    void resetStatus();
    bool reachable() const;
    bool accountSyncOn() const;
    bool shareSyncOn() const;
    void endChain(SyncChannel channel);
    void failChain(const nlohmann::json& answer, SyncChannel channel);
    void finishPull(platform::date::TimePoint date, SyncChannel channel);
    // Ends an account sync begun before the last account change; false for a current one.
    bool abandonedAccountChain();
    // Starts the sync that waited for an abandoned one to end; false when none waited.
    bool restartAfterAccountChange();
    void armLongTimer();
    void monitorAnnounced();
    void preferencesChanged(platform::events::Event& event);
    bool storedSyncEnabled() const;
    platform::date::TimePoint storedSyncedOn() const;
    platform::fields::Value preference(const char* key) const;
    void setPreference(const char* key, platform::fields::Value value);
    void send(platform::events::Event& event);

    platform::events::EventDispatcher& dispatcher_;
    platform::loop::RunLoop& loop_;
    ServiceMonitorFactory monitorFactory_;
    std::unique_ptr<ServiceMonitor> monitor_;
    platform::events::Subscription monitorStatus_;
    business::PreferencesManager* preferences_ = nullptr;
    platform::events::Subscription preferencesChange_;
    std::function<void()> resetSession_;
    std::optional<platform::loop::TimerId> debounceTimer_;
    std::optional<platform::loop::TimerId> longTimer_;
    bool active_ = true;
    bool errorShown_ = false;
    bool accountInFlight_ = false;
    bool shareInFlight_ = false;
    // Set by the immediate retry after a duplicate session, until another trigger starts a sync.
    bool sessionRetried_ = false;
    // Account changes so far, and how many there had been when the account sync under
    // way began.
    std::uint64_t accountChanges_ = 0;
    std::uint64_t chainAccountChanges_ = 0;
    bool restartAfterAccountChange_ = false;
    std::shared_ptr<model::User> user_;
    std::optional<platform::async::Fault> lastFault_;
    platform::binding::Property<std::string> syncStatus_;
    platform::binding::Property<bool> syncEnabled_;
    platform::binding::Property<platform::date::TimePoint> syncedOn_;
};

} // namespace tivora::sync
