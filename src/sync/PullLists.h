#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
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
//
// Every fetch passes what is left on to the next, so a copy shares the lists the answer
// gave and only counts how many of their first ids were taken: what is left of a pull
// of ten thousand ids costs the same to pass on as what is left of ten.
class PullLists
{
public:
    // The id lists of a pull answer; a missing list is empty. None, and the key of the
    // list at fault in `problem`, when a list is not a list of identifiers: taken in
    // part, the pull would count the rest as fetched for good.
    static std::optional<PullLists> fromAnswer(const nlohmann::json& answer, std::string* problem = nullptr);
    // What is left of the list of `entityType`; empty for a type the walk does not know.
    std::span<const std::string> of(const std::string& entityType) const;
    // Takes every occurrence of `done` out of the list of `entityType`.
    void remove(const std::string& entityType, const std::vector<std::string>& done);

    bool operator==(const PullLists& other) const;

private:
    struct Left
    {
        std::shared_ptr<const std::vector<std::string>> ids;
        // How many of the first ids were taken.
        std::size_t taken = 0;
        // Whether no id stands twice, so ids taken from the front occur nowhere else.
        bool distinct = true;

        std::span<const std::string> view() const;
    };
    static Left leftOf(std::vector<std::string> ids);

    std::map<std::string, Left> lists_;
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
