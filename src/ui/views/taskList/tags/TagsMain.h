#pragma once

#include "ui/views/taskEdit/ForwardingViewStack.h"

namespace tivora::ui::views {

// The tags screen "tags": the tag sub-menu, then the chosen tag's task list, which comes in from the right and leaves
// to the right. Its first slide-in hands the sub-menu its presenter.
class TagsMain final : public ForwardingViewStack
{
public:
    TagsMain();
};

} // namespace tivora::ui::views
