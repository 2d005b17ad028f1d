#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/DataAccessObject.h"
#include "data/KeyedResult.h"
#include "model/vos/ChangeLog.h"
#include "model/vos/Contact.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Recurrence.h"
#include "model/vos/RecurrenceDate.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "platform/async/AsyncToken.h"
#include "platform/date/Clock.h"

namespace tivora::sync {

// A change log as a push sends it: the records in the order they were made, and the
// full rows of the items whose creation they carry. The share log fills `log`,
// `tasks`, `projects` and `contacts` only.
struct LogRecords
{
    std::vector<std::shared_ptr<model::ChangeLog>> log;
    std::vector<std::shared_ptr<model::Task>> tasks;
    std::vector<std::shared_ptr<model::Project>> projects;
    std::vector<std::shared_ptr<model::Context>> contexts;
    std::vector<std::shared_ptr<model::Tag>> tags;
    std::vector<std::shared_ptr<model::Contact>> contacts;
    std::vector<std::shared_ptr<model::Recurrence>> recurrence;
    std::vector<std::shared_ptr<model::RecurrenceDate>> recurrenceDates;
};

// What is still shared: the rows of the share log and the tasks marked shared.
struct SharedTotals
{
    std::int64_t log = 0;
    std::int64_t tasks = 0;
};

// What logging one record did. A deletion is either stored, or takes the item's
// earlier rows with it (the item was made and deleted between two pushes), or, with
// more than one creation row for the item, neither.
struct LogWrite
{
    bool stored = false;
    bool purged = false;
};

// The store of the two change logs: `sync_log` for the account and `sync_log_share`
// for the sharing channel. Every operation returns its token at once and answers it
// once, later.
//
// A creation row counts as being pushed from the moment a read of its log may have
// picked it up until `deleteRows` has removed it after a successful push. Logging the
// deletion of such an item always stores the deletion, since the service may already
// hold the item; only an item the service has never been sent is dropped from the
// log without a trace.
class Syncing : public data::DataAccessObject<>
{
public:
    template <typename V> using Answer = platform::async::AsyncToken<V>;

    static constexpr const char* LOG = "sync_log";
    static constexpr const char* SHARE_LOG = "sync_log_share";

    explicit Syncing(data::SQLService& service);

    // The account log, oldest change first, with the items of its pending creations.
    Answer<LogRecords> retrieveLog();
    // What the next push of `size` records takes of the account log, exactly as
    // `pushChunk(retrieveLog(), size)` gives it, read without the rest of the log.
    Answer<LogRecords> retrieveLogChunk(std::size_t size);
    // The share log, with every task it names and the projects and contacts of shared
    // tasks that changed at or after `since` or that the log names.
    Answer<LogRecords> retrieveShareLog(platform::date::TimePoint since);
    Answer<SharedTotals> checkShared();

    // Stores `record` as a new row with an id of its own. A record without a version
    // gets a fresh one, written into `record`, so that the same record logged into
    // both logs carries one version.
    Answer<LogWrite> insertRow(model::ChangeLog& record, bool shared = false);
    // Creation rows for every item the logs have none for, before local data is merged
    // into an account. Keys, all absent: "tasks", "projects", "contacts", "contexts",
    // "tags", "recurrence", "recurrence_date", "sharedTasks".
    Answer<data::KeyedResult> makeBackup();
    // Empties the logs and every table of task data in one transaction, before an
    // account's data replaces the local one; `user` and `preference` keep their rows.
    Answer<data::KeyedResult> deleteAll();
    // Deletes the pushed rows, each by its whole identity: a row id alone is not unique
    // (a rule's backup row carries its master task's id). Key "result", absent.
    Answer<data::KeyedResult> deleteRows(const std::vector<std::shared_ptr<model::ChangeLog>>& records,
                                         bool shared = false);
    // Deletes pushed rows of the account log as `deleteRows` does and reads the next
    // chunk of `size` records as `retrieveLogChunk` does, the deletion and the start of
    // the read in one job on the connection. Fails, and deletes nothing, when the
    // deletion fails.
    Answer<LogRecords> deleteRowsAndReadChunk(const std::vector<std::shared_ptr<model::ChangeLog>>& records,
                                              std::size_t size);

private:
    // What one log knows of the rows that may be on their way to the service.
    struct PushState
    {
        int reading = 0;
        std::set<std::pair<std::string, std::string>> sentCreations;

        bool mayHaveSent(const model::ChangeLog& record) const;
        void noteRead(const std::vector<std::shared_ptr<model::ChangeLog>>& log);
        void noteDeleted(const std::vector<std::shared_ptr<model::ChangeLog>>& records);
    };

    static void readChunk(data::SQLService& service, const std::shared_ptr<PushState>& state, Answer<LogRecords> answer,
                          std::size_t size, std::size_t limit);
    // Goes on with a read prefix of `limit` rows of the log.
    static void prefixRead(data::SQLService& service, const std::shared_ptr<PushState>& state,
                           Answer<LogRecords> answer, std::size_t size, std::size_t limit,
                           const platform::sql::StatementResult& result);
    static void readChunkItems(data::SQLService& service, const std::shared_ptr<PushState>& state,
                               Answer<LogRecords> answer, LogRecords chunk);
    Answer<LogRecords> readLog(const std::shared_ptr<PushState>& state,
                               const std::vector<std::pair<std::string, std::string>>& steps,
                               platform::sql::Parameters params);
    const std::shared_ptr<PushState>& stateOf(bool shared) const { return shared ? share_ : account_; }

    std::shared_ptr<PushState> account_;
    std::shared_ptr<PushState> share_;
};

} // namespace tivora::sync
