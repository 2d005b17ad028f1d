/*
 * Carries out the steps the sync engine and the account screens ask for by event: it sends
 * requests to the service, writes the answers to the database, tells the managers, and hands the
 * outcome back to the engine or the user manager. A pull step is a chain of success handlers:
 * `remote` sends, the engine accepts the answer, `taken` reads it, `store` waits for writes and
 * then deletions, the managers apply them, and the engine goes on. Because each link starts inside
 * the previous link's success handler, a fault ends the chain there and reaches the engine with
 * its channel, account or share.
 */
#include "sync/SyncingEventMap.h"

#include <any>
#include <utility>
#include <vector>

#include "business/ContactsManager.h"
#include "business/ContextsManager.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "data/Contacts.h"
#include "data/ContextDAO.h"
#include "data/ProjectDAO.h"
#include "data/RecurrenceDAO.h"
#include "data/TagDAO.h"
#include "data/TaskDAO.h"
#include "events/ChangeLogEvent.h"
#include "events/RegisteredUserEvent.h"
#include "model/constants/Synchronization.h"
#include "platform/date/DateText.h"
#include "platform/remote/FaultCodes.h"
#include "sync/FetchAnswer.h"
#include "sync/PullLists.h"
#include "sync/RecordMapping.h"
#include "sync/Syncing.h"
#include "sync/UserManager.h"

namespace tivora::sync {

namespace {

using events::ChangeLogEvent;
using events::RegisteredUserEvent;
using events::SyncingEvent;
using nlohmann::json;
using platform::async::AsyncToken;
using platform::async::Fault;
using Ids = std::vector<std::string>;
template <typename T> using Items = std::vector<std::shared_ptr<T>>;

// Code of the faults raised here, before anything is sent, when an event lacks the data its
// handler needs.
const char* const invalidRequest = "Client.Error.InvalidRequest";

// A null user reads as a default one, so callers can build a request without a check of their own.
// The empty user is static because a reference to it leaves the function.
const model::User& userOf(const std::shared_ptr<model::User>& user)
{
    static const model::User nobody;
    return user ? *user : nobody;
}

// Writes each pulled record with `write` (which yields to a local change waiting in the
// log by answering an empty list instead of absent rows), in order, and answers with
// the records actually written, or the first fault once every write has answered.
template <typename T, typename Write>
AsyncToken<Items<T>> writeEach(platform::loop::RunLoop& loop, const Items<T>& records, Write write)
{
    AsyncToken<Items<T>> done(loop);
    // With no records no write would answer, and the token would stay open for good, so the empty
    // case is answered here.
    if (records.empty()) {
        done.resolve({});
        return done;
    }
    // One state is shared by the handlers of all the writes. The shared pointer keeps it alive
    // after this function has returned, until the last handler is gone.
    struct State
    {
        std::size_t remaining;
        std::vector<bool> written;
        std::optional<Fault> fault;
    };
    // The flags start out false, so a record counts as written only once its own write has said
    // so.
    auto state = std::make_shared<State>(State{records.size(), std::vector<bool>(records.size()), std::nullopt});
    // Runs once per answer, good or bad, and settles the token only on the last one. With three
    // records `remaining` goes 3, 2, 1, 0, and only the third call gets past the check.
    auto finishOne = [state, done, records] {
        if (--state->remaining != 0)
            return;
        if (state->fault) {
            done.fail(*state->fault);
            return;
        }
        // Collected by index rather than by arrival, which keeps the order of `records` however
        // the writes finish. If B of A, B, C yielded to a local change, the flags are true, false,
        // true and the answer is A, C.
        Items<T> written;
        for (std::size_t i = 0; i < records.size(); ++i)
            if (state->written[i])
                written.push_back(records[i]);
        done.resolve(std::move(written));
    };
    for (std::size_t i = 0; i < records.size(); ++i)
        write(records[i])
            .addResponder(
                [state, finishOne, i](const auto& rows) {
                    // Absent rows mean the record was written; a list, even an empty one, means
                    // the write gave way to a local change.
                    state->written[i] = !rows.has_value();
                    finishOne();
                },
                [state, finishOne](const Fault& fault) {
                    // Later faults are counted but not kept. The token still waits for the
                    // remaining writes, so the caller does not go on while some are under way.
                    if (!state->fault)
                        state->fault = fault;
                    finishOne();
                });
    return done;
}

// The records a batched write answered as written, in order; `written` holds one
// flag per record.
template <typename T>
AsyncToken<Items<T>> keepWritten(platform::loop::RunLoop& loop, const Items<T>& records,
                                 AsyncToken<std::vector<bool>> written)
{
    AsyncToken<Items<T>> done(loop);
    written.addResponder(
        [done, records](const std::vector<bool>& flags) {
            Items<T> kept;
            // Flags and records are matched by position. Should there be fewer flags than records,
            // the records beyond them count as not written.
            for (std::size_t i = 0; i < records.size() && i < flags.size(); ++i)
                if (flags[i])
                    kept.push_back(records[i]);
            done.resolve(std::move(kept));
        },
        [done](const Fault& fault) { done.fail(fault); });
    return done;
}

// A fetch's or share pull's tasks, written in one transaction.
AsyncToken<Items<model::Task>> writeTasks(platform::loop::RunLoop& loop, data::TaskDAO& store, Items<model::Task> tasks,
                                          bool shared)
{
    // Nulls go before the write, and the same trimmed list is used for both calls. Trimming only
    // one of them would shift the flags against the records: for A, null, B the second flag
    // belongs to B.
    std::erase(tasks, nullptr);
    auto written = store.syncInsertAll(tasks, shared);
    return keepWritten<model::Task>(loop, tasks, written);
}

// A fetch's records of a grouping store, written in one transaction.
template <typename Store, typename T>
AsyncToken<Items<T>> writeAll(platform::loop::RunLoop& loop, Store& store, Items<T> records)
{
    // Trimmed first for the same reason as in `writeTasks`: the flags that come back are matched
    // to this list by position.
    std::erase(records, nullptr);
    auto written = store.syncInsertAll(records);
    return keepWritten<T>(loop, records, written);
}

} // namespace

SyncingEventMap::SyncingEventMap(platform::events::EventDispatcher& dispatcher,
                                 platform::maps::InstanceRegistry& registry, platform::loop::RunLoop& loop,
                                 std::string serviceAddress, platform::remote::HttpOptions options)
    : EventMap(dispatcher, registry), loop_(loop), formFactor_(*this, FORM_FACTOR_CHANGE),
      syncService_(loop, std::move(serviceAddress), options)
{
    changeLogLists();
    accountSyncLists();
    fetchLists();
    shareLists();
    accountLists();
    // The engine clears the session after a duplicate-session fault, before it retries.
    registry.whenAvailable<SyncManager>([this](SyncManager& engine) {
        // The callback holds `this`, so it must not outlive the map; the destructor takes it back.
        engine.setSessionReset([this] { syncService_.resetSession(); });
        // The pull's counting hold ends with the sync, whichever way it ends.
        syncStatus_ = engine.listen(SyncManager::SYNC_STATUS_CHANGED, [this, &engine](platform::events::Event&) {
            // The status event fires on the way into a sync as well. Releasing then would be too
            // early, so only a status other than SYNCING lets go of the hold.
            if (engine.syncStatus() == model::Synchronization::SYNCING)
                return;
            // Uses `find` and a null check, since a sync may end while no tasks manager is
            // registered and there is then no hold to release.
            if (auto* tasks = this->registry().find<business::TasksManager>())
                tasks->releaseRemoteCounting();
        });
    });
}

SyncingEventMap::~SyncingEventMap()
{
    // The engine may live longer than this map, and the callback set in the constructor would then
    // reach a destroyed service client. If no engine is registered there is nothing to take back.
    if (auto* engine = registry().find<SyncManager>())
        engine->setSessionReset({});
}

void SyncingEventMap::changeLogLists()
{
    // Both events share one handler and differ only in the log they write to. `shared` is worked
    // out once, at registration, and the `std::string` makes the comparison one of text instead of
    // pointers.
    for (const char* type : {ChangeLogEvent::ADD, ChangeLogEvent::ADD_SHARED})
        on<ChangeLogEvent>(type,
                           [this, shared = type == std::string(ChangeLogEvent::ADD_SHARED)](ChangeLogEvent& event) {
                               // `insertRow` takes the record by reference and may write a version
                               // into it, so the handler below holds a pointer that keeps the
                               // record alive until the insert has answered.
                               auto record = event.changeLog;
                               if (!record)
                                   return;
                               // The sync is asked for only after the insert has answered, so that
                               // its read of the log can find the new row.
                               call(get<Syncing>().insertRow(*record, shared),
                                    [this, record](const LogWrite&) { get<SyncManager>().startSync(); });
                           });
}

void SyncingEventMap::accountSyncLists()
{
    on<SyncingEvent>(SyncingEvent::START, [this](SyncingEvent&) { retrieveLog(); });

    on<SyncingEvent>(SyncingEvent::PUSH, [this](SyncingEvent& event) {
        // The pointer form of `any_cast` gives null for a missing or different type instead of
        // throwing, and the check below turns that into a fault.
        const auto* chunk = std::any_cast<LogRecords>(&event.syncData);
        if (!chunk || !event.user) {
            malformed(SyncChannel::Account);
            return;
        }
        json body = toPushLists(*chunk);
        body["user"] = credentialsOf(*event.user);
        // Captures its own copy of the pushed list, because the event's data need not last until
        // the answer. It also limits the deletion to what was sent: a change logged during the
        // push stays in the log.
        remote(PUSH, body, SyncChannel::Account, [this, log = chunk->log](const json& answer) {
            // When the engine turns the answer down, the chain stops before the deletion and the
            // rows stay in the log for a later push.
            if (!get<SyncManager>().pushFinished(answer))
                return;
            // The next chunk goes to the same engine method as the first one, so a long log is
            // worked off in rounds of push, delete and read. Deleting comes first, or the read
            // would return the rows just pushed.
            store(get<Syncing>().deleteRowsAndReadChunk(log, SyncManager::CHUNK_SIZE), SyncChannel::Account,
                  [this](const LogRecords& records) { get<SyncManager>().logRetrieved(records); });
        });
    });

    on<SyncingEvent>(SyncingEvent::PULL, [this](SyncingEvent& event) {
        // Only within a sync under way, whose end releases it.
        if (get<SyncManager>().syncStatus() == model::Synchronization::SYNCING)
            get<business::TasksManager>().holdRemoteCounting();
        // Without a `since` the pull is asked for from time zero, that is, with no lower limit of
        // its own.
        json body{{"user", credentialsOf(userOf(event.user))},
                  {"since", platform::date::toIsoUtc(event.since.value_or(platform::date::fromMs(0)))}};
        remote(PULL, body, SyncChannel::Account,
               [this](const json& answer) { get<SyncManager>().pullAnswered(answer); });
    });

    on<SyncingEvent>(SyncingEvent::START_MANUAL, [this](SyncingEvent&) { get<SyncManager>().manualSync(); });
}

void SyncingEventMap::fetchLists()
{
    // Each registration supplies the parts that differ by type: how to write records, how to
    // delete ids, and how to tell the manager. `fetchList` fixes the order in which they run.
    fetchList<model::Project>(
        SyncingEvent::RETRIEVE_PROJECTS,
        [this](const auto& records) { return writeAll(loop_, get<data::ProjectDAO>(), records); },
        [this](const Ids& ids) { return get<data::ProjectDAO>().syncDelete(ids); },
        [this](const Items<model::Project>& written, const Ids& deleted) {
            auto& manager = get<business::ProjectsManager>();
            manager.itemsUpdatedRemotely(written);
            manager.itemsDeletedRemotely(deleted);
        });
    fetchList<model::Context>(
        SyncingEvent::RETRIEVE_CONTEXTS,
        [this](const auto& records) { return writeAll(loop_, get<data::ContextDAO>(), records); },
        [this](const Ids& ids) { return get<data::ContextDAO>().syncDelete(ids); },
        [this](const Items<model::Context>& written, const Ids& deleted) {
            auto& manager = get<business::ContextsManager>();
            manager.itemsUpdatedRemotely(written);
            manager.itemsDeletedRemotely(deleted);
        });
    fetchList<model::Tag>(
        SyncingEvent::RETRIEVE_TAGS,
        [this](const auto& records) { return writeAll(loop_, get<data::TagDAO>(), records); },
        [this](const Ids& ids) { return get<data::TagDAO>().syncDelete(ids); },
        [this](const Items<model::Tag>&, const Ids& deleted) {
            // Only deletions are passed to the tags manager; the written tags are ignored in this
            // step.
            get<business::TagsManager>().itemsDeletedRemotely(deleted);
        });
    fetchList<model::Contact>(
        SyncingEvent::RETRIEVE_CONTACTS,
        [this](const auto& records) { return writeAll(loop_, get<data::Contacts>(), records); },
        [this](const Ids& ids) { return get<data::Contacts>().syncDelete(ids); },
        [this](const Items<model::Contact>& written, const Ids& deleted) {
            auto& manager = get<business::ContactsManager>();
            manager.itemsUpdatedRemotely(written);
            manager.itemsDeletedRemotely(deleted);
        });
    // Tasks have a handler of their own because their request comes in two forms, which
    // `fetchList` does not accept.
    on<SyncingEvent>(SyncingEvent::RETRIEVE_TASKS, [this](SyncingEvent& event) { fetchTasks(event); });
    // Rules and occurrence dates have no manager: the tasks read again carry them.
    fetchList<model::Recurrence>(
        SyncingEvent::RETRIEVE_RECURRENCES,
        [this](const Items<model::Recurrence>& records) {
            // Rules are written through one call per record, unlike the batched stores above, and
            // `writeEach` gathers the answers into the single token the chain waits for.
            return writeEach<model::Recurrence>(loop_, records, [this](const auto& item) {
                return get<data::RecurrenceDAO>().singleSyncInsert(*item);
            });
        },
        [this](const Ids& ids) { return get<data::RecurrenceDAO>().syncDelete(ids); },
        [](const Items<model::Recurrence>&, const Ids&) {});
    fetchList<model::RecurrenceDate>(
        SyncingEvent::RETRIEVE_RECURRENCE_DATES,
        [this](const Items<model::RecurrenceDate>& records) {
            return writeEach<model::RecurrenceDate>(loop_, records, [this](const auto& item) {
                return get<data::RecurrenceDAO>().singleSyncDateInsert(*item);
            });
        },
        [this](const Ids& ids) { return get<data::RecurrenceDAO>().syncDateDelete(ids); },
        [](const Items<model::RecurrenceDate>&, const Ids&) {});
}

// Registers the whole fetch of one type. Say ids a, b, c were asked for, the answer holds records
// a and b and names c as deleted, and b yields to a local change: `apply` gets a as written and c
// as deleted, and the engine is then told that a, b, c are done. The callables are copied from
// handler to handler, since they run long after this function has returned.
template <typename T, typename Write, typename Delete, typename Apply>
void SyncingEventMap::fetchList(const char* type, Write write, Delete remove, Apply apply)
{
    on<SyncingEvent>(type, [this, write, remove, apply](SyncingEvent& event) {
        const auto* request = std::any_cast<FetchRequest>(&event.syncData);
        if (!request) {
            malformed(SyncChannel::Account);
            return;
        }
        json body{
            {"user", credentialsOf(userOf(event.user))}, {"entityType", request->entityType}, {"ids", request->ids}};
        // Copies the request out of the event, because the pointer is good only while the event's
        // data exists.
        remote(FETCH, body, SyncChannel::Account, [this, request = *request, write, remove, apply](const json& answer) {
            if (!get<SyncManager>().fetchAnswered(answer))
                return;
            auto fetched = taken<T>(answer, FETCH, "records", &request.ids, SyncChannel::Account);
            if (!fetched)
                return;
            // The records and the deleted ids are moved out of separate members, so the order in
            // which the arguments are evaluated does not matter.
            store(write(std::move(fetched->records)), SyncChannel::Account,
                  [this, request, remove, apply, deleted = std::move(fetched->deleted)](const Items<T>& written) {
                      // Deletions start only after the writes have succeeded. A failed write
                      // therefore leaves the deletions undone and the step unfinished.
                      store(remove(deleted), SyncChannel::Account,
                            [this, request, apply, deleted, written](const auto&) {
                                // The manager is told after both database steps, so it does not
                                // announce changes the database has refused.
                                apply(written, deleted);
                                // Comes last because it lets the pull go on. It reports the ids
                                // that were asked for, not those written, so a record that yielded
                                // to a local change does not hold up the walk.
                                get<SyncManager>().pullEntitiesFinished(request.allItems, request.ids,
                                                                        request.entityType, request.date);
                            });
                  });
        });
    });
}

void SyncingEventMap::fetchTasks(SyncingEvent& event)
{
    // The entity walk sends ids and what is left of the pull; the task-only walk sends
    // task ids and the task ids left.
    Ids ids;
    // Holds the one thing that differs between the two walks, the call that continues them, so the
    // chain below serves both. Each version owns a copy of its request, as it runs after the event
    // is over.
    std::function<void(SyncManager&)> next;
    if (const auto* request = std::any_cast<FetchRequest>(&event.syncData)) {
        ids = request->ids;
        next = [request = *request](SyncManager& engine) {
            engine.pullEntitiesFinished(request.allItems, request.ids, request.entityType, request.date);
        };
    } else if (const auto* tasks = std::any_cast<TaskFetchRequest>(&event.syncData)) {
        ids = tasks->taskIds;
        next = [request = *tasks](SyncManager& engine) {
            engine.pullTasksFinished(request.allTasks, request.taskIds, request.date);
        };
    } else {
        malformed(SyncChannel::Account);
        return;
    }
    // The type is fixed here because the task-only request does not carry one.
    json body{{"user", credentialsOf(userOf(event.user))}, {"entityType", "TASK"}, {"ids", ids}};
    remote(FETCH, body, SyncChannel::Account, [this, next, ids](const json& answer) {
        if (!get<SyncManager>().fetchAnswered(answer))
            return;
        // `ids` is the handler's own copy, which makes its address valid for the length of this
        // call.
        auto fetched = taken<model::Task>(answer, FETCH, "records", &ids, SyncChannel::Account);
        if (!fetched)
            return;
        // The `false` marks these as tasks of the account; the share pull writes through the same
        // function with `true`.
        store(writeTasks(loop_, get<data::TaskDAO>(), std::move(fetched->records), false), SyncChannel::Account,
              [this, next, deleted = std::move(fetched->deleted)](const Items<model::Task>& written) {
                  // Called even when nothing was deleted, because `next` hangs on its answer and
                  // the walk would otherwise stop here.
                  store(get<data::TaskDAO>().syncDelete(deleted), SyncChannel::Account,
                        [this, next, deleted, written](const data::BatchResult&) {
                            auto& tasks = get<business::TasksManager>();
                            tasks.tasksUpdatedRemotely(written);
                            // What the service deleted must not travel back as a deletion.
                            tasks.itemsDeletedRemotely(deleted);
                            next(get<SyncManager>());
                        });
              });
    });
}

void SyncingEventMap::shareLists()
{
    on<SyncingEvent>(SyncingEvent::START_SHARE, [this](SyncingEvent& event) {
        // The `true` passed to the engine tells it that these records come from the share log,
        // which travels on its own channel.
        store(get<Syncing>().retrieveShareLog(event.since.value_or(platform::date::fromMs(0))), SyncChannel::Share,
              [this](const LogRecords& records) { get<SyncManager>().logRetrieved(records, true); });
    });

    on<SyncingEvent>(SyncingEvent::PUSH_SHARE, [this](SyncingEvent& event) {
        const auto* data = std::any_cast<LogRecords>(&event.syncData);
        if (!data || !event.user) {
            malformed(SyncChannel::Share);
            return;
        }
        json body = toPushLists(*data, true);
        // The share channel identifies the user through `shareUserOf`, where the account channel
        // uses `credentialsOf`.
        body["user"] = shareUserOf(*event.user);
        remote(SHARE_PUSH, body, SyncChannel::Share, [this, log = data->log, user = event.user](const json& answer) {
            auto& engine = get<SyncManager>();
            if (!engine.pushFinished(answer, SyncChannel::Share))
                return;
            // The share log is not read again: it would still name the projects and
            // contacts changed since the last pull, and push them forever.
            store(get<Syncing>().deleteRows(log, true), SyncChannel::Share,
                  [this, user](const data::KeyedResult&) { sharePull(user, get<SyncManager>().syncedOn()); });
        });
    });

    // Serves share pulls that are requested by themselves; the one after a push calls `sharePull`
    // directly.
    on<SyncingEvent>(SyncingEvent::PULL_SHARE, [this](SyncingEvent& event) {
        sharePull(event.user, event.since.value_or(platform::date::fromMs(0)));
    });

    // After the sharing sync has ended: a failed count leaves the switch as it is until
    // the next sharing sync counts again.
    on<SyncingEvent>(SyncingEvent::CHECK_SHARING, [this](SyncingEvent&) {
        call(get<Syncing>().checkShared(),
             [this](const SharedTotals& totals) { get<SyncManager>().resetSharing(totals); });
    });
}

void SyncingEventMap::accountLists()
{
    on<RegisteredUserEvent>(RegisteredUserEvent::SAVE, [this](RegisteredUserEvent& event) {
        signIn(event.user, [this](const json& answer, const std::string& email, const std::string& password) {
            get<UserManager>().registeredUserResult(answer, email, password);
        });
    });

    on<RegisteredUserEvent>(RegisteredUserEvent::SAVE_WITH_INSTRUCTIONS, [this](RegisteredUserEvent& event) {
        // `merge` is copied out of the event, since the service answers after the event has been
        // handled.
        signIn(event.user,
               [this, merge = event.merge](const json& answer, const std::string& email, const std::string& password) {
                   get<UserManager>().registeredUserResultWithInstructions(answer, email, password, merge);
               });
    });

    // The first pushes send every local item to the account, and the first pull asks
    // for all of the account's.
    on<RegisteredUserEvent>(RegisteredUserEvent::SAVE_AND_MERGE, [this](RegisteredUserEvent& event) {
        // Has to come before the backup: a sync still running for the old account would otherwise
        // read and delete log rows while the new ones are being added.
        get<SyncManager>().accountChanging();
        // Uses `call` with its own fault handler instead of `store`, because a failure here
        // belongs to the account change and goes to the user manager, not to the engine as a sync
        // fault.
        call(
            get<Syncing>().makeBackup(),
            [this, user = event.user](const data::KeyedResult&) {
                // Reset only after the backup has succeeded, so a failed change keeps the old
                // date, and before the user manager is told, so a sync started from there already
                // pulls from the beginning.
                get<SyncManager>().resetSyncedOn();
                get<UserManager>().saveAndMergeFinished(user);
            },
            [this](const Fault& fault) { get<UserManager>().accountChangeFailed(fault); });
    });

    // The account's data replaces the local one: nothing local is left to push, and the
    // first pull fills the empty database.
    on<RegisteredUserEvent>(RegisteredUserEvent::SAVE_AND_DELETE, [this](RegisteredUserEvent& event) {
        get<SyncManager>().accountChanging();
        call(
            get<Syncing>().deleteAll(),
            [this, user = event.user](const data::KeyedResult&) {
                // The managers let go of their items only after the tables have been emptied. If
                // the deletion fails, its transaction leaves the rows in place and the managers
                // still match them. They must be empty before the last call, so that pulled items
                // do not mix with old ones.
                get<business::TasksManager>().switchAccounts();
                get<business::ProjectsManager>().resetData();
                get<business::ContextsManager>().resetData();
                get<business::TagsManager>().resetData();
                get<business::ContactsManager>().resetData();
                get<SyncManager>().resetSyncedOn();
                get<UserManager>().saveAndMergeFinished(user);
            },
            [this](const Fault& fault) { get<UserManager>().accountChangeFailed(fault); });
    });

    // A sync still under way belongs to the account being left: it stops quietly
    // instead of going on without a password and reporting the refusal.
    on<RegisteredUserEvent>(RegisteredUserEvent::REMOVE, [this](RegisteredUserEvent&) {
        get<SyncManager>().accountChanging();
        get<UserManager>().unlinkUser();
    });
}

// Reads the first chunk only; the push handler fetches the later ones as it deletes what was sent.
void SyncingEventMap::retrieveLog()
{
    store(get<Syncing>().retrieveLogChunk(SyncManager::CHUNK_SIZE), SyncChannel::Account,
          [this](const LogRecords& records) { get<SyncManager>().logRetrieved(records); });
}

void SyncingEventMap::sharePull(const std::shared_ptr<model::User>& user, platform::date::TimePoint since)
{
    json body{{"user", shareUserOf(userOf(user))}, {"since", platform::date::toIsoUtc(since)}};
    remote(SHARE_PULL, body, SyncChannel::Share, [this](const json& answer) {
        // An empty time means that the engine has not accepted the answer, and nothing is stored.
        // Otherwise the time travels through both database steps and reaches the engine at the
        // end, so it is not reported for tasks that failed to be stored.
        auto time = get<SyncManager>().sharePullAnswered(answer);
        if (!time)
            return;
        // A share pull asks by date and not by id, so there is no list of requested ids to hold
        // the answer against.
        auto pulled = taken<model::Task>(answer, SHARE_PULL, "tasks", nullptr, SyncChannel::Share);
        if (!pulled)
            return;
        store(writeTasks(loop_, get<data::TaskDAO>(), std::move(pulled->records), true), SyncChannel::Share,
              [this, deleted = std::move(pulled->deleted), time = *time](const Items<model::Task>& written) {
                  store(get<data::TaskDAO>().syncDelete(deleted), SyncChannel::Share,
                        [this, deleted, written, time](const data::BatchResult&) {
                            auto& tasks = get<business::TasksManager>();
                            tasks.tasksUpdatedRemotely(written);
                            tasks.itemsDeletedRemotely(deleted);
                            get<SyncManager>().sharedPullFinished(time);
                        });
              });
    });
}

// Hands the answer on together with the email and password it was obtained with, so the receiver
// need not read them again from a user that may have changed meanwhile. A missing value is sent as
// empty text.
void SyncingEventMap::signIn(const std::shared_ptr<model::User>& user,
                             std::function<void(const json&, const std::string&, const std::string&)> answered,
                             bool retried)
{
    const std::string email = userOf(user).email().value_or("");
    const std::string password = userOf(user).password().value_or("");
    call(
        syncService_.call(SIGN_IN, json{{"email", email}, {"password", password}}),
        [answered, email, password](const json& answer) { answered(answer, email, password); },
        [this, user, answered, retried](const Fault& fault) {
            // The client has dropped the refused session; one fresh try at once.
            if (fault.code == platform::remote::faultCodes::duplicateSession && !retried) {
                // Passing `true` limits this to one repeat. A first duplicate-session fault leads
                // to a second call; if that fails the same way, `retried` is set and the fault
                // goes to the user manager. Other faults go there at once.
                signIn(user, answered, true);
                return;
            }
            get<UserManager>().registeredUserFault(fault);
        });
}

// Reads an answer and reports what is wrong with it. An empty result means the fault has already
// gone to the engine, so the caller must simply return; reporting it again would count one failure
// twice.
template <typename T>
std::optional<FetchAnswer<T>> SyncingEventMap::taken(const json& answer, const char* operation, const char* recordsKey,
                                                     const std::vector<std::string>* asked, SyncChannel channel)
{
    auto read = FetchAnswer<T>::read(answer, operation, recordsKey, asked);
    auto& engine = get<SyncManager>();
    if (read.fault) {
        engine.checkSyncFault(*read.fault, channel);
        return std::nullopt;
    }
    // Not a reason to stop: the problem is noted with the engine and the remaining records are
    // still returned and stored.
    if (read.dropped)
        engine.noteAnswerFault(*read.dropped);
    return read;
}

// Sends one request and runs exactly one of two ends: `onAnswer` with the answer, or the engine's
// fault handling for the given channel. Callers therefore need no fault handler of their own.
template <typename OnAnswer>
void SyncingEventMap::remote(const char* operation, const json& body, SyncChannel channel, OnAnswer onAnswer)
{
    call(syncService_.call(operation, body), std::move(onAnswer),
         [this, channel](const Fault& fault) { get<SyncManager>().checkSyncFault(fault, channel); });
}

// The counterpart of `remote` for local work. The operation has already been started by the
// expression that made the token, so two steps that must not overlap have to be nested, the second
// inside the handler of the first.
template <typename R, typename OnResult>
void SyncingEventMap::store(const AsyncToken<R>& token, SyncChannel channel, OnResult onResult)
{
    call(token, std::move(onResult),
         [this, channel](const Fault& fault) { get<SyncManager>().checkSyncFault(fault, channel); });
}

// Sends the problem down the same path as a failed request. Returning silently would leave the
// engine waiting for an answer to a request that was not sent.
void SyncingEventMap::malformed(SyncChannel channel)
{
    get<SyncManager>().checkSyncFault(Fault{invalidRequest, "A sync request came without its data", ""}, channel);
}

} // namespace tivora::sync
