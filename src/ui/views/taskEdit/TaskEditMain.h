#pragma once

#include <functional>
#include <memory>

#include "ui/views/taskEdit/ForwardingViewStack.h"

namespace tivora::ui::views {

// The task editor: the stack "edit-task" of the editor menu and one screen per field,
// sliding forward from the right and back from the left. The pickers of projects,
// contexts and tags are made by the factories given; a picker without one is left out.
class TaskEditMain final : public ForwardingViewStack
{
public:
    using ViewFactory = std::function<std::unique_ptr<platform::ui::LightElement>()>;
    struct Pickers
    {
        ViewFactory projects;
        ViewFactory contexts;
        ViewFactory tags;
    };

    explicit TaskEditMain(Pickers pickers = {});

private:
    static Views makeViews(Pickers pickers);
};

} // namespace tivora::ui::views
