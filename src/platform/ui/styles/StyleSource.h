#pragma once

#include <string_view>

#include "platform/ui/styles/StyleValue.h"

namespace tivora::platform::ui {

// Anything that answers a style by its name: a style client, one declaration of a
// style sheet, or a style object of the app's own. What reads looks (a text format)
// reads them from any of these alike.
class StyleSource
{
public:
    virtual ~StyleSource() = default;

    // Undefined when the source does not set `name`.
    virtual StyleValue getStyle(std::string_view name) const = 0;
};

} // namespace tivora::platform::ui
