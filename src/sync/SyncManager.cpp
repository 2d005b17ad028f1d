/*
 * Drives each sync as a chain of requests and answers. Triggers lead to attemptSync(), which sends
 * a start request on the dispatcher; the answers come back through the public operations, which
 * send the next request or end the chain. An account chain runs from logRetrieved() over pushes to
 * the pull answer, the walk of fetches and finishPull(). One in-flight flag per channel blocks a
 * second chain, so a path that ends a chain has to clear its flag. The steps of an account chain
 * first test whether the account has changed since it began.
 */
#include "sync/SyncManager.h"

#include <algorithm>
#include <any>
#include <span>
#include <utility>

#include "data/Preferences.h"
#include "events/ChangeLogEvent.h"
#include "events/NotificationEvent.h"
#include "events/PreferenceChangeEvent.h"
#include "events/SlidePopupEvent.h"
#include "events/SyncingEvent.h"
#include "model/constants/Synchronization.h"
#include "model/vos/Message.h"
#include "model/vos/Notification.h"
#include "platform/date/DateText.h"
#include "platform/remote/Envelope.h"
#include "platform/remote/FaultCodes.h"
#include "sync/ChangeCapture.h"
#include "sync/PushChunk.h"

namespace tivora::sync {

namespace {

using data::Preferences;
using events::SyncingEvent;
using model::Synchronization;
using nlohmann::json;
namespace date = platform::date;

using platform::remote::Envelope;

date::OptionalDate serverTimeOf(const json& answer)
{
    return date::parseIsoUtc(platform::remote::textOf(answer, "serverTime"));
}

// Copies at most `count` ids and fewer when the list is shorter: 23 distinct ids fetched by 10 go
// out as 10, 10 and 3.
std::vector<std::string> firstOf(std::span<const std::string> ids, std::size_t count)
{
    return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(count, ids.size()))};
}

} // namespace

// No monitor or timer is made here; the first startupCheck() that finds a channel switched on
// makes them.
SyncManager::SyncManager(platform::events::EventDispatcher& dispatcher, platform::loop::RunLoop& loop,
                         ServiceMonitorFactory monitorFactory)
    : dispatcher_(dispatcher), loop_(loop), monitorFactory_(std::move(monitorFactory)),
      syncStatus_(*this, SYNC_STATUS_CHANGED, Synchronization::OFFLINE),
      syncEnabled_(*this, SYNC_ENABLED_CHANGED, false), syncedOn_(*this, SYNC_DATE_CHANGED, date::fromMs(0))
{}

SyncManager::~SyncManager()
{
    // The timer callbacks capture this object, so a pending timer must not outlive it.
    if (debounceTimer_)
        loop_.cancelTimer(*debounceTimer_);
    if (longTimer_)
        loop_.cancelTimer(*longTimer_);
}

void SyncManager::setPreferencesManager(business::PreferencesManager& preferences)
{
    preferences_ = &preferences;
    preferencesChange_ = preferences.listen(events::PreferenceChangeEvent::PREFERENCES_CHANGE,
                                            [this](platform::events::Event& event) { preferencesChanged(event); });
    // Until this point preference() had no store to read, so both properties still held their
    // initial values.
    syncEnabled_.set(storedSyncEnabled());
    syncedOn_.set(storedSyncedOn());
}

void SyncManager::setUser(std::shared_ptr<model::User> user)
{
    user_ = std::move(user);
    startupCheck();
}

void SyncManager::setSessionReset(std::function<void()> resetSession)
{
    resetSession_ = std::move(resetSession);
}

void SyncManager::startSync()
{
    if (debounceTimer_)
        loop_.cancelTimer(*debounceTimer_);
    // A new change restarts the wait: changes at 0, 3 and 6 seconds lead to one attempt at 11
    // seconds.
    debounceTimer_ = loop_.startTimer(DEBOUNCE_MS, [this] {
        // The timer has fired, so its id is dropped before the attempt; a later startSync() must
        // not cancel it.
        debounceTimer_.reset();
        attemptSync();
    });
    // The periodic attempt comes 30 minutes after the last change.
    if (longTimer_)
        armLongTimer();
}

void SyncManager::manualSync()
{
    attemptSync();
}

void SyncManager::suspendSync(bool suspend)
{
    active_ = !suspend;
    // Returns at once when suspending, as active_ is false by now. On resuming it attempts a sync
    // without waiting for a timer.
    startupCheck();
}

void SyncManager::itemChanged(const model::ChangeResult& change)
{
    // One instant for the whole change, so its records share their time.
    const auto now = date::now();
    const bool shared = isSharedChange(change);
    // Written only while the switch is off, so a run of shared changes does not store the
    // preference again each time.
    if (shared && !Preferences::isOn(preference(Preferences::SYNC_SHARE_ENABLED)))
        setPreference(Preferences::SYNC_SHARE_ENABLED, std::int64_t{1});
    for (const auto& record : changeRecords(change, now)) {
        events::ChangeLogEvent add(events::ChangeLogEvent::ADD, record);
        send(add);
        if (shared) {
            events::ChangeLogEvent addShared(events::ChangeLogEvent::ADD_SHARED, record);
            send(addShared);
        }
    }
}

void SyncManager::itemsChanged(const std::vector<model::ChangeResult>& changes)
{
    for (const auto& change : changes)
        itemChanged(change);
}

// Picks the next step by what was read: something to push goes out first, and an empty log leads
// on to the pull. Contacts and projects count by themselves because the share log can list ones
// modified since the last pull that have no log row. The account log is cut to CHUNK_SIZE, while
// the share log is sent whole.
void SyncManager::logRetrieved(const LogRecords& data, bool share)
{
    if (!share && abandonedAccountChain())
        return;
    const bool push = !data.log.empty() || !data.contacts.empty() || !data.projects.empty();
    if (push) {
        SyncingEvent request(share ? SyncingEvent::PUSH_SHARE : SyncingEvent::PUSH);
        request.syncData = share ? data : pushChunk(data, CHUNK_SIZE);
        request.user = user_;
        send(request);
        return;
    }
    SyncingEvent request(share ? SyncingEvent::PULL_SHARE : SyncingEvent::PULL);
    request.user = user_;
    request.since = syncedOn();
    send(request);
}

bool SyncManager::pushFinished(const json& answer, SyncChannel channel)
{
    // After an account change even a push that was taken returns false, so the caller does not
    // delete rows from a log that may now belong to another account.
    if (channel == SyncChannel::Account && abandonedAccountChain())
        return false;
    if (Envelope::of(answer).succeeded())
        return true;
    // An answer that is neither taken nor refused still ends the sync, or the channel
    // would never start another.
    failChain(answer, channel);
    return false;
}

void SyncManager::pullAnswered(const json& answer)
{
    if (abandonedAccountChain())
        return;
    // The service's time becomes the next syncedOn, so an answer without it cannot complete a pull
    // and fails the chain even if it reports success.
    auto time = serverTimeOf(answer);
    if (!Envelope::of(answer).succeeded() || !time) {
        failChain(answer, SyncChannel::Account);
        return;
    }
    std::string problem;
    auto lists = PullLists::fromAnswer(answer, &problem);
    // A malformed list is no refusal by the service, so it takes the path of a fault: it is kept
    // in lastFault_ and shows the user no popup.
    if (!lists) {
        checkSyncFault(platform::async::Fault{platform::remote::faultCodes::invalidAnswer,
                                              "The pull answer's \"" + problem + "\" is not a list of identifiers",
                                              "operation pull"},
                       SyncChannel::Account);
        return;
    }
    // Enters the walk with no ids done, so nothing is struck off and the first list that holds ids
    // is fetched.
    pullEntitiesFinished(std::move(*lists), {}, {}, *time);
}

bool SyncManager::fetchAnswered(const json& answer)
{
    if (abandonedAccountChain())
        return false;
    if (Envelope::of(answer).succeeded())
        return true;
    failChain(answer, SyncChannel::Account);
    return false;
}

// One step of the walk: strikes off the ids just asked for, then requests up to FETCH_SIZE ids of
// the first kind, in pullKinds() order, that has some left. With 12 tasks the walk fetches 10,
// then 2, before it leaves that kind. The remaining lists travel inside the request and come back
// with the next call, so this object keeps no state of the walk. Were doneIds just the ids that
// came back, one the service no longer has would be requested again and again.
void SyncManager::pullEntitiesFinished(PullLists allItems, const std::vector<std::string>& doneIds,
                                       const std::string& entityType, date::TimePoint date)
{
    if (abandonedAccountChain())
        return;
    allItems.remove(entityType, doneIds);
    for (const auto& kind : pullKinds()) {
        const auto ids = allItems.of(kind.entityType);
        if (ids.empty())
            continue;
        FetchRequest fetch{kind.entityType, firstOf(ids, FETCH_SIZE), allItems, date};
        SyncingEvent request(kind.request);
        request.syncData = std::move(fetch);
        request.user = user_;
        send(request);
        return;
    }
    pullFinished(date);
}

void SyncManager::pullTasksFinished(std::vector<std::string> allTaskIds, const std::vector<std::string>& doneIds,
                                    date::TimePoint date)
{
    if (abandonedAccountChain())
        return;
    // Striking off what was asked for shortens the list on each round, which is what ends this
    // walk.
    std::erase_if(allTaskIds, [&](const std::string& id) {
        return std::find(doneIds.begin(), doneIds.end(), id) != doneIds.end();
    });
    if (allTaskIds.empty()) {
        pullFinished(date);
        return;
    }
    TaskFetchRequest fetch{firstOf(allTaskIds, FETCH_SIZE), allTaskIds, date};
    SyncingEvent request(SyncingEvent::RETRIEVE_TASKS);
    request.syncData = std::move(fetch);
    request.user = user_;
    send(request);
}

void SyncManager::pullFinished(date::TimePoint date)
{
    finishPull(date, SyncChannel::Account);
}

date::OptionalDate SyncManager::sharePullAnswered(const json& answer)
{
    auto time = serverTimeOf(answer);
    if (!Envelope::of(answer).succeeded() || !time) {
        failChain(answer, SyncChannel::Share);
        return std::nullopt;
    }
    return time;
}

void SyncManager::sharedPullFinished(date::TimePoint date)
{
    // The chain is closed before the question goes out, so what resetSharing() changes in reply
    // meets a free channel.
    finishPull(date, SyncChannel::Share);
    SyncingEvent check(SyncingEvent::CHECK_SHARING);
    send(check);
}

void SyncManager::resetSharing(const SharedTotals& totals)
{
    // The switch follows what is still shared, so a channel that has nothing left to
    // carry goes quiet and one that has comes back.
    const bool anyShared = totals.log > 0 || totals.tasks > 0;
    const bool on = Preferences::isOn(preference(Preferences::SYNC_SHARE_ENABLED));
    // Stored only on a difference: totals of 0 rows and 2 tasks write "1" when the switch is off
    // and nothing when it is on.
    if (anyShared != on)
        setPreference(Preferences::SYNC_SHARE_ENABLED, std::string(anyShared ? "1" : "0"));
}

void SyncManager::resetSyncedOn()
{
    setPreference(Preferences::SYNCED_ON, std::string());
}

void SyncManager::accountChanging()
{
    // attemptSync() copies this counter when a chain begins. A chain begun at 3 finds 4 here at
    // its next step and knows that it is out of date.
    ++accountChanges_;
}

bool SyncManager::abandonedAccountChain()
{
    if (chainAccountChanges_ == accountChanges_)
        return false;
    // The flag has to fall before the restart, as attemptSync() starts nothing while an account
    // chain is in flight. A new chain may be running by the time this returns true, so callers
    // must return without touching it.
    endChain(SyncChannel::Account);
    resetStatus();
    restartAfterAccountChange();
    return true;
}

bool SyncManager::restartAfterAccountChange()
{
    // The wish is cleared before the attempt, so one account change leads to one restart.
    if (!std::exchange(restartAfterAccountChange_, false))
        return false;
    attemptSync();
    return true;
}

void SyncManager::checkSyncResult(const json& answer)
{
    const Envelope envelope = Envelope::of(answer);
    if (!envelope.refused())
        return;
    const std::string& code = envelope.code;
    const std::string& text = envelope.text;
    if (!errorShown_) {
        errorShown_ = true;
        events::SlidePopupEvent popup(events::SlidePopupEvent::OPEN);
        // The popup shows the service's own text even for an invalid login; the fixed description
        // goes into the activity entry alone.
        popup.message = std::make_shared<model::Message>(model::Message{ERROR_TITLE, text});
        send(popup);
    }
    auto entry = std::make_shared<model::Notification>();
    entry->setTitle(std::string(ERROR_TITLE));
    entry->setRelatedObjectId(user_ ? user_->id() : std::nullopt);
    entry->setRelatedObjectType(std::string(RELATED_USER));
    if (code == INVALID_LOGIN) {
        entry->setType(std::string(ERROR_LOGIN));
        entry->setDescription(std::string(INVALID_LOGIN_DESCRIPTION));
    } else {
        entry->setType(code);
        entry->setDescription(text);
    }
    events::NotificationEvent add(events::NotificationEvent::ADD, entry);
    send(add);
}

void SyncManager::checkSyncFault(const platform::async::Fault& fault, SyncChannel channel)
{
    lastFault_ = fault;
    endChain(channel);
    resetStatus();
    // A sync waiting for the new account goes first. The fault belongs to the old account then,
    // and its session is not retried.
    if (channel == SyncChannel::Account && restartAfterAccountChange())
        return;
    if (fault.code != platform::remote::faultCodes::duplicateSession)
        return;
    // One fresh session at once; if the service refuses that one too, the timers
    // bring the next attempt.
    if (sessionRetried_)
        return;
    // Set before the retry, and attemptSync(true) leaves it set, so a second duplicate-session
    // fault in a row stops at the test above. An ordinary trigger that starts a sync clears it.
    sessionRetried_ = true;
    if (resetSession_)
        resetSession_();
    attemptSync(true);
}

void SyncManager::noteAnswerFault(const platform::async::Fault& fault)
{
    lastFault_ = fault;
}

date::TimePoint SyncManager::getFirstUsedOn() const
{
    return Preferences::timeOf(preference(business::PreferencesManager::FIRST_USED_ON)).value_or(date::now());
}

// Runs after a change that may switch syncing on: the user, the preferences or the suspension. The
// monitor and the long timer are made once and then kept. Right after the monitor is made the
// service still counts as unavailable until its first check answers, and monitorAnnounced() then
// makes the attempt that could not start here.
void SyncManager::startupCheck()
{
    if (!active_ || !(accountSyncOn() || shareSyncOn()))
        return;
    if (!monitor_ && monitorFactory_) {
        monitor_ = monitorFactory_(FIRST_POLL_MS);
        if (monitor_) {
            // Subscribed before start(), so the first announcement cannot be missed.
            monitorStatus_ =
                monitor_->listen(ServiceMonitor::STATUS, [this](platform::events::Event&) { monitorAnnounced(); });
            monitor_->start();
        }
    }
    if (!longTimer_)
        armLongTimer();
    attemptSync();
}

// Starts at most one chain, the account sync before the sharing one. The sharing channel needs a
// user who is not registered, and an account chain still in flight holds it back too.
void SyncManager::attemptSync(bool recovery)
{
    if (accountInFlight_) {
        // A sync of the old account ends at its next step; this one follows it.
        if (chainAccountChanges_ != accountChanges_)
            restartAfterAccountChange_ = true;
        return;
    }
    if (accountSyncOn() && reachable()) {
        if (!recovery)
            sessionRetried_ = false;
        // Flag and counter are set before the request goes out, so an answer or a trigger that
        // arrives during send() finds the chain in place.
        accountInFlight_ = true;
        chainAccountChanges_ = accountChanges_;
        syncStatus_.set(Synchronization::SYNCING);
        SyncingEvent start(SyncingEvent::START);
        start.user = user_;
        send(start);
        return;
    }
    if (shareSyncOn() && user_ && !user_->isRegistered() && reachable() && !shareInFlight_) {
        if (!recovery)
            sessionRetried_ = false;
        shareInFlight_ = true;
        SyncingEvent start(SyncingEvent::START_SHARE);
        start.user = user_;
        // A last pull at 10:00 gives 09:00. With no pull yet, the epoch less an hour would be
        // negative, so it is held at the epoch.
        start.since = std::max(syncedOn() - SHARE_SINCE_MARGIN, date::fromMs(0));
        send(start);
    }
}

void SyncManager::resetStatus()
{
    syncStatus_.set(reachable() ? Synchronization::SLEEPING : Synchronization::OFFLINE);
}

bool SyncManager::reachable() const
{
    return monitor_ && monitor_->available();
}

bool SyncManager::accountSyncOn() const
{
    return syncEnabled_.get() && user_ && user_->isRegistered();
}

bool SyncManager::shareSyncOn() const
{
    return Preferences::isOn(preference(Preferences::SYNC_SHARE_ENABLED));
}

void SyncManager::endChain(SyncChannel channel)
{
    (channel == SyncChannel::Account ? accountInFlight_ : shareInFlight_) = false;
}

void SyncManager::failChain(const json& answer, SyncChannel channel)
{
    checkSyncResult(answer);
    endChain(channel);
    resetStatus();
    if (channel == SyncChannel::Account)
        restartAfterAccountChange();
}

void SyncManager::finishPull(date::TimePoint date, SyncChannel channel)
{
    if (channel == SyncChannel::Account && abandonedAccountChain())
        return;
    // This is the time of the pull answer, not of the walk's end, so changes the service takes
    // during the fetches fall after it and belong to the next pull.
    setPreference(Preferences::SYNCED_ON, Preferences::timeValue(date));
    endChain(channel);
    resetStatus();
}

void SyncManager::armLongTimer()
{
    if (longTimer_)
        loop_.cancelTimer(*longTimer_);
    longTimer_ = loop_.startTimer(PERIOD_MS, [this] {
        // The timer fires once, so it is armed anew here. Its old id is dropped first, or
        // armLongTimer() would cancel a timer that has already fired.
        longTimer_.reset();
        armLongTimer();
        attemptSync();
    });
}

void SyncManager::monitorAnnounced()
{
    // The first announcement slows the polling from 50 seconds to 30 minutes; later ones set the
    // same interval again.
    monitor_->setPollInterval(POLL_MS);
    resetStatus();
    attemptSync();
}

void SyncManager::preferencesChanged(platform::events::Event& event)
{
    const auto& change = platform::events::as<events::PreferenceChangeEvent>(event);
    const auto* row = std::any_cast<events::PreferenceRecord>(&change.preference);
    syncedOn_.setAndAnnounce(storedSyncedOn());
    // An event without a single record may stand for a change of any preference, so it is treated
    // as a change of the switches. A named row of another kind, such as the SYNCED_ON that
    // finishPull() stores, attempts no sync.
    if (!row || row->id == Preferences::SYNC_ENABLED || row->id == Preferences::SYNC_SHARE_ENABLED) {
        syncEnabled_.setAndAnnounce(storedSyncEnabled());
        startupCheck();
    }
}

bool SyncManager::storedSyncEnabled() const
{
    return Preferences::isOn(preference(Preferences::SYNC_ENABLED));
}

date::TimePoint SyncManager::storedSyncedOn() const
{
    return Preferences::timeOf(preference(Preferences::SYNCED_ON)).value_or(date::fromMs(0));
}

// Without a preferences manager reads give an empty value and setPreference() drops its write.
platform::fields::Value SyncManager::preference(const char* key) const
{
    return preferences_ ? preferences_->getPreference(key) : platform::fields::Value{};
}

void SyncManager::setPreference(const char* key, platform::fields::Value value)
{
    if (preferences_)
        preferences_->setPreference(key, std::move(value));
}

void SyncManager::send(platform::events::Event& event)
{
    dispatcher_.dispatchEvent(event);
}

} // namespace tivora::sync
