/*
 * Reads the name either as a client or as class selector names; the form it does not hold gives
 * none. Any run of blanks separates the words, so " big  red " gives "big" and "red".
 */
#include "platform/ui/styles/StyleName.h"

#include <sstream>

namespace tivora::platform::ui {

const IStyleClient* StyleName::client() const
{
    const auto* client = std::get_if<const IStyleClient*>(&value_);
    return client ? *client : nullptr;
}

std::vector<std::string> StyleName::classNames() const
{
    std::vector<std::string> names;
    if (const auto* text = std::get_if<std::string>(&value_)) {
        std::istringstream words(*text);
        for (std::string word; words >> word;)
            names.push_back(word);
    }
    return names;
}

} // namespace tivora::platform::ui
