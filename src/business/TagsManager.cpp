/*
 * Sets up the shared item holder for tags and adds what tags need beyond it. An update goes
 * through the base into the held tag, and the list then replaces the row by itself if the name or
 * a total changed. Stamping and deletion send one event per tag to the app dispatcher.
 */
#include "business/TagsManager.h"

#include <sstream>
#include <tuple>

#include "events/TagEvent.h"
#include "platform/date/Clock.h"

namespace tivora::business {

TagsManager::TagsManager(platform::events::EventDispatcher& appDispatcher)
    : ItemsManager(appDispatcher, {.changeEvent = TAGS_CHANGED,
                                   .loadRequest = events::TagCollectionEvent::GET_ALL,
                                   .addedMessage = "Tag added",
                                   .updatedMessage = "Tag updated",
                                   .deletedMessage = "Tag deleted",
                                   .guardsLoading = true,
                                   .addedAt = ItemsManagerSettings::AddedAt::Last,
                                   .keepsHeldOnReAdd = false})
{}

namespace {

// What a list of tags shows of a tag.
auto shownOf(const model::Tag& tag)
{
    // make_tuple copies the values, so a tuple taken before an update keeps the old ones after the
    // held tag has changed in place.
    return std::make_tuple(tag.name(), tag.totalTasks(), tag.totalAlertTasks());
}

} // namespace

model::ChangeResult TagsManager::itemUpdated(const Item& tag)
{
    Item existing = tag ? held(tag->id().value_or("")) : nullptr;
    if (!existing)
        return ItemsManager::itemUpdated(tag);
    const auto before = shownOf(*existing);
    auto result = ItemsManager::itemUpdated(tag);
    const auto& list = listProperty().get();
    // A total going from 3 to 4 makes the tuples differ and the row is reported; a new last-used
    // time alone does not.
    if (list && shownOf(*existing) != before)
        if (auto position = list->getItemIndex(existing))
            list->setItemAt(existing, *position);
    return result;
}

void TagsManager::setTagStats(const std::vector<Item>& tags)
{
    for (const auto& tag : tags)
        itemUpdated(tag);
}

void TagsManager::tagsUsed(const std::optional<std::string>& tagIds)
{
    if (!tagIds)
        return;
    std::istringstream ids(*tagIds);
    // "a,,b" yields "a", an empty id and "b"; spaces are not trimmed, so " b" is looked up with
    // its space.
    for (std::string id; std::getline(ids, id, ',');) {
        Item tag = held(id);
        if (!tag)
            continue;
        tag->setLastUsed(platform::date::now());
        events::TagEvent save(events::TagEvent::SAVE_SOFT, tag);
        appDispatcher_.dispatchEvent(save);
    }
}

void TagsManager::deleteTags(const std::optional<std::vector<Item>>& tags)
{
    if (!tags)
        return;
    for (const auto& tag : *tags) {
        events::TagEvent remove(events::TagEvent::REMOVE, tag);
        appDispatcher_.dispatchEvent(remove);
    }
}

} // namespace tivora::business
