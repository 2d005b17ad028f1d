#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RowMapping.h"
#include "model/vos/ChangeResult.h"
#include "platform/binding/Property.h"
#include "platform/collections/ObservableList.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::business {

// How one of the item managers (projects, contexts, tags, contacts) differs from the
// others in the shape they share.
struct ItemsManagerSettings
{
    enum class AddedAt { First, Last };

    std::string changeEvent;    // "projectsChanged": the list and the index
    std::string loadRequest;    // "ProjectCollectionEvent.GET_ALL"
    std::string addedMessage;   // "Project added"
    std::string updatedMessage; // "Project updated"
    std::string deletedMessage; // "Project deleted"
    // Whether a read while a load is under way asks again; the guard is lifted when the
    // rows arrive or the load fails.
    bool guardsLoading = true;
    AddedAt addedAt = AddedAt::First;
    // Whether adding an id already held updates the held instance (which stays the one
    // object of the item) instead of putting the given instance in its place.
    bool keepsHeldOnReAdd = false;
};

// The shared shape of the item managers: one observable list of items (none until
// loaded), loaded lazily through a request on the app dispatcher, and one index by id
// holding the same instances. Local changes return a change result with a notice;
// pulled changes return nothing. `LoadEvent` is the class of the load request.
template <typename T, typename LoadEvent> class ItemsManager : public platform::events::EventDispatcher
{
public:
    using Item = std::shared_ptr<T>;
    using List = platform::collections::ObservableList<Item>;
    using Index = std::map<std::string, Item>;

    // Several pulled items: each as by the single operation, results dropped.
    void itemsUpdated(const std::vector<Item>& items);
    void itemsDeleted(const std::vector<Item>& items);
    // Items deleted on the service: the held ones leave the index and the list.
    void itemsDeletedRemotely(const std::vector<std::string>& ids);
    // The load request failed: a later read asks again.
    void loadFailed();

protected:
    ItemsManager(platform::events::EventDispatcher& appDispatcher, ItemsManagerSettings settings);

    // The list, none until loaded; asks for it while it is none.
    std::shared_ptr<List> readList();
    // The index; asks for the list while it is none.
    std::shared_ptr<const Index> readIndex();
    // Reading through the properties themselves asks for nothing.
    const platform::binding::Property<std::shared_ptr<List>>& listProperty() const { return list_; }
    const platform::binding::Property<std::shared_ptr<const Index>>& indexProperty() const { return indexView_; }

    // The loaded rows (none reads as empty) become the list and the index.
    void takeRows(const data::Rows<T>& rows);
    model::ChangeResult itemAdded(const Item& item);
    model::ChangeResult itemUpdated(const Item& item);
    model::ChangeResult itemDeleted(const Item& item);

    // Sends the load request, guarded or not.
    void requestLoad();
    // Drops the list back to none (announced) and empties the index.
    void dropList();
    // The instance held under the id, or none.
    Item held(const std::string& id) const;

    platform::events::EventDispatcher& appDispatcher_;

private:
    static std::string keyOf(const T& item);
    std::optional<std::size_t> positionInList(const std::string& id) const;
    void putInList(const Item& item);

    ItemsManagerSettings settings_;
    bool loading_ = false;
    // One index object for the life of the manager, refilled in place: whoever was
    // handed it reads the current items.
    std::shared_ptr<Index> index_;
    platform::binding::Property<std::shared_ptr<const Index>> indexView_;
    platform::binding::Property<std::shared_ptr<List>> list_;
};

} // namespace tivora::business
