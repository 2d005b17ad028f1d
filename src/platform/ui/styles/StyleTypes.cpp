/*
 * Builds a class's name chain by putting its own name before a copy of its base's, and finds names
 * by exact match.
 */
#include "platform/ui/styles/StyleTypes.h"

#include <algorithm>

namespace tivora::platform::ui {

StyleTypes::StyleTypes(std::string name, const StyleTypes& base) : names_{std::move(name)}
{
    names_.insert(names_.end(), base.names_.begin(), base.names_.end());
}

bool StyleTypes::isA(std::string_view name) const
{
    return std::find(names_.begin(), names_.end(), name) != names_.end();
}

} // namespace tivora::platform::ui
