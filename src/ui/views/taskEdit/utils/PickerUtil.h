#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/collections/ObservableList.h"

namespace tivora::ui::views {

// The lists the pickers offer: a grouping list headed by a prompt row.
struct PickerUtil
{
    static constexpr const char* ANY = "- Any -";

    // A new list with a new `T` named `prompt` first, then the items of `source` (the
    // same objects); `source` is not changed. No source gives the prompt alone.
    template <typename T>
    static std::shared_ptr<platform::collections::ObservableList<std::shared_ptr<T>>>
    addPrompt(const platform::collections::ObservableList<std::shared_ptr<T>>* source, const std::string& prompt = ANY)
    {
        std::vector<std::shared_ptr<T>> items;
        items.reserve(source ? source->length() + 1 : 1);
        auto head = std::make_shared<T>();
        head->setName(prompt);
        items.push_back(std::move(head));
        if (source)
            items.insert(items.end(), source->begin(), source->end());
        return std::make_shared<platform::collections::ObservableList<std::shared_ptr<T>>>(std::move(items));
    }
};

} // namespace tivora::ui::views
