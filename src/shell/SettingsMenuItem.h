#pragma once

#include <string>

namespace tivora::shell {

// One entry of the settings list: the screen it opens, its title and a line about it.
struct SettingsMenuItem
{
    std::string id;
    std::string label;
    std::string description;

    bool operator==(const SettingsMenuItem&) const = default;
};

} // namespace tivora::shell
