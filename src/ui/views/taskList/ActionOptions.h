#pragma once

#include <string>
#include <vector>

#include "shell/CSSEmbeddedAsset.h"
#include "ui/views/taskList/ActionOption.h"

namespace tivora::ui::views {

// The rows the list presenters offer, each made anew on every call, its icon looked up
// in `assets` (none without them).
class ActionOptions
{
public:
    static ActionOption next(shell::CSSEmbeddedAsset* assets);
    static ActionOption today(shell::CSSEmbeddedAsset* assets);
    static ActionOption backburner(shell::CSSEmbeddedAsset* assets);
    static ActionOption trash(shell::CSSEmbeddedAsset* assets);
    // First, Last, Up, Down and "Insert after...", in that order.
    static std::vector<ActionOption> order(shell::CSSEmbeddedAsset* assets);

private:
    static ActionOption make(std::string id, std::string label, const std::string& iconStyle,
                             shell::CSSEmbeddedAsset* assets);
};

} // namespace tivora::ui::views
