#pragma once

#include "ui/views/taskEdit/GroupingEditList.h"

namespace tivora::ui::views {

// The context list of the task editor ("context-edit-list"): "Contexts" over `contextInput` and the
// list `contextList`.
class ContextEditList final : public GroupingEditList<model::Context>
{
public:
    static constexpr const char* TITLE = "Contexts";
    static constexpr const char* PROMPT = "New context";

    ContextEditList();

    platform::ui::TextInput* contextInput() const { return input(); }
    platform::ui::List* contextList() const { return list(); }
};

} // namespace tivora::ui::views
