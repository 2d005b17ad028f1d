#pragma once

#include "ui/views/taskEdit/GroupingEditItem.h"

namespace tivora::ui::views {

// The screen of one context ("context-edit-item"): "Context" over `contextNameInput` and the slider.
class ContextEditItem final : public GroupingEditItem<model::Context>
{
public:
    static constexpr const char* TITLE = "Context";

    ContextEditItem();

    platform::ui::TextInput* contextNameInput() const { return nameInput(); }
};

} // namespace tivora::ui::views
