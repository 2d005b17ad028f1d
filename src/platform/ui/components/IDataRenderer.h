#pragma once

#include <any>

namespace tivora::platform::ui {

// An element that shows one item given to it: a list's row, a list's prompt.
class IDataRenderer
{
public:
    virtual ~IDataRenderer() = default;

    virtual const std::any& data() const = 0;
    virtual void setData(const std::any& data) = 0;
};

} // namespace tivora::platform::ui
