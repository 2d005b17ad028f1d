#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "platform/collections/CollectionChangeEvent.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::platform::collections {

// An ordered list that announces every insertion, removal and replacement of its
// contents with a CollectionChangeEvent<T> on itself, after the change is made.
// Indexes past the end are clamped for insertion and ignored for removal and
// replacement, so a stale index never corrupts the list.
template <typename T> class ObservableList : public events::EventDispatcher
{
public:
    using Item = T;
    using Event = CollectionChangeEvent<T>;

    ObservableList() = default;
    explicit ObservableList(std::vector<T> source) : items_(std::move(source)) {}

    std::size_t length() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const std::vector<T>& items() const { return items_; }
    const T& getItemAt(std::size_t index) const { return items_.at(index); }
    typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
    typename std::vector<T>::const_iterator end() const { return items_.end(); }

    // The first index holding an item equal to `item`; for shared pointers, the same object.
    std::optional<std::size_t> getItemIndex(const T& item) const
    {
        auto found = std::find(items_.begin(), items_.end(), item);
        if (found == items_.end())
            return std::nullopt;
        return static_cast<std::size_t>(found - items_.begin());
    }
    bool contains(const T& item) const { return getItemIndex(item).has_value(); }

    void addItem(T item) { addItemAt(std::move(item), items_.size()); }
    void addItemAt(T item, std::size_t index)
    {
        index = std::min(index, items_.size());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
        Event event(CollectionChangeKind::Add, index, {std::move(item)});
        dispatchEvent(event);
    }
    // The removed item, or none when the index lies past the end.
    std::optional<T> removeItemAt(std::size_t index)
    {
        if (index >= items_.size())
            return std::nullopt;
        T removed = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        Event event(CollectionChangeKind::Remove, index, {removed});
        dispatchEvent(event);
        return removed;
    }
    // The replaced item, or none when the index lies past the end.
    std::optional<T> setItemAt(T item, std::size_t index)
    {
        if (index >= items_.size())
            return std::nullopt;
        T old = std::exchange(items_[index], item);
        Event event(CollectionChangeKind::Replace, index, {std::move(item)}, {old});
        dispatchEvent(event);
        return old;
    }
    // Replaces the whole contents at once, with one reset announcement.
    void setSource(std::vector<T> source)
    {
        items_ = std::move(source);
        Event event(CollectionChangeKind::Reset, 0);
        dispatchEvent(event);
    }
    void removeAll() { setSource({}); }

private:
    std::vector<T> items_;
};

} // namespace tivora::platform::collections
