#include "platform/sql/Connection.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include <sqlite3.h>

#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::platform::sql {

namespace {

// The names of SQLite's primary result codes, so a fault says what kind of error it is.
const char* errorName(int code)
{
    // Extended codes keep the primary code in their low byte: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is
    // 5, SQLITE_BUSY. Callers that compare the name therefore need not know the extended codes.
    switch (code & 0xff) {
    case SQLITE_ERROR:
        return "SQLITE_ERROR";
    case SQLITE_INTERNAL:
        return "SQLITE_INTERNAL";
    case SQLITE_PERM:
        return "SQLITE_PERM";
    case SQLITE_ABORT:
        return "SQLITE_ABORT";
    case SQLITE_BUSY:
        return "SQLITE_BUSY";
    case SQLITE_LOCKED:
        return "SQLITE_LOCKED";
    case SQLITE_NOMEM:
        return "SQLITE_NOMEM";
    case SQLITE_READONLY:
        return "SQLITE_READONLY";
    case SQLITE_INTERRUPT:
        return "SQLITE_INTERRUPT";
    case SQLITE_IOERR:
        return "SQLITE_IOERR";
    case SQLITE_CORRUPT:
        return "SQLITE_CORRUPT";
    case SQLITE_NOTFOUND:
        return "SQLITE_NOTFOUND";
    case SQLITE_FULL:
        return "SQLITE_FULL";
    case SQLITE_CANTOPEN:
        return "SQLITE_CANTOPEN";
    case SQLITE_PROTOCOL:
        return "SQLITE_PROTOCOL";
    case SQLITE_SCHEMA:
        return "SQLITE_SCHEMA";
    case SQLITE_TOOBIG:
        return "SQLITE_TOOBIG";
    case SQLITE_CONSTRAINT:
        return "SQLITE_CONSTRAINT";
    case SQLITE_MISMATCH:
        return "SQLITE_MISMATCH";
    case SQLITE_MISUSE:
        return "SQLITE_MISUSE";
    case SQLITE_NOLFS:
        return "SQLITE_NOLFS";
    case SQLITE_AUTH:
        return "SQLITE_AUTH";
    case SQLITE_FORMAT:
        return "SQLITE_FORMAT";
    case SQLITE_RANGE:
        return "SQLITE_RANGE";
    case SQLITE_NOTADB:
        return "SQLITE_NOTADB";
    default:
        return "SQLITE_ERROR";
    }
}

bool isBlank(std::string_view text)
{
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Compares the whole declared type without regard to case: "datetime" matches, "DATETIME(3)" does
// not. SQLite gives no declared type for an expression such as max(x), so its value is returned as
// stored.
bool isDateTimeType(const char* declared)
{
    if (!declared)
        return false;
    std::string_view type(declared);
    constexpr std::string_view dateTime = "DATETIME";
    if (type.size() != dateTime.size())
        return false;
    for (std::size_t i = 0; i < type.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(type[i])) != dateTime[i])
            return false;
    return true;
}

// Reads exactly `count` characters as a number. from_chars stops at the first character it cannot
// use, so the end is compared as well: "1a" gives nothing rather than 1. Text that is too short
// gives nothing either.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return std::nullopt;
    int out = 0;
    auto [end, error] = std::from_chars(text.data() + at, text.data() + at + count, out);
    if (error != std::errc{} || end != text.data() + at + count)
        return std::nullopt;
    return out;
}

// "YYYY-MM-DD", optionally followed by " HH:MM[:SS[.fff]]" (or "T"), optionally "Z": UTC.
std::optional<std::int64_t> parseSqlDate(std::string_view text)
{
    if (!text.empty() && text.back() == 'Z')
        text.remove_suffix(1);
    auto year = digits(text, 0, 4);
    auto month = digits(text, 5, 2);
    auto day = digits(text, 8, 2);
    // The order of the tests matters: a day that was read proves at least ten characters, so the
    // separators can be indexed, and daysInMonth() is asked only about a month from 1 to 12.
    if (!year || !month || !day || text[4] != '-' || text[7] != '-' || *month < 1 || *month > 12 || *day < 1 ||
        *day > date::daysInMonth(*year, *month))
        return std::nullopt;
    date::CalendarFields fields;
    fields.year = *year;
    fields.month = *month;
    fields.day = *day;
    // Anything after the date must hold at least hour and minute. For "2024-01-31 12" the minute
    // is missing, which ends the test before text[13] is touched.
    if (text.size() > 10) {
        auto hour = digits(text, 11, 2);
        auto minute = digits(text, 14, 2);
        if ((text[10] != ' ' && text[10] != 'T') || !hour || !minute || text[13] != ':' || *hour > 23 || *minute > 59)
            return std::nullopt;
        fields.hour = *hour;
        fields.minute = *minute;
        if (text.size() > 16) {
            auto second = digits(text, 17, 2);
            if (text[16] != ':' || !second || *second > 59)
                return std::nullopt;
            fields.second = *second;
            if (text.size() > 19) {
                auto fraction = digits(text, 20, text.size() - 20);
                if (text[19] != '.' || !fraction || text.size() > 23)
                    return std::nullopt;
                // The fraction is scaled by its length: "2024-01-31 12:30:05.5" has 21 characters,
                // so 5 * 100 gives 500 ms, while ".25" gives 25 * 10 = 250 ms. More than three
                // fraction digits are refused above, and a bare dot fails in digits().
                int scale = text.size() == 21 ? 100 : text.size() == 22 ? 10 : 1;
                fields.millisecond = *fraction * scale;
            }
        }
    }
    return date::toMs(date::fromUtcFields(fields));
}

// A DATETIME column holds integer milliseconds; text written by hand or by older
// versions (a number, an SQL date, the UTC text form) is read as the same instant.
fields::Value dateValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: {
        double real = sqlite3_column_double(statement, column);
        // A fractional number is rounded to the nearest millisecond; an infinite one has no
        // instant and becomes the empty value.
        return std::isfinite(real) ? fields::Value{static_cast<std::int64_t>(std::llround(real))} : fields::Value{};
    }
    case SQLITE_NULL:
        return {};
    default:
        break;
    }
    // The text is fetched before its size, because fetching may convert the value and the size
    // must be that of the converted text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    std::string_view text(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    // A plain number is tried first, so "20240131" counts as milliseconds and not as a date.
    // "2024-01-31" fails here because parsing stops at the first hyphen, and goes on to the date
    // forms. Text that fits none of them gives the empty value.
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (!text.empty() && error == std::errc{} && end == text.data() + text.size())
        return number;
    if (auto ms = parseSqlDate(text))
        return *ms;
    if (auto utc = date::parseUtcText(text))
        return date::toMs(*utc);
    return {};
}

fields::Value columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return {};
    default: {
        // Text and blobs both end up as a string of the stored bytes, zero bytes included, since
        // the length comes from SQLite. An empty blob is reported as a null pointer, hence the
        // fallback.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_blob(statement, column));
        int size = sqlite3_column_bytes(statement, column);
        return std::string(bytes ? bytes : "", static_cast<std::size_t>(size));
    }
    }
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the value need not outlive it. A
// value that is neither integer, real nor text is bound as NULL.
int bindValue(sqlite3_stmt* statement, int index, const fields::Value& value)
{
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

} // namespace

// Owns one prepared statement and finalizes it on destruction. A null handle is allowed, as
// finalizing null does nothing.
struct Connection::Statement
{
    explicit Statement(sqlite3_stmt* handle) : handle(handle) {}
    ~Statement() { sqlite3_finalize(handle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* handle;
    bool readOnly = false;
};

Connection::Connection() = default;

Connection::~Connection()
{
    close();
}

std::optional<async::Fault> Connection::open(const std::filesystem::path& file, const OpenOptions& options)
{
    // Opening again replaces the present database, even if the new open then fails.
    close();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    // Without this flag a missing file is an error instead of a new, empty database.
    if (options.mode == OpenMode::Create)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite may return a handle even when opening fails, and the message belongs to it. The
        // message is copied first and the handle closed afterwards; closing null does nothing.
        openError_ = async::Fault{errorName(code), db ? sqlite3_errmsg(db) : sqlite3_errstr(code), file.string()};
        sqlite3_close(db);
        return openError_;
    }
    db_ = db;
    // An earlier failure is forgotten, so a request made after a later close() is told that the
    // connection is not open, not why some previous open failed.
    openError_.reset();
    sqlite3_extended_result_codes(db_, 1);
    // A second process (a start-up check that overlaps, a test reading the file) may
    // hold the lock for a moment.
    sqlite3_busy_timeout(db_, 2000);
    // Pages are read through a mapping of the file instead of a read call and a copy
    // each; writes still go through the journal, so every commit stays as durable.
    std::string settings = "PRAGMA page_size = " + std::to_string(options.pageSize) +
                           "; PRAGMA auto_vacuum = NONE; PRAGMA mmap_size = " + std::to_string(MAPPED_BYTES) + ";";
    if (options.writeAheadLog)
        // A log that a checkpoint has emptied is cut back to this size by the next commit.
        settings += " PRAGMA synchronous = FULL; PRAGMA journal_size_limit = 1048576;";
    // The fault is stored before close(), which leaves it alone, so that later requests can repeat
    // it through notOpen().
    if (auto fault = executeScript(settings)) {
        openError_ = fault;
        close();
        return openError_;
    }
    // Comes after the settings, because the page size can no longer be changed once the file is in
    // write-ahead mode.
    if (options.writeAheadLog)
        switchToWriteAheadLog();
    // A switch that did not succeed is not reported: the connection works with the journal it has.
    return std::nullopt;
}

void Connection::switchToWriteAheadLog()
{
    // The switch needs the file to itself for a moment, and SQLite does not wait for a
    // writer of another connection there: it is tried again a few times. A file that
    // stays busy keeps its rollback journal, synced as well, until the next open.
    constexpr int attempts = 10;
    constexpr int pauseMs = 10;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        auto mode = execute("PRAGMA journal_mode = WAL");
        if (mode.ok())
            break;
        // Any other fault is final, and the hook below is not installed, which leaves SQLite's own
        // checkpointing as it was.
        if (mode.fault().code != "SQLITE_BUSY")
            return;
        sqlite3_sleep(pauseMs);
    }
    // The statement is run only while opening, so it does not stay in the cache.
    cache_.erase("PRAGMA journal_mode = WAL");
    // Replaces SQLite's own checkpoint after every thousand pages, which would run
    // inside whichever commit crosses it.
    sqlite3_wal_hook(db_, &Connection::onCommit, this);
}

int Connection::onCommit(void* self, sqlite3*, const char*, int pages)
{
    auto* connection = static_cast<Connection*>(self);
    // SQLite passes the total number of pages now in the log, so the count is replaced, not added
    // to.
    connection->logPages_ = pages;
    // At the bound this commit pays for a checkpoint, so that a connection that never falls quiet
    // does not let its log grow unchecked.
    if (pages >= LOG_PAGES_BOUND)
        connection->checkpoint();
    // Any other code would make the statement report an error although its commit has already
    // happened.
    return SQLITE_OK;
}

void Connection::checkpoint()
{
    if (!db_ || logPages_ == 0)
        return;
    int logged = 0;
    // If a reader holds the checkpoint back, say with 120 of 300 pages copied, the page count
    // stays non-zero and a later call tries again.
    int copied = 0;
    // Another connection reading or writing keeps what it needs; the rest is copied.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) == SQLITE_OK &&
        copied >= logged)
        logPages_ = 0;
}

void Connection::close()
{
    // The statements go first: sqlite3_close_v2 keeps the database open behind the scenes until
    // the last of them is finalized. Closing twice, or before any open, does nothing.
    cache_.clear();
    if (db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
    logPages_ = 0;
}

bool Connection::inTransaction() const
{
    // SQLite leaves autocommit mode from BEGIN until the commit or rollback. A closed connection
    // is in no transaction.
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

bool Connection::isReadOnly() const
{
    // A file opened for writing can still turn out read-only, for example through its permissions,
    // so the database itself is asked.
    return db_ && sqlite3_db_readonly(db_, "main") == 1;
}

// SQLite's message describes the latest call on the connection, so this must run before anything
// else touches the handle.
async::Fault Connection::lastError(int code, std::string_view sql) const
{
    return async::Fault{errorName(code), db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code), std::string(sql)};
}

// After a failed open, each request gets the reason for that failure, with the file's name in
// place of the SQL.
async::Fault Connection::notOpen(std::string_view sql) const
{
    if (openError_)
        return *openError_;
    return async::Fault{"SQLITE_MISUSE", "the database connection is not open", std::string(sql)};
}

Outcome<Connection::Statement*> Connection::prepared(std::string_view sql)
{
    // The key is the exact text: the same statement with different spacing is prepared and kept
    // separately. Values belong in parameters, as SQL with values written into it would add an
    // entry for each value.
    if (auto found = cache_.find(sql); found != cache_.end())
        return found->second.get();
    sqlite3_stmt* handle = nullptr;
    const char* tail = nullptr;
    int code =
        sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &handle, &tail);
    if (code != SQLITE_OK)
        return lastError(code, sql);
    // Wrapped at once, so the early returns below finalize the handle.
    auto statement = std::make_unique<Statement>(handle);
    // Blank text or a lone comment prepares without error but yields no handle.
    if (!handle)
        return async::Fault{"SQLITE_MISUSE", "the statement is empty", std::string(sql)};
    // The tail is what SQLite left unread after the first statement. "SELECT 1; " passes, while
    // "SELECT 1; SELECT 2" is refused instead of silently losing its second half; a comment after
    // the semicolon is refused too.
    if (tail && !isBlank(std::string_view(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail))))
        return async::Fault{"SQLITE_MISUSE", "a request holds one statement only", std::string(sql)};
    statement->readOnly = sqlite3_stmt_readonly(handle) != 0;
    // The cache holds the statement by pointer, so this address stays valid when other entries are
    // added.
    Statement* raw = statement.get();
    cache_.emplace(std::string(sql), std::move(statement));
    return raw;
}

Outcome<StatementResult> Connection::execute(std::string_view sql, const Parameters& parameters, RowSink* sink)
{
    if (!db_)
        return notOpen(sql);
    auto found = prepared(sql);
    if (!found.ok())
        return found.fault();
    sqlite3_stmt* handle = found.value()->handle;
    // The cached statement may still carry the state of its last run. A reset alone keeps the
    // bindings, so a parameter left out this time would reuse the old value; once cleared, it is
    // NULL.
    sqlite3_reset(handle);
    sqlite3_clear_bindings(handle);

    std::string name;
    for (const auto& [key, value] : parameters) {
        name.clear();
        name += ':';
        name += key;
        int index = sqlite3_bind_parameter_index(handle, name.c_str());
        // The key "id" is looked up as ":id". A parameter the statement does not mention is
        // ignored.
        if (index == 0)
            continue;
        if (int code = bindValue(handle, index, value); code != SQLITE_OK)
            return lastError(code, sql);
    }

    int columns = sqlite3_column_count(handle);
    std::vector<std::string> names;
    std::vector<bool> dates;
    names.reserve(static_cast<std::size_t>(columns));
    dates.reserve(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const char* columnName = sqlite3_column_name(handle, c);
        names.emplace_back(columnName ? columnName : "");
        dates.push_back(isDateTimeType(sqlite3_column_decltype(handle, c)));
    }
    auto value = [&](int c) {
        return dates[static_cast<std::size_t>(c)] ? dateValue(handle, c) : columnValue(handle, c);
    };
    // Hands each row to `take` (told whether it is the first); a fault stops the run.
    auto stepRows = [&](auto take) -> std::optional<async::Fault> {
        for (bool first = true;; first = false) {
            int code = sqlite3_step(handle);
            if (code == SQLITE_DONE)
                return std::nullopt;
            if (code != SQLITE_ROW) {
                // The fault is built before the reset, while the message still belongs to the
                // failed step. The reset then ends the run, so the statement does not go on
                // holding a lock.
                auto fault = lastError(code, sql);
                sqlite3_reset(handle);
                return fault;
            }
            take(first);
        }
    };

    StatementResult result;
    // The difference of the running totals is used because SQLite's count for the latest change
    // keeps its old value when a statement such as CREATE TABLE changes no rows. The totals also
    // include rows changed by triggers.
    sqlite3_int64 changesBefore = sqlite3_total_changes64(db_);
    std::optional<async::Fault> fault;
    if (sink) {
        // One vector is refilled for each row. With no rows, the sink is not told the column names
        // either.
        std::vector<fields::Value> values(static_cast<std::size_t>(columns));
        fault = stepRows([&](bool first) {
            if (first)
                sink->columns(names);
            for (int c = 0; c < columns; ++c)
                values[static_cast<std::size_t>(c)] = value(c);
            sink->row(values);
        });
    } else {
        // The columns in the row's (name) order, so each row is built from its end
        // without searching; of columns sharing a name, the last one gives the value.
        std::vector<int> order;
        order.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c)
            order.push_back(c);
        // The sort is stable, so columns sharing a name stay in column order and the last of them
        // ends its group.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return names[static_cast<std::size_t>(a)] < names[static_cast<std::size_t>(b)];
        });
        // Working from the back keeps the last of each group. Names b, a, b sort to columns 1, 0,
        // 2; read backwards, 2 is kept, 0 dropped and 1 kept, so the kept columns are 1 and 2,
        // with b taken from column 2.
        auto kept = std::unique(order.rbegin(), order.rend(), [&](int a, int b) {
            return names[static_cast<std::size_t>(a)] == names[static_cast<std::size_t>(b)];
        });
        order.erase(order.begin(), kept.base());

        std::shared_ptr<const RowColumns> rowColumns;
        fault = stepRows([&](bool first) {
            if (first) {
                // The data is created with the first row, so a query that finds nothing leaves it
                // unset, just like a statement that returns no rows by nature.
                result.data.emplace();
                std::vector<std::string> sortedNames;
                sortedNames.reserve(order.size());
                for (int c : order)
                    sortedNames.push_back(names[static_cast<std::size_t>(c)]);
                // All rows of the result share this one list of names.
                rowColumns = std::make_shared<const RowColumns>(std::move(sortedNames));
            }
            std::vector<fields::Value> values;
            values.reserve(order.size());
            for (int c : order)
                values.push_back(value(c));
            result.data->emplace_back(rowColumns, std::move(values));
        });
    }
    // Rows collected before the fault are discarded with the result, but those already given to a
    // sink cannot be taken back.
    if (fault)
        return *fault;
    result.rowsAffected = found.value()->readOnly ? 0 : sqlite3_total_changes64(db_) - changesBefore;
    sqlite3_reset(handle);
    return result;
}

// Runs several statements in turn and stops at the first that fails. Those before it keep their
// effect unless the script or the caller has opened a transaction.
std::optional<async::Fault> Connection::executeScript(std::string_view script)
{
    if (!db_)
        return notOpen(script);
    // sqlite3_exec needs a terminating zero, which a string view does not promise.
    std::string text(script);
    char* message = nullptr;
    int code = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message);
    if (code == SQLITE_OK)
        return std::nullopt;
    async::Fault fault{errorName(code), message ? message : sqlite3_errstr(code), text};
    // SQLite allocated the message, so it is released here, after the fault has copied it;
    // releasing null does nothing.
    sqlite3_free(message);
    return fault;
}

} // namespace tivora::platform::sql
