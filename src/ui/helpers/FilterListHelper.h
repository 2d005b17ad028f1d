#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/collections/ObservableList.h"

namespace tivora::ui {

// What the filter pickers of the list screens share: the "- Any -" choice on top and
// the icon of each flag.
class FilterListHelper
{
public:
    static constexpr const char* ANY = "- Any -";

    // Puts a new item named `text`, without an id, at the top of the list and returns it.
    // Works for lists of plain option records and for lists of shared records (Tag,
    // Context, Contact).
    template <typename Item>
    static Item addPrompt(platform::collections::ObservableList<Item>& list, const std::string& text = ANY)
    {
        Item item;
        item.setName(text);
        item.setId({});
        list.addItemAt(item, 0);
        return item;
    }
    template <typename Item>
    static std::shared_ptr<Item> addPrompt(platform::collections::ObservableList<std::shared_ptr<Item>>& list,
                                           const std::string& text = ANY)
    {
        auto item = std::make_shared<Item>();
        item->setName(text);
        item->setId({});
        list.addItemAt(item, 0);
        return item;
    }

    // The icon style name of a flag code: "noneFlag", "blueFlag", "greenFlag",
    // "yellowFlag"; none for any other code.
    static std::optional<std::string> getFlagIcon(std::uint32_t code);
};

} // namespace tivora::ui
