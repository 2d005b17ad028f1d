/*
 * Reads the id lists of a pull answer and keeps track of what is still to be fetched. leftOf wraps
 * a list and notes whether its ids are distinct; remove then either moves a count forward or
 * builds a shorter list, and view hides which of the two happened. The vector behind a Left is not
 * changed once made, which is what lets copies share it.
 */
#include "sync/PullLists.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "events/SyncingEvent.h"
#include "sync/RecordMapping.h"

namespace tivora::sync {

using events::SyncingEvent;

const std::array<PullKind, 7>& pullKinds()
{
    // The order has to come from here, since the map in PullLists sorts by type name.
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

PullLists::Left PullLists::leftOf(std::vector<std::string> ids)
{
    Left left;
    std::unordered_set<std::string_view> seen;
    for (const auto& id : ids)
        if (!seen.insert(id).second) {
            left.distinct = false;
            break;
        }
    // The views in `seen` point into `ids`, so the vector is moved after the last look at them.
    left.ids = std::make_shared<const std::vector<std::string>>(std::move(ids));
    return left;
}

std::span<const std::string> PullLists::Left::view() const
{
    if (!ids)
        return {};
    // subspan needs `taken` to be no larger than the list; remove checks this before it adds to
    // the count.
    return std::span<const std::string>(*ids).subspan(taken);
}

std::optional<PullLists> PullLists::fromAnswer(const nlohmann::json& answer, std::string* problem)
{
    PullLists lists;
    for (const auto& kind : pullKinds()) {
        // The entry is made even when the answer lacks the list, so the lists of two answers hold
        // the same keys for operator== to pair up.
        auto& left = lists.lists_[kind.entityType];
        if (!answer.is_object() || !answer.contains(kind.answerKey))
            continue;
        std::size_t notIds = 0;
        auto ids = identifiersOf(answer.at(kind.answerKey), &notIds);
        if (notIds != 0) {
            if (problem)
                *problem = kind.answerKey;
            return std::nullopt;
        }
        left = leftOf(std::move(ids));
    }
    return lists;
}

std::span<const std::string> PullLists::of(const std::string& entityType) const
{
    auto found = lists_.find(entityType);
    return found == lists_.end() ? std::span<const std::string>() : found->second.view();
}

void PullLists::remove(const std::string& entityType, const std::vector<std::string>& done)
{
    auto found = lists_.find(entityType);
    if (found == lists_.end())
        return;
    auto& left = found->second;
    const auto ids = left.view();
    auto isDone = [&](const std::string& id) { return std::find(done.begin(), done.end(), id) != done.end(); };
    // A fetch reports the ids it took from the front: when they are the first ones and
    // each stands once, taking them is counting them.
    const bool doneDistinct = std::all_of(
        done.begin(), done.end(), [&](const std::string& id) { return std::count(done.begin(), done.end(), id) == 1; });
    // From a, b, c the done ids b, a are counted off and leave c, while a done c needs a new list
    // a, b. In a, b, a a count for a done a would leave the second a behind, hence the test of
    // `distinct`.
    if (left.distinct && doneDistinct && done.size() <= ids.size() &&
        std::all_of(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(done.size()), isDone)) {
        left.taken += done.size();
        return;
    }
    std::vector<std::string> rest;
    std::copy_if(ids.begin(), ids.end(), std::back_inserter(rest), [&](const std::string& id) { return !isDone(id); });
    // `ids` looks into the old vector, so `rest` must be complete before this assignment lets go
    // of it.
    left = leftOf(std::move(rest));
}

bool PullLists::operator==(const PullLists& other) const
{
    // Compares what is left, not how it is stored: a, b with one id taken equals a plain b.
    auto sameIds = [](const auto& a, const auto& b) {
        const auto left = a.second.view();
        const auto right = b.second.view();
        return a.first == b.first && std::equal(left.begin(), left.end(), right.begin(), right.end());
    };
    return std::equal(lists_.begin(), lists_.end(), other.lists_.begin(), other.lists_.end(), sameIds);
}

} // namespace tivora::sync
