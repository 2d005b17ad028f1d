/*
 * Looks a flag code up as an index into a fixed table, so the order of the names matters.
 */
#include "ui/helpers/FilterListHelper.h"

#include <array>

namespace tivora::ui {

std::optional<std::string> FilterListHelper::getFlagIcon(std::uint32_t code)
{
    static constexpr std::array<const char*, 4> icons = {"noneFlag", "blueFlag", "greenFlag", "yellowFlag"};
    if (code >= icons.size())
        return std::nullopt;
    return std::string(icons[code]);
}

} // namespace tivora::ui
