#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/date/Clock.h"

namespace tivora::sync {

// One entity type of the pull walk: its type, the key of its id list in a pull answer,
// and the request that fetches its records.
struct PullKind
{
    const char* entityType;
    const char* answerKey;
    const char* request;
};

// The entity types in the order the walk fetches them: projects, contexts, tags,
// contacts, tasks, rules, occurrence dates.
const std::array<PullKind, 7>& pullKinds();

// What a pull still has to fetch: the changed identifiers per entity type.
struct PullLists
{
    std::map<std::string, std::vector<std::string>> ids;

    // The id lists of a pull answer; a missing list is empty. None, and the key of the
    // list at fault in `problem`, when a list is not a list of identifiers: taken in
    // part, the pull would count the rest as fetched for good.
    static std::optional<PullLists> fromAnswer(const nlohmann::json& answer, std::string* problem = nullptr);
    // The list of `entityType`; empty for a type the walk does not know.
    const std::vector<std::string>& of(const std::string& entityType) const;
    // Takes every occurrence of `done` out of the list of `entityType`.
    void remove(const std::string& entityType, const std::vector<std::string>& done);

    bool operator==(const PullLists&) const = default;
};

// The `syncData` of a fetch request: the ids to fetch now, what is left of the pull
// (those ids still in it), and the pull's time.
struct FetchRequest
{
    std::string entityType;
    std::vector<std::string> ids;
    PullLists allItems;
    platform::date::TimePoint date;
};

// The `syncData` of a fetch of the task-only walk.
struct TaskFetchRequest
{
    std::vector<std::string> taskIds;
    std::vector<std::string> allTasks;
    platform::date::TimePoint date;
};

} // namespace tivora::sync
