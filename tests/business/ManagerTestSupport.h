#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/vos/ISyncable.h"
#include "platform/collections/ObservableList.h"
#include "platform/events/EventDispatcher.h"
#include "platform/fields/Value.h"

namespace tivora::business::testing {

// The types of the events of interest heard on a dispatcher, in the order heard.
class Heard
{
public:
    Heard(platform::events::EventDispatcher& dispatcher, const std::vector<std::string>& types)
    {
        for (const auto& type : types)
            subscriptions_.push_back(
                dispatcher.listen(type, [this](platform::events::Event& event) { this->types.push_back(event.type); }));
    }

    std::size_t count(const std::string& type) const
    {
        return static_cast<std::size_t>(std::count(types.begin(), types.end(), type));
    }

    std::vector<std::string> types;

private:
    std::vector<platform::events::Subscription> subscriptions_;
};

// Whether a change result's item is that very object.
template <typename T> bool same(const std::shared_ptr<const model::ISyncable>& item, const std::shared_ptr<T>& object)
{
    return object && item.get() == static_cast<const model::ISyncable*>(object.get());
}

// The names of a list's items in order; a missing name reads as empty.
template <typename T>
std::vector<std::string> names(const std::shared_ptr<platform::collections::ObservableList<std::shared_ptr<T>>>& list)
{
    std::vector<std::string> out;
    if (list)
        for (const auto& item : *list)
            out.push_back(item->name().value_or(""));
    return out;
}

// The name a change result's item carries.
inline std::optional<std::string> nameOf(const std::shared_ptr<const model::ISyncable>& item)
{
    auto name = item ? item->readProperty("name") : std::nullopt;
    return name ? platform::fields::toOptionalText(name->value) : std::nullopt;
}

template <typename T> std::shared_ptr<T> makeItem(const std::string& id, const std::string& name)
{
    auto item = std::make_shared<T>();
    item->setId(id);
    item->setName(name);
    return item;
}

} // namespace tivora::business::testing
