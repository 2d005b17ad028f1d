#include "sync/PullLists.h"

#include <algorithm>

#include "events/SyncingEvent.h"
#include "sync/RecordMapping.h"

namespace tivora::sync {

using events::SyncingEvent;

const std::array<PullKind, 7>& pullKinds()
{
    static const std::array<PullKind, 7> kinds = {{
        {"PROJECT", "projects", SyncingEvent::RETRIEVE_PROJECTS},
        {"CONTEXT", "contexts", SyncingEvent::RETRIEVE_CONTEXTS},
        {"TAG", "tags", SyncingEvent::RETRIEVE_TAGS},
        {"CONTACT", "contacts", SyncingEvent::RETRIEVE_CONTACTS},
        {"TASK", "tasks", SyncingEvent::RETRIEVE_TASKS},
        {"RECURRENCE", "recurrences", SyncingEvent::RETRIEVE_RECURRENCES},
        {"RECURRENCE_DATE", "recurrenceDates", SyncingEvent::RETRIEVE_RECURRENCE_DATES},
    }};
    return kinds;
}

std::optional<PullLists> PullLists::fromAnswer(const nlohmann::json& answer, std::string* problem)
{
    PullLists lists;
    for (const auto& kind : pullKinds()) {
        auto& ids = lists.ids[kind.entityType];
        if (!answer.is_object() || !answer.contains(kind.answerKey))
            continue;
        std::size_t notIds = 0;
        ids = identifiersOf(answer.at(kind.answerKey), &notIds);
        if (notIds != 0) {
            if (problem)
                *problem = kind.answerKey;
            return std::nullopt;
        }
    }
    return lists;
}

const std::vector<std::string>& PullLists::of(const std::string& entityType) const
{
    static const std::vector<std::string> none;
    auto found = ids.find(entityType);
    return found == ids.end() ? none : found->second;
}

void PullLists::remove(const std::string& entityType, const std::vector<std::string>& done)
{
    auto found = ids.find(entityType);
    if (found == ids.end())
        return;
    auto& list = found->second;
    std::erase_if(list, [&](const std::string& id) { return std::find(done.begin(), done.end(), id) != done.end(); });
}

} // namespace tivora::sync
