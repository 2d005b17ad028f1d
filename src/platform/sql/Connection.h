#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/async/Fault.h"
#include "platform/sql/Outcome.h"
#include "platform/sql/Row.h"
#include "platform/sql/RowSink.h"

struct sqlite3;

namespace tivora::platform::sql {

enum class OpenMode {
    ReadWrite, // the file must exist
    Create,    // the file is created when missing (not its folders)
};

struct OpenOptions
{
    OpenMode mode = OpenMode::Create;
    // Takes effect only on a file that holds no table yet.
    int pageSize = 1024;
    // Switches the file to write-ahead logging (it stays so for every later connection)
    // with every commit synced: a commit appends to the log and syncs it once instead of
    // writing a rollback journal and the file. The log is folded back into the file by
    // `checkpoint`, which the owner calls at a quiet moment, and, as a bound, once it
    // passes `LOG_PAGES_BOUND` pages.
    bool writeAheadLog = false;
};

// One SQLite connection, used from one thread at a time. Statements are prepared
// once per SQL text and kept until the connection closes; each key of a parameter
// record is bound as ":" + key, keys the statement does not name are ignored and
// parameters the record does not give are NULL. Columns declared DATETIME read back
// as dates: integer milliseconds since the epoch, UTC, the form dates are bound in.
// Used directly, it is the synchronous connection of the start-up check.
class Connection
{
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens `file`; on failure every later statement answers with the returned error.
    std::optional<async::Fault> open(const std::filesystem::path& file, const OpenOptions& options = {});
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs one statement; a text holding more than one statement is refused. With a
    // sink, the rows go to it as they are read, and the result holds none.
    Outcome<StatementResult> execute(std::string_view sql, const Parameters& parameters = {}, RowSink* sink = nullptr);
    // Runs a script of several statements without parameters; nothing is cached.
    std::optional<async::Fault> executeScript(std::string_view script);
    // Whether a transaction is open.
    bool inTransaction() const;
    // Whether SQLite opened the file for reading only (a file without write permission).
    bool isReadOnly() const;

    // Whether committed pages wait in the write-ahead log.
    bool hasLogToCheckpoint() const { return logPages_ > 0; }
    // Copies the logged pages into the file without waiting for other connections; the
    // next commit then starts the log afresh. Nothing to do outside write-ahead logging.
    void checkpoint();
    // Pages the log may hold before a commit folds them into the file at once.
    static constexpr int LOG_PAGES_BOUND = 4000;
    // How much of the file is read through a memory mapping: more than a phone's
    // database grows to.
    static constexpr long long MAPPED_BYTES = 256LL * 1024 * 1024;

private:
    struct Statement;
    // Looks texts up without copying them.
    struct TextHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

    Outcome<Statement*> prepared(std::string_view sql);
    async::Fault lastError(int code, std::string_view sql) const;
    async::Fault notOpen(std::string_view sql) const;
    void switchToWriteAheadLog();
    static int onCommit(void* self, sqlite3* db, const char* name, int pages);

    sqlite3* db_ = nullptr;
    std::optional<async::Fault> openError_;
    // Pages in the write-ahead log at the last commit; 0 once checkpointed.
    int logPages_ = 0;
    std::unordered_map<std::string, std::unique_ptr<Statement>, TextHash, std::equal_to<>> cache_;
};

} // namespace tivora::platform::sql
