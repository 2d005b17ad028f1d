#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ui/model/ImageClassRef.h"

namespace tivora::ui::views {

// A row of the bulk edit bar's pickers: a move target (its `id` is the screen id the
// tasks go to) or an order action (its `id` one of Order's). `icon` is the picture the
// style sheet registers for the row's icon style; none where the sheet has none.
struct ActionOption
{
    std::string id;
    std::string label;
    std::optional<ImageClassRef> icon;

    bool operator==(const ActionOption&) const = default;
};

} // namespace tivora::ui::views
