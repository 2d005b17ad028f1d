/*
 * Keeps style values by name under the rule that an undefined value is not stored: setting one
 * erases the entry. The constructor goes through setStyle as well, so of two values for one name
 * the later counts, and a later undefined takes the earlier out.
 */
#include "platform/ui/styles/StyleDeclaration.h"

namespace tivora::platform::ui {

StyleDeclaration::StyleDeclaration(std::initializer_list<std::pair<const char*, StyleValue>> values)
{
    for (const auto& [name, value] : values)
        setStyle(name, value);
}

StyleValue StyleDeclaration::getStyle(std::string_view name) const
{
    auto found = values_.find(name);
    return found == values_.end() ? StyleValue() : found->second;
}

void StyleDeclaration::setStyle(std::string_view name, StyleValue value)
{
    if (value.isUndefined()) {
        auto found = values_.find(name);
        if (found != values_.end())
            values_.erase(found);
        return;
    }
    auto found = values_.find(name);
    if (found == values_.end())
        values_.emplace(std::string(name), std::move(value));
    else
        found->second = std::move(value);
}

} // namespace tivora::platform::ui
