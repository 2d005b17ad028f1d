#pragma once

#include <memory>
#include <vector>

#include "business/ItemsManager.h"
#include "events/ContextCollectionEvent.h"
#include "model/vos/Context.h"

namespace tivora::business {

// Holds the user's contexts for the life of the app: the list the pickers and menus show
// (in name order, none until loaded) and the index by id the tasks manager names its
// context lists from.
class ContextsManager : public ItemsManager<model::Context, events::ContextCollectionEvent>
{
public:
    static constexpr const char* CONTEXTS_CHANGED = "contextsChanged";

    explicit ContextsManager(platform::events::EventDispatcher& appDispatcher);

    // Reading either while the list is none asks for it, once while the load is under way.
    std::shared_ptr<List> contexts() { return readList(); }
    std::shared_ptr<const Index> contextsIndex() { return readIndex(); }
    // For bindings; both announce "contextsChanged". Reading them asks for nothing.
    const platform::binding::Property<std::shared_ptr<List>>& contextsProperty() const { return listProperty(); }
    const platform::binding::Property<std::shared_ptr<const Index>>& contextsIndexProperty() const
    {
        return indexProperty();
    }

    // The rows of the full query; none reads as an empty list.
    void setContexts(const data::Rows<model::Context>& rows) { takeRows(rows); }
    // Called once the store has written the item. A held context keeps its creation time
    // and counters when it takes a saved copy's values.
    model::ChangeResult contextAdded(const Item& context) { return itemAdded(context); }
    model::ChangeResult contextUpdated(const Item& context) { return itemUpdated(context); }
    model::ChangeResult contextDeleted(const Item& context) { return itemDeleted(context); }

    // Contexts changed on the service: one "ContextEvent.RELOAD" each.
    void itemsUpdatedRemotely(const std::vector<Item>& contexts);
    // Leaves an empty, loaded list; nothing loads it again.
    void resetData() { takeRows(std::nullopt); }
};

} // namespace tivora::business
