/*
 * Runs a SyncManager against a loopback service and real stores, standing in for the app's wiring
 * between them. The engine's requests arrive as events on the `app` dispatcher, are recorded in
 * `sent`, and are routed to a store or to an HTTP call; the answer goes back into the engine,
 * which may then send the next request. Faults are recorded and passed to the engine with their
 * channel, account or share. A test first picks a kind of user with signIn(),
 * shareWithoutAccount() or keepLocal(), then uses connect() to report the service as available.
 * hold() and release() park requests in between, to test what happens while one is under way.
 */
#include "sync/SyncHarness.h"

#include <algorithm>
#include <any>

#include "events/ChangeLogEvent.h"
#include "events/NotificationEvent.h"
#include "events/PreferenceEvent.h"
#include "events/SlidePopupEvent.h"
#include "platform/date/DateText.h"
#include "sync/PullLists.h"
#include "sync/RecordMapping.h"

namespace tivora::sync::testing {

namespace {

using events::SyncingEvent;
using nlohmann::json;
using platform::async::Fault;
using platform::events::as;
using platform::events::Event;

platform::remote::HttpOptions clientOptions()
{
    // Short, so a test of an answer that never comes waits little.
    platform::remote::HttpOptions options;
    options.timeout = std::chrono::milliseconds(1000);
    options.connectTimeout = std::chrono::milliseconds(1000);
    return options;
}

// A missing column and an SQL NULL both read as "NULL", so a misspelt column name looks like an
// empty value.
std::string textOf(const platform::sql::Row& row, const char* column)
{
    auto found = row.find(column);
    return found == row.end() || platform::fields::isNull(found->second) ? std::string("NULL")
                                                                         : platform::fields::toText(found->second);
}

// The constructor subscribes once per entry. A request type left out of this list would be neither
// recorded nor routed, and the engine would get no answer to it.
const std::vector<const char*>& syncRequests()
{
    static const std::vector<const char*> types = {
        SyncingEvent::START,
        SyncingEvent::START_SHARE,
        SyncingEvent::PUSH,
        SyncingEvent::PUSH_SHARE,
        SyncingEvent::PULL,
        SyncingEvent::PULL_SHARE,
        SyncingEvent::CHECK_SHARING,
        SyncingEvent::RETRIEVE_PROJECTS,
        SyncingEvent::RETRIEVE_CONTEXTS,
        SyncingEvent::RETRIEVE_TAGS,
        SyncingEvent::RETRIEVE_CONTACTS,
        SyncingEvent::RETRIEVE_TASKS,
        SyncingEvent::RETRIEVE_RECURRENCES,
        SyncingEvent::RETRIEVE_RECURRENCE_DATES,
    };
    return types;
}

// Puts a change on one line so tests can compare it as text. A record with only entity type "TASK"
// and id "t1" gives "TASK/t1/NULL/NULL/NULL/NULL".
std::string describe(const model::ChangeLog& record)
{
    return record.entityType.value_or("NULL") + "/" + record.entityId.value_or("NULL") + "/" +
           record.field.value_or("NULL") + "/" + record.action.value_or("NULL") + "/" + record.value.value_or("NULL") +
           "/" + record.version.value_or("NULL");
}

} // namespace

// The flag is set before the event goes out, so a listener that asks for the availability sees the
// new value. The event is sent even when the value is the same as before.
void FakeMonitor::report(bool available)
{
    available_ = available;
    Event status(STATUS);
    dispatchEvent(status);
}

// The client takes the loop and the service's address at construction, so both must already exist
// by then.
SyncHarness::SyncHarness() : client(loop, remote.baseAddress(), clientOptions())
{
    engine = std::make_unique<SyncManager>(app, loop, [this](std::int64_t pollIntervalMs) {
        ++monitorsMade;
        auto made = std::make_unique<FakeMonitor>();
        made->pollInterval = pollIntervalMs;
        // The engine owns the monitor; this plain pointer only lets tests drive it and must be
        // taken before the move. It is valid as long as the engine keeps that monitor, and a newly
        // made one replaces it.
        monitor = made.get();
        return std::unique_ptr<ServiceMonitor>(std::move(made));
    });
    engine->setSessionReset([this] { client.resetSession(); });
    engine->setPreferencesManager(preferences);

    subscriptions_.push_back(
        engine->listen(SyncManager::SYNC_STATUS_CHANGED, [this](Event&) { statuses.push_back(engine->syncStatus()); }));
    for (const char* type : syncRequests())
        subscriptions_.push_back(app.listen(type, [this](Event& event) {
            auto& request = as<SyncingEvent>(event);
            // Recorded before the check for held types, so a held request counts from the moment
            // it was sent and is not counted again on release.
            sent.push_back(request.type);
            if (holding_.contains(request.type)) {
                // The handler has only a reference to the event, which may be gone by the time of
                // release(), so the request is copied. The lambda is mutable because route() takes
                // a non-const event.
                held_.push_back([this, copy = request]() mutable { route(copy); });
                return;
            }
            route(request);
        }));
    for (const char* type : {events::ChangeLogEvent::ADD, events::ChangeLogEvent::ADD_SHARED})
        subscriptions_.push_back(app.listen(type, [this](Event& event) {
            auto& add = as<events::ChangeLogEvent>(event);
            const bool shared = add.type == events::ChangeLogEvent::ADD_SHARED;
            (shared ? loggedShared : logged).push_back(add.changeLog);
            auto record = add.changeLog;
            changeRequests.push_back(std::string(shared ? "ADD_SHARED " : "ADD ") + describe(*record));
            // The engine is started only once the row is written, so that its reading of the log
            // can find the change.
            store.insertRow(*record, shared).addResponder([this, record](const LogWrite&) { engine->startSync(); });
        }));
    subscriptions_.push_back(app.listen(events::PreferenceEvent::SAVE, [this](Event& event) {
        // The row is copied out of the event because the answer to the save comes after the event
        // may have gone. The manager hears of the preference only when it is stored.
        auto row = *as<events::PreferenceEvent>(event).preference;
        preferenceStore.save(row).addResponder(
            [this, row](const data::Preferences::PreferenceRows&) { preferences.preferenceSaved(row); });
    }));
    // Completes the load: the rows of the user named in the event are handed back to the manager.
    subscriptions_.push_back(app.listen(events::PreferenceEvent::GET_ALL, [this](Event& event) {
        preferenceStore.getAllPreferences(as<events::PreferenceEvent>(event).userId.value_or(""))
            .addResponder([this](const data::Preferences::PreferenceRows& rows) { preferences.setPreferences(rows); });
    }));
    subscriptions_.push_back(app.listen(events::NotificationEvent::ADD, [this](Event& event) {
        notices.push_back(as<events::NotificationEvent>(event).item);
    }));
    subscriptions_.push_back(app.listen(events::SlidePopupEvent::OPEN, [this](Event& event) {
        popups.push_back(as<events::SlidePopupEvent>(event).message);
    }));
}

// The handlers use the engine, so they are removed first; events sent while the engine is torn
// down are then no longer recorded or routed.
SyncHarness::~SyncHarness()
{
    subscriptions_.clear();
    engine.reset();
}

// The account is made on the service first, because the local user needs its id as registered user
// id. The credentials are the same on both sides, so pushes and pulls are accepted.
void SyncHarness::signIn(bool syncEnabled)
{
    account = remote.addAccount(EMAIL, PASSWORD, "Ada");
    user = std::make_shared<model::User>();
    user->setId(std::string(USER_ID));
    user->setName(std::string("Ada"));
    user->setEmail(std::string(EMAIL));
    user->setPassword(std::string(PASSWORD));
    user->setIsRegistered(true);
    user->setRegisteredUserId(account);
    // Written before either setUser() call, so that a loading of preferences that follows finds
    // the row.
    storePreference(data::Preferences::SYNC_ENABLED, syncEnabled ? "1" : "0");
    preferences.setUser(user);
    engine->setUser(user);
    settle();
}

// This user has a name and an address but no password or registered id, and the sharing preference
// is on instead of the account one.
void SyncHarness::shareWithoutAccount()
{
    user = std::make_shared<model::User>();
    user->setId(std::string(USER_ID));
    user->setName(std::string("Ada"));
    user->setEmail(std::string(EMAIL));
    storePreference(data::Preferences::SYNC_SHARE_ENABLED, "1");
    preferences.setUser(user);
    engine->setUser(user);
    settle();
}

// Only an id is set and no preference row is written, which leaves a user with neither an account
// nor sharing.
void SyncHarness::keepLocal()
{
    user = std::make_shared<model::User>();
    user->setId(std::string(USER_ID));
    preferences.setUser(user);
    engine->setUser(user);
    settle();
}

// The engine must have asked for a monitor by now, as the pointer is used unchecked.
void SyncHarness::connect()
{
    monitor->report(true);
    settle();
}

// Writes to the table directly, past the preferences manager, which learns of the value only when
// it next loads.
void SyncHarness::storePreference(const std::string& key, const std::string& value)
{
    query("INSERT INTO preference (id, value, userId) VALUES (:id, :value, :userId)",
          {{"id", key}, {"value", value}, {"userId", std::string(USER_ID)}});
}

std::optional<std::string> SyncHarness::storedPreference(const std::string& key)
{
    auto rows = query("SELECT value FROM preference WHERE id = :id AND userId = :userId",
                      {{"id", key}, {"userId", std::string(USER_ID)}});
    // No row gives nullopt, while a row whose value is NULL gives the text "NULL", so a test can
    // tell the two apart.
    if (rows.empty())
        return std::nullopt;
    return textOf(rows.front(), "value");
}

// Affects requests sent from now on; several types can be held at once, and their requests wait in
// one queue in the order sent.
void SyncHarness::hold(const std::string& type)
{
    holding_.insert(type);
}

void SyncHarness::release()
{
    // Cleared before anything resumes, so that follow-up requests of the same type go straight
    // through. The queue is moved to a local for a similar reason: a resumed request could
    // otherwise change the vector being walked. The loop is not run here, so the test settles
    // afterwards to see the answers.
    holding_.clear();
    auto held = std::move(held_);
    held_.clear();
    for (auto& resume : held)
        resume();
}

std::size_t SyncHarness::count(const std::string& type) const
{
    return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), type));
}

// Pings are left out, so the list shows the sync calls alone.
std::vector<std::string> SyncHarness::operations() const
{
    std::vector<std::string> out;
    for (const auto& request : remote.requests())
        if (request.operation != "ping")
            out.push_back(request.operation);
    return out;
}

// One entry per fetch, as type and number of ids: a fetch of three tasks gives "TASK:3". This
// makes the splitting of long id lists visible.
std::vector<std::string> SyncHarness::fetches() const
{
    std::vector<std::string> out;
    for (const auto& request : remote.requests())
        if (request.operation == "fetch")
            out.push_back(request.body.value("entityType", "") + ":" +
                          std::to_string(request.body.value("ids", json::array()).size()));
    return out;
}

// Keeps one inner list per request, so tests can see how the log was cut into chunks: a push of
// rows a and b followed by one of c gives {{a, b}, {c}}. A request without rows still adds an
// empty list.
std::vector<std::vector<std::string>> SyncHarness::pushedRows(const char* operation) const
{
    std::vector<std::vector<std::string>> out;
    for (const auto& request : remote.requests()) {
        if (request.operation != operation)
            continue;
        std::vector<std::string> ids;
        for (const auto& row : request.body.value("log", json::array()))
            ids.push_back(row.value("id", ""));
        out.push_back(std::move(ids));
    }
    return out;
}

std::vector<std::string> SyncHarness::logRows(const char* table)
{
    std::vector<std::string> out;
    // Rows changed at the same time are ordered by rowid, which keeps the result stable. The
    // version is not part of the line, unlike in describe().
    for (const auto& row : query(std::string("SELECT * FROM ") + table + " ORDER BY modifiedOn, rowid"))
        out.push_back(textOf(row, "entityType") + "/" + textOf(row, "entityId") + "/" + textOf(row, "field") + "/" +
                      textOf(row, "action") + "/" + textOf(row, "value"));
    return out;
}

// Puts a dirty project in the table without sending a ChangeLogEvent, so the harness logs nothing
// for it. The one time serves as both creation and modification, and id "p1" gets version "v-p1".
void SyncHarness::insertProject(const std::string& id, const std::string& name, std::int64_t lastModifiedOn)
{
    query("INSERT INTO project (id, name, isDirty, lastModifiedOn, version, createdOn, userId) "
          "VALUES (:id, :name, 1, :modified, :version, :modified, :userId)",
          {{"id", id},
           {"name", name},
           {"modified", lastModifiedOn},
           {"version", "v-" + id},
           {"userId", std::string(USER_ID)}});
}

template <typename OnAnswer>
void SyncHarness::remoteCall(const char* operation, json body, SyncChannel channel, OnAnswer onAnswer)
{
    // The callback is wrapped in std::function explicitly, so that any lambda fits the responder.
    // On a fault onAnswer does not run, and the chain of steps ends there unless the engine starts
    // a new one.
    client.call(operation, body)
        .addResponder(std::function<void(const json&)>(std::move(onAnswer)), [this, channel](const Fault& fault) {
            faults.push_back(fault);
            engine->checkSyncFault(fault, channel);
        });
}

// The same fault path as remoteCall(), for answers of the local stores.
template <typename T, typename OnAnswer>
void SyncHarness::storeCall(const platform::async::AsyncToken<T>& token, SyncChannel channel, OnAnswer onAnswer)
{
    token.addResponder(std::function<void(const T&)>(std::move(onAnswer)), [this, channel](const Fault& fault) {
        faults.push_back(fault);
        engine->checkSyncFault(fault, channel);
    });
}

// Does the work behind each request, whether it comes directly or from release(). A missing
// `since` becomes time 0, which asks for everything. The types not named here are the seven
// RETRIEVE_ ones, and all of them go to fetch(). The push branches expect LogRecords in syncData;
// any_cast throws if it holds something else.
void SyncHarness::route(SyncingEvent& event)
{
    const std::string& type = event.type;
    if (type == SyncingEvent::START)
        storeCall(store.retrieveLog(), SyncChannel::Account,
                  [this](const LogRecords& records) { engine->logRetrieved(records); });
    else if (type == SyncingEvent::START_SHARE)
        storeCall(store.retrieveShareLog(event.since.value_or(platform::date::fromMs(0))), SyncChannel::Share,
                  [this](const LogRecords& records) { engine->logRetrieved(records, true); });
    else if (type == SyncingEvent::PUSH)
        push(std::any_cast<LogRecords>(event.syncData));
    else if (type == SyncingEvent::PUSH_SHARE)
        sharePush(std::any_cast<LogRecords>(event.syncData));
    else if (type == SyncingEvent::PULL)
        pull(event.since.value_or(platform::date::fromMs(0)));
    else if (type == SyncingEvent::PULL_SHARE)
        sharePull();
    else if (type == SyncingEvent::CHECK_SHARING)
        storeCall(store.checkShared(), SyncChannel::Share,
                  [this](const SharedTotals& totals) { engine->resetSharing(totals); });
    else
        fetch(event);
}

// Sends one chunk, deletes its rows once the engine accepts the answer, then reads the log again
// for the engine to decide on the next step. The deletion must come before that reading, or the
// rows just sent would be found and pushed again. The chunk is captured by value because the
// answers come after the event has gone.
void SyncHarness::push(const LogRecords& chunk)
{
    json body = toPushLists(chunk);
    body["user"] = credentialsOf(*user);
    remoteCall("push", body, SyncChannel::Account, [this, chunk](const json& answer) {
        // When the engine turns the answer down, the rows stay in the log.
        if (!engine->pushFinished(answer))
            return;
        storeCall(store.deleteRows(chunk.log), SyncChannel::Account, [this](const data::KeyedResult&) {
            storeCall(store.retrieveLog(), SyncChannel::Account,
                      [this](const LogRecords& records) { engine->logRetrieved(records); });
        });
    });
}

void SyncHarness::pull(platform::date::TimePoint since)
{
    // The time travels as ISO text in UTC, so the device's time zone does not shift the starting
    // point.
    json body{{"user", credentialsOf(*user)}, {"since", platform::date::toIsoUtc(since)}};
    remoteCall("pull", body, SyncChannel::Account, [this](const json& answer) { engine->pullAnswered(answer); });
}

void SyncHarness::fetch(const SyncingEvent& event)
{
    // The pointer form of any_cast gives null for another type instead of throwing, which makes it
    // a test for task requests. They carry their own structure and end in pullTasksFinished(), the
    // other types in pullEntitiesFinished().
    if (const auto* tasks = std::any_cast<TaskFetchRequest>(&event.syncData)) {
        json body{{"user", credentialsOf(*user)}, {"entityType", "TASK"}, {"ids", tasks->taskIds}};
        // The request is copied into the lambda, as `tasks` points into the event, which may be
        // gone when the answer arrives.
        remoteCall("fetch", body, SyncChannel::Account, [this, request = *tasks](const json& answer) {
            if (engine->fetchAnswered(answer))
                engine->pullTasksFinished(request.allTasks, request.taskIds, request.date);
        });
        return;
    }
    // Anything that is not a task request must be a FetchRequest; this form of any_cast throws
    // otherwise.
    const auto& request = std::any_cast<const FetchRequest&>(event.syncData);
    json body{{"user", credentialsOf(*user)}, {"entityType", request.entityType}, {"ids", request.ids}};
    remoteCall("fetch", body, SyncChannel::Account, [this, request](const json& answer) {
        if (engine->fetchAnswered(answer))
            engine->pullEntitiesFinished(request.allItems, request.ids, request.entityType, request.date);
    });
}

// Unlike push(), it identifies the user by shareUserOf(), works on the share log, and goes on to a
// pull instead of reading the log again.
void SyncHarness::sharePush(const LogRecords& data)
{
    json body = toPushLists(data, true);
    body["user"] = shareUserOf(*user);
    remoteCall("sharePush", body, SyncChannel::Share, [this, data](const json& answer) {
        if (!engine->pushFinished(answer, SyncChannel::Share))
            return;
        storeCall(store.deleteRows(data.log, true), SyncChannel::Share,
                  [this](const data::KeyedResult&) { sharePull(); });
    });
}

void SyncHarness::sharePull()
{
    // The starting point is the engine's own sync time when the call is made, not the event's
    // `since`, because this also runs straight after a share push, without an event.
    json body{{"user", shareUserOf(*user)}, {"since", platform::date::toIsoUtc(engine->syncedOn())}};
    remoteCall("sharePull", body, SyncChannel::Share, [this](const json& answer) {
        // The engine gives a time only when the pull can be completed; without one, the chain
        // stops here.
        if (auto time = engine->sharePullAnswered(answer))
            engine->sharedPullFinished(*time);
    });
}

} // namespace tivora::sync::testing
