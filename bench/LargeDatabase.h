#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Fault.h"
#include "platform/date/Clock.h"

namespace tivora::bench {

// A database of a long-used account, made from the blueprint in a real file: tasks in
// every bucket, groupings, tags with their links, and repeating masters with their
// rules and occurrence dates ahead. Dates are relative to today (day values for due,
// schedule and occurrence days), so the same rows land in the same lists on any day and
// in any time zone. The same options and day give the same rows, ids included.
class LargeDatabase
{
public:
    // Where a task stands. Each task belongs to exactly one.
    enum class Bucket {
        Inbox,      // unprocessed
        Today,      // marked for today, due today or overdue, or scheduled up to today
        Next,       // processed, no schedule, no one to wait for
        Waiting,    // assigned to a contact
        Future,     // scheduled or due after today
        BackBurner, // delayed
        Done,       // done, not yet archived
        Archived,   // done and archived
        Trashed,    // deleted
        Instance,   // a materialised occurrence of a master, open or done
        Master,     // a repeating master with its rule and dates
    };
    static constexpr std::size_t bucketCount = 11;

    struct Options
    {
        std::uint64_t seed = 20250307;
        // Every task row, masters and instances included.
        int tasks = 10'000;
        int masters = 200;
        int projects = 50;
        int contexts = 30;
        int tags = 100;
        int contacts = 20;
        // How far ahead the masters' occurrence dates are written.
        int monthsAhead = 6;
        // False drops the indexes the blueprint declares, to measure what they bring.
        bool indexes = true;
    };

    struct Contents
    {
        std::filesystem::path file;
        // Set when the file could not be made; nothing else is then meaningful.
        std::optional<platform::async::Fault> error;
        // The day value the dates were written around.
        platform::date::TimePoint today;
        std::string userId;
        std::array<std::vector<std::string>, bucketCount> tasks;
        std::vector<std::string> projectIds;
        std::vector<std::string> contextIds;
        std::vector<std::string> tagIds;
        std::vector<std::string> contactIds;
        std::size_t tagLinks = 0;
        std::size_t occurrenceDates = 0;

        const std::vector<std::string>& tasksIn(Bucket bucket) const { return tasks[static_cast<std::size_t>(bucket)]; }
        std::size_t taskCount() const;
    };

    // Writes "tivora.db" into `folder`, which must exist; an existing file is replaced.
    static Contents build(const std::filesystem::path& folder, const Options& options);
    static Contents build(const std::filesystem::path& folder);
    // The one database of a benchmark program: built with `options` at the first call,
    // in a temporary folder removed when the program ends; later calls return it as
    // built. A build that fails ends the program.
    static const Contents& shared(const Options& options);

    // A word some titles hold, so a search finds a few hundred tasks in every state.
    static constexpr const char* SEARCH_WORD = "report";
};

} // namespace tivora::bench
