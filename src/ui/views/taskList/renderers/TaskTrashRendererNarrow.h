#pragma once

#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

namespace tivora::ui::views {

// The row of the Trash list: the narrow row without done box, flag or repeating icons.
// The title follows the selection box, which lies above it: outside edit mode the
// title starts at the row's height less 30, in edit mode after the slid-in box.
class TaskTrashRendererNarrow : public TaskRendererNarrow
{
    TIVORA_STYLE_TYPE(TaskTrashRendererNarrow, TaskRendererNarrow)

public:
    using TaskRendererNarrow::TaskRendererNarrow;
    ~TaskTrashRendererNarrow() override;

protected:
    void setValues() override;
    void createChildren() override;
    void layoutBasicElements(double width, double height) override;
    void updateDisplayList(double width, double height) override;
};

} // namespace tivora::ui::views
