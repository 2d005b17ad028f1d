#pragma once

#include <optional>
#include <string>

namespace tivora::model {

// The title and text of a slide-down message popup, such as the one a failed sync shows.
struct Message
{
    // Always shown ("Synchronization error" for failed syncs).
    std::optional<std::string> title;
    // Shown only when not empty.
    std::optional<std::string> text;
};

} // namespace tivora::model
