#pragma once

#include <QString>
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/collections/ObservableList.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::platform::ui {

// One change of a list's contents, whatever its items: `count` items added, removed
// or replaced at `location`, or everything replaced (a reset).
struct ItemListChange
{
    collections::CollectionChangeKind kind;
    std::size_t location;
    std::size_t count;
};

// An observable list seen without its item type, as lists of rows hold it: items as
// std::any, fields of an item by name (when the list was given a reader), and its
// changes. It keeps the list alive.
class ItemList
{
public:
    virtual ~ItemList() = default;

    virtual std::size_t length() const = 0;
    virtual std::any itemAt(std::size_t index) const = 0;
    // The first index holding an item equal to `item`; none when there is none, or
    // when `item` is no item of the list's type.
    virtual std::optional<std::size_t> indexOf(const std::any& item) const = 0;
    // The value of a field of an item; empty when the list has no reader, or the
    // item no such field.
    virtual std::any field(const std::any& item, std::string_view name) const = 0;
    // The list itself: where "collectionChange" is announced.
    virtual events::EventDispatcher& dispatcher() const = 0;
    // Reads a "collectionChange" of the list.
    virtual ItemListChange changeOf(const events::Event& event) const = 0;

    // A view of `list`; `fields` reads an item's fields by name.
    template <typename L>
    static std::shared_ptr<ItemList> of(std::shared_ptr<L> list,
                                        std::function<std::any(const typename L::Item&, std::string_view)> fields = {});
};

// A text shown for a value: a text, a number or a boolean; empty for anything else.
QString textOf(const std::any& value);

namespace detail {

template <typename T> class TypedItemList final : public ItemList
{
public:
    using Fields = std::function<std::any(const T&, std::string_view)>;

    TypedItemList(std::shared_ptr<collections::ObservableList<T>> list, Fields fields)
        : list_(std::move(list)), fields_(std::move(fields))
    {}

    std::size_t length() const override { return list_->length(); }
    std::any itemAt(std::size_t index) const override { return list_->getItemAt(index); }
    std::optional<std::size_t> indexOf(const std::any& item) const override
    {
        const T* typed = std::any_cast<T>(&item);
        return typed ? list_->getItemIndex(*typed) : std::nullopt;
    }
    std::any field(const std::any& item, std::string_view name) const override
    {
        const T* typed = std::any_cast<T>(&item);
        return typed && fields_ ? fields_(*typed, name) : std::any();
    }
    events::EventDispatcher& dispatcher() const override { return *list_; }
    ItemListChange changeOf(const events::Event& event) const override
    {
        const auto& change = static_cast<const collections::CollectionChangeEvent<T>&>(event);
        std::size_t count =
            change.kind == collections::CollectionChangeKind::Reset ? list_->length() : change.items.size();
        return {change.kind, change.location, count};
    }

private:
    std::shared_ptr<collections::ObservableList<T>> list_;
    Fields fields_;
};

} // namespace detail

template <typename L>
std::shared_ptr<ItemList> ItemList::of(std::shared_ptr<L> list,
                                       std::function<std::any(const typename L::Item&, std::string_view)> fields)
{
    using T = typename L::Item;
    return std::make_shared<detail::TypedItemList<T>>(std::shared_ptr<collections::ObservableList<T>>(std::move(list)),
                                                      std::move(fields));
}

} // namespace tivora::platform::ui
