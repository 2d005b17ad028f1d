#pragma once

#include <QString>
#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace tivora::widgets {

// The items of a list read by index alone, its length never asked: a read past what
// the list holds may make the item (the Future days grow so). Items are handed round
// as std::any of the list's own item type.
class IndexedItems
{
public:
    // The text of an item's field by name; none when the item has no such field.
    template <typename T> using FieldReader = std::function<std::optional<QString>(const T&, std::string_view)>;

    virtual ~IndexedItems() = default;

    // The item at `index`; empty when the list has none there.
    virtual std::any itemAt(std::size_t index) = 0;
    // Whether two items are one; two empty ones are.
    virtual bool same(const std::any& first, const std::any& second) const = 0;
    virtual std::optional<QString> field(const std::any& item, std::string_view name) const = 0;

    // A view of a list with `getItemAt(std::size_t)`, which answers items that test
    // false for none (shared pointers).
    template <typename L>
    static std::shared_ptr<IndexedItems> of(std::shared_ptr<L> list,
                                            FieldReader<decltype(std::declval<L&>().getItemAt(0))> fields = {});
};

namespace detail {

template <typename L> class ListItems final : public IndexedItems
{
public:
    using Item = decltype(std::declval<L&>().getItemAt(0));

    ListItems(std::shared_ptr<L> list, FieldReader<Item> fields) : list_(std::move(list)), fields_(std::move(fields)) {}

    std::any itemAt(std::size_t index) override
    {
        Item item = list_->getItemAt(index);
        if (!item)
            return {};
        return item;
    }
    bool same(const std::any& first, const std::any& second) const override
    {
        const Item* a = std::any_cast<Item>(&first);
        const Item* b = std::any_cast<Item>(&second);
        if (!a || !b)
            return !first.has_value() && !second.has_value();
        return *a == *b;
    }
    std::optional<QString> field(const std::any& item, std::string_view name) const override
    {
        const Item* typed = std::any_cast<Item>(&item);
        if (!typed || !fields_)
            return std::nullopt;
        return fields_(*typed, name);
    }

private:
    std::shared_ptr<L> list_;
    FieldReader<Item> fields_;
};

} // namespace detail

template <typename L>
std::shared_ptr<IndexedItems> IndexedItems::of(std::shared_ptr<L> list,
                                               FieldReader<decltype(std::declval<L&>().getItemAt(0))> fields)
{
    return std::make_shared<detail::ListItems<L>>(std::move(list), std::move(fields));
}

} // namespace tivora::widgets
