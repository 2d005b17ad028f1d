/*
 * Loads, indexes and changes an observable list of items, with the list and the index sharing
 * instances. A read while the list is none sends the load request, and the answer comes back
 * through takeRows, which fills both, or through loadFailed, which lets a later read ask again.
 * Local changes work on the held instances and hand back a result with the old or new item. Items
 * passed in must not be null, since their ids are read without a test.
 */
#include "business/ItemsManager.h"

#include <utility>

#include "events/ContactCollectionEvent.h"
#include "events/ContextCollectionEvent.h"
#include "events/ProjectCollectionEvent.h"
#include "events/TagCollectionEvent.h"
#include "model/vos/Contact.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"

namespace tivora::business {

// Members are initialised in the order they are declared: indexView_ needs settings_ and index_
// built before it, and list_ needs settings_.
template <typename T, typename LoadEvent>
ItemsManager<T, LoadEvent>::ItemsManager(platform::events::EventDispatcher& appDispatcher,
                                         ItemsManagerSettings settings)
    : appDispatcher_(appDispatcher), settings_(std::move(settings)), index_(std::make_shared<Index>()),
      indexView_(*this, settings_.changeEvent, index_), list_(*this, settings_.changeEvent)
{}

template <typename T, typename LoadEvent> void ItemsManager<T, LoadEvent>::itemsUpdated(const std::vector<Item>& items)
{
    for (const auto& item : items)
        itemUpdated(item);
}

template <typename T, typename LoadEvent> void ItemsManager<T, LoadEvent>::itemsDeleted(const std::vector<Item>& items)
{
    for (const auto& item : items)
        itemDeleted(item);
}

template <typename T, typename LoadEvent>
void ItemsManager<T, LoadEvent>::itemsDeletedRemotely(const std::vector<std::string>& ids)
{
    for (const auto& id : ids) {
        if (index_->erase(id) == 0)
            continue;
        if (list_.get())
            if (auto position = positionInList(id))
                list_.get()->removeItemAt(*position);
    }
}

template <typename T, typename LoadEvent> void ItemsManager<T, LoadEvent>::loadFailed()
{
    loading_ = false;
}

template <typename T, typename LoadEvent> auto ItemsManager<T, LoadEvent>::readList() -> std::shared_ptr<List>
{
    if (!list_.get() && !(settings_.guardsLoading && loading_))
        requestLoad();
    // Read again after the request: rows delivered during the dispatch are returned at once,
    // otherwise the caller gets none.
    return list_.get();
}

template <typename T, typename LoadEvent> auto ItemsManager<T, LoadEvent>::readIndex() -> std::shared_ptr<const Index>
{
    readList();
    return index_;
}

template <typename T, typename LoadEvent> void ItemsManager<T, LoadEvent>::takeRows(const data::Rows<T>& rows)
{
    loading_ = false;
    std::vector<Item> items = rows.value_or(std::vector<Item>{});
    // The index is filled before the change is announced, so that a listener reading it
    // then finds the loaded items.
    index_->clear();
    // With two rows of one id the index keeps the last, while the list shows both.
    for (const auto& item : items)
        (*index_)[keyOf(*item)] = item;
    // An empty list counts as loaded, so later reads send no request.
    list_.setAndAnnounce(std::make_shared<List>(std::move(items)));
}

template <typename T, typename LoadEvent> model::ChangeResult ItemsManager<T, LoadEvent>::itemAdded(const Item& item)
{
    model::ChangeResult result(model::ChangeResult::CREATE);
    result.message = settings_.addedMessage;
    Item kept = item;
    if (settings_.keepsHeldOnReAdd) {
        if (Item existing = held(keyOf(*item))) {
            existing->copyFrom(*item);
            kept = existing;
        }
    }
    (*index_)[keyOf(*kept)] = kept;
    // While the list is none the item goes into the index alone, until takeRows refills it from
    // the loaded rows.
    putInList(kept);
    result.newItem = kept;
    return result;
}

template <typename T, typename LoadEvent> model::ChangeResult ItemsManager<T, LoadEvent>::itemUpdated(const Item& item)
{
    model::ChangeResult result(model::ChangeResult::UPDATE);
    result.message = settings_.updatedMessage;
    if (Item existing = held(keyOf(*item))) {
        // Copied before copyFrom overwrites the held object, otherwise old and new would show the
        // same values: a rename from A to B gives an old item named A and the held one named B.
        // The list and index share that object, so neither needs a change.
        result.oldItem = std::make_shared<T>(*existing);
        existing->copyFrom(*item);
        result.newItem = existing;
        return result;
    }
    // Change capture compares the new item with the old one field by field: an empty
    // record with the same id logs every value the item carries.
    auto blank = std::make_shared<T>();
    blank->setId(item->id());
    result.oldItem = blank;
    result.newItem = item;
    // Holds the new item; the result of the addition is dropped, so the notice and type stay those
    // of an update.
    itemAdded(item);
    return result;
}

template <typename T, typename LoadEvent> model::ChangeResult ItemsManager<T, LoadEvent>::itemDeleted(const Item& item)
{
    model::ChangeResult result(model::ChangeResult::DELETE);
    result.message = settings_.deletedMessage;
    Item existing = held(keyOf(*item));
    if (!existing) {
        result.oldItem = item;
        return result;
    }
    const std::string key = keyOf(*existing);
    index_->erase(key);
    if (list_.get())
        if (auto position = positionInList(key))
            list_.get()->removeItemAt(*position);
    result.oldItem = existing;
    return result;
}

template <typename T, typename LoadEvent> void ItemsManager<T, LoadEvent>::requestLoad()
{
    // Set before the dispatch: if the rows or the failure arrive during it, they lift the guard,
    // and setting it afterwards would leave it up with no load under way.
    if (settings_.guardsLoading)
        loading_ = true;
    LoadEvent request(settings_.loadRequest);
    appDispatcher_.dispatchEvent(request);
}

template <typename T, typename LoadEvent> void ItemsManager<T, LoadEvent>::dropList()
{
    // Emptied first, so listeners told that the list is gone find the index empty too.
    index_->clear();
    list_.setAndAnnounce(nullptr);
}

template <typename T, typename LoadEvent> auto ItemsManager<T, LoadEvent>::held(const std::string& id) const -> Item
{
    auto found = index_->find(id);
    return found == index_->end() ? nullptr : found->second;
}

template <typename T, typename LoadEvent> std::string ItemsManager<T, LoadEvent>::keyOf(const T& item)
{
    return item.id().value_or(std::string());
}

// Needs a loaded list. An item without an id is never a match, because an empty optional differs
// from any string, even the empty key that keyOf gives it.
template <typename T, typename LoadEvent>
std::optional<std::size_t> ItemsManager<T, LoadEvent>::positionInList(const std::string& id) const
{
    const auto& items = list_.get()->items();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->id() == id)
            return i;
    return std::nullopt;
}

template <typename T, typename LoadEvent> void ItemsManager<T, LoadEvent>::putInList(const Item& item)
{
    const auto& list = list_.get();
    if (!list)
        return;
    // An id the list already shows keeps its row: the item takes that place rather than
    // appearing twice.
    if (auto position = positionInList(keyOf(*item))) {
        if (list->getItemAt(*position) != item)
            list->setItemAt(item, *position);
        return;
    }
    const std::size_t at = settings_.addedAt == ItemsManagerSettings::AddedAt::First ? 0 : list->length();
    list->addItemAt(item, at);
}

// The template bodies live in this file, so an item type needs a line here to link.
template class ItemsManager<model::Project, events::ProjectCollectionEvent>;
template class ItemsManager<model::Context, events::ContextCollectionEvent>;
template class ItemsManager<model::Tag, events::TagCollectionEvent>;
template class ItemsManager<model::Contact, events::ContactCollectionEvent>;

} // namespace tivora::business
