#pragma once

#include <optional>
#include <string>

namespace tivora::model {

// Something the navigator can go to: a screen or list id (a NavigationSection value).
class INavigationItem
{
public:
    virtual ~INavigationItem() = default;

    virtual const std::optional<std::string>& id() const = 0;
    virtual void setId(std::optional<std::string> id) = 0;
};

} // namespace tivora::model
