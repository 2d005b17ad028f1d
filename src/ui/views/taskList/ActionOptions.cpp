/*
 * Builds the picker rows for moving and ordering tasks, all through make(), which pairs an id and
 * a label with an icon found by style name. The move rows use a navigation section as their id,
 * the order rows a constant of Order.
 */
#include "ui/views/taskList/ActionOptions.h"

#include <utility>

#include "model/constants/NavigationSection.h"
#include "model/constants/Order.h"

namespace tivora::ui::views {

using NS = model::NavigationSection;
using model::Order;

// Without `assets` the row is still complete and usable, only its `icon` stays empty.
ActionOption ActionOptions::make(std::string id, std::string label, const std::string& iconStyle,
                                 shell::CSSEmbeddedAsset* assets)
{
    ActionOption option{std::move(id), std::move(label), std::nullopt};
    if (assets)
        option.icon = assets->getAsset(iconStyle);
    return option;
}

ActionOption ActionOptions::next(shell::CSSEmbeddedAsset* assets)
{
    // The id is what the picker's user acts on, while the label is only display text.
    return make(NS::NEXT, "Next", "pickerIconNext", assets);
}

ActionOption ActionOptions::today(shell::CSSEmbeddedAsset* assets)
{
    return make(NS::TODAY, "Today", "pickerIconToday", assets);
}

ActionOption ActionOptions::backburner(shell::CSSEmbeddedAsset* assets)
{
    return make(NS::BACKBURNER, "Back Burner", "pickerIconBackburner", assets);
}

ActionOption ActionOptions::trash(shell::CSSEmbeddedAsset* assets)
{
    return make(NS::TRASH, "Trash", "pickerIconTrash", assets);
}

// The order of the rows here is the order in which they are returned.
std::vector<ActionOption> ActionOptions::order(shell::CSSEmbeddedAsset* assets)
{
    // The insert icon's style is spelled so in the sheet.
    return {make(Order::FIRST, "First", "pickerIconFirst", assets), make(Order::LAST, "Last", "pickerIconLast", assets),
            make(Order::UP, "Up", "pickerIconUp", assets), make(Order::DOWN, "Down", "pickerIconDown", assets),
            make(Order::INSERT, "Insert after...", "pickerIconinsert", assets)};
}

} // namespace tivora::ui::views
