#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "business/ItemsManager.h"
#include "events/TagCollectionEvent.h"
#include "model/vos/Tag.h"

namespace tivora::business {

// Holds the user's tags for the life of the app: the list the tag picker shows (in name
// order, none until loaded; a new tag goes last) and the index by id the tasks manager
// names its tag lists from. Also stamps the last use of tags and asks for their removal.
class TagsManager : public ItemsManager<model::Tag, events::TagCollectionEvent>
{
public:
    static constexpr const char* TAGS_CHANGED = "tagsChanged";

    explicit TagsManager(platform::events::EventDispatcher& appDispatcher);

    // Reading either while the list is none asks for it, once while the load is under way.
    std::shared_ptr<List> tags() { return readList(); }
    std::shared_ptr<const Index> tagsIndex() { return readIndex(); }
    // For bindings; both announce "tagsChanged". Reading them asks for nothing.
    const platform::binding::Property<std::shared_ptr<List>>& tagsProperty() const { return listProperty(); }
    const platform::binding::Property<std::shared_ptr<const Index>>& tagsIndexProperty() const
    {
        return indexProperty();
    }

    // The rows of the full query; none reads as an empty list.
    void setTags(const data::Rows<model::Tag>& rows) { takeRows(rows); }
    // Called once the store has written the item.
    using ItemsManager::itemAdded;
    using ItemsManager::itemDeleted;
    // A held tag whose name or totals change in the update is reported by the list, as
    // replaced by itself: the tag sub-menu follows the list's reports, and the recount
    // after a task change leaves the list the same object.
    model::ChangeResult itemUpdated(const Item& tag);

    // Leaves an empty, loaded list; nothing loads it again.
    void resetData() { takeRows(std::nullopt); }

    // Fresh values of tags, their counters among them, taken into the held ones.
    void setTagStats(const std::vector<Item>& tags);
    // The tags of a task (comma-separated ids, as a task carries them) were just used:
    // each held one is stamped now and soft-saved ("TagEvent.SAVE_SOFT").
    void tagsUsed(const std::optional<std::string>& tagIds);
    // Asks for each tag's deletion as the tag editor does ("TagEvent.REMOVE").
    void deleteTags(const std::optional<std::vector<Item>>& tags);
};

} // namespace tivora::business
