/*
 * Cuts one push from the front of the log, moving the cut back past a run of records of one
 * version. The ids of the records taken then decide which items go along; the source log stays as
 * it is.
 */
#include "sync/PushChunk.h"

#include <set>
#include <string>

namespace tivora::sync {

namespace {

bool continuesChange(const model::ChangeLog& next, const model::ChangeLog& last)
{
    // A record without a version continues nothing, so such records are cut strictly at the size.
    return next.version && !next.version->empty() && next.version == last.version;
}

// A rule is named by its master task's id, which is what its `id()` gives.
template <typename T>
std::vector<std::shared_ptr<T>> named(const std::vector<std::shared_ptr<T>>& items, const std::set<std::string>& ids)
{
    std::vector<std::shared_ptr<T>> kept;
    for (const auto& item : items)
        if (item && ids.contains(item->id().value_or("")))
            kept.push_back(item);
    return kept;
}

} // namespace

LogRecords pushChunk(const LogRecords& log, std::size_t size)
{
    LogRecords chunk;
    for (const auto& record : log.log) {
        bool full = chunk.log.size() >= size;
        // With size 2 and versions A, B, B, B, C four records are taken. A null record at the cut
        // ends the chunk, and size 0 gives an empty one.
        if (full && (chunk.log.empty() || !record || !chunk.log.back() || !continuesChange(*record, *chunk.log.back())))
            break;
        chunk.log.push_back(record);
    }
    std::set<std::string> ids;
    for (const auto& record : chunk.log)
        if (record && record->entityId)
            ids.insert(*record->entityId);
    // The ids are not kept apart by entity type, so a record of a task also brings the rule that
    // goes by the same id.
    chunk.tasks = named(log.tasks, ids);
    chunk.projects = named(log.projects, ids);
    chunk.contexts = named(log.contexts, ids);
    chunk.tags = named(log.tags, ids);
    chunk.contacts = named(log.contacts, ids);
    chunk.recurrence = named(log.recurrence, ids);
    chunk.recurrenceDates = named(log.recurrenceDates, ids);
    return chunk;
}

} // namespace tivora::sync
