#pragma once

#include <cstddef>
#include <vector>

#include "platform/events/Event.h"

namespace tivora::platform::collections {

// What happened to the contents of an observable list.
enum class CollectionChangeKind { Add, Remove, Replace, Reset };

// The announcement of an ObservableList<T> about its contents: "collectionChange".
// `items` holds the added, removed or new items, `oldItems` the replaced ones; a reset
// (the whole contents replaced) carries neither.
template <typename T> class CollectionChangeEvent : public events::Event
{
public:
    static constexpr const char* COLLECTION_CHANGE = "collectionChange";

    CollectionChangeEvent(CollectionChangeKind kind, std::size_t location, std::vector<T> items = {},
                          std::vector<T> oldItems = {})
        : Event(COLLECTION_CHANGE), kind(kind), location(location), items(std::move(items)),
          oldItems(std::move(oldItems))
    {}

    CollectionChangeKind kind;
    std::size_t location;
    std::vector<T> items;
    std::vector<T> oldItems;
};

} // namespace tivora::platform::collections
