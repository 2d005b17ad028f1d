/*
 * Builds a database under a temporary name, checks it, and swaps it in for the target. Each error
 * return after the connection opens, or fails to, goes through one helper that deletes the partial
 * file first, so the target itself is replaced only by the final rename.
 */
#include "platform/sql/ScriptDatabase.h"

#include <unistd.h>

#include "platform/fields/Value.h"
#include "platform/sql/Connection.h"

namespace tivora::platform::sql {

std::optional<async::Fault> writeDatabaseFromScript(const std::filesystem::path& target, std::string_view script,
                                                    int pageSize)
{
    namespace fs = std::filesystem;
    // Adding to the file name keeps the partial file in the target's folder, so the rename stays
    // within one file system; the process id keeps concurrent builds in different processes apart.
    fs::path partial = target;
    partial += ".partial-" + std::to_string(::getpid());
    std::error_code ignored;
    fs::remove(partial, ignored);

    auto fail = [&](async::Fault fault) {
        fs::remove(partial, ignored);
        return std::optional<async::Fault>(std::move(fault));
    };

    {
        // The block ends the connection's lifetime before the file is moved.
        Connection connection;
        if (auto fault = connection.open(partial, OpenOptions{OpenMode::Create, pageSize}))
            return fail(*fault);
        if (auto fault = connection.executeScript(script))
            return fail(*fault);
        auto check = connection.execute("PRAGMA integrity_check");
        if (!check.ok())
            return fail(check.fault());
        const auto& rows = check.value().data;
        // SQLite answers with a single row "ok" when it finds no problem, and otherwise with rows
        // describing the problems.
        if (!rows || rows->empty() || fields::toText(rows->front().begin()->second) != "ok")
            return fail(
                async::Fault{"SQLITE_CORRUPT", "the built database failed its integrity check", partial.string()});
    }

    // A log left beside the file being replaced would be read into the new one.
    std::error_code error;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path log = target;
        log += suffix;
        fs::remove(log, error);
        // Removing a file that does not exist sets no error, so only a real failure stops here.
        if (error)
            return fail(async::Fault{"REMOVE", error.message(), log.string()});
    }
    fs::rename(partial, target, error);
    if (error)
        return fail(async::Fault{"RENAME", error.message(), target.string()});
    return std::nullopt;
}

} // namespace tivora::platform::sql
