/*
 * Fills and lays out a task row that has no done box and carries a detail line. Setting values,
 * creating children and layout follow the base row's path, but the title is placed from the
 * selection box's present position, so it moves with the box. Unlike the base row, it goes on
 * laying out the title and details during a tween.
 */
#include "ui/views/taskList/renderers/TaskTrashRendererNarrow.h"

namespace tivora::ui::views {

TaskTrashRendererNarrow::~TaskTrashRendererNarrow() = default;

void TaskTrashRendererNarrow::setValues()
{
    if (!task() || !creationComplete())
        return;
    setDefaultValues();
    setupDetails(*task());
    // setDefaultValues has already laid the row out, but with the former details; this second pass
    // uses the new ones.
    if (hasSize())
        updateDisplayList(lastWidth(), lastHeight());
}

// No done box; the selection box lies above the title.
void TaskTrashRendererNarrow::createChildren()
{
    readStyles();
    createHitArea();
    createTitleTextField();
    createSeparator();
    createEditCheckBox();
    if (task())
        showTask();
}

void TaskTrashRendererNarrow::updateDisplayList(double width, double height)
{
    rememberSize(width, height);
    press_.setSize(width, height);
    availableLayoutWidth_ = width - paddingLeft - paddingRight;
    if (width <= 0)
        return;
    // The wanted width is summed before layoutBasicElements, which may cut the title and so make
    // it look narrower than it is.
    double needed = paddingLeft - paddingRight + textField_->width() + gap;
    needed += detailWidth(date_) + detailWidth(project_) + detailWidth(context_) + detailWidth(assigned_);
    layoutBasicElements(width, height);
    layoutDetailLine(height, availableLayoutWidth_, needed);
}

void TaskTrashRendererNarrow::layoutBasicElements(double width, double height)
{
    // While the box slides, the slide owns the box; the title still follows it.
    if (!tweening()) {
        layoutBackground(width, height);
        if (editCheckBox_) {
            editCheckBox_->setLayoutBoundsSize(height, height);
            editCheckBox_->setY(0);
            if (editMode()) {
                editCheckBoxLayoutXEnd_ = paddingLeft;
                editCheckBox_->setX(paddingLeft);
            } else {
                editCheckBox_->setX(editCheckBoxLayoutXStart);
            }
        }
    }
    if (const double insert = layoutInsertButton(width, height); insert > 0)
        availableLayoutWidth_ -= insert + gap;
    const double titleX = editCheckBox_ ? editCheckBox_->x() + editCheckBox_->getLayoutBoundsWidth() : paddingLeft;
    // Only the part beyond the padding is taken off, as the padding is already gone: a title at 58
    // with paddingLeft 10 costs 48.
    availableLayoutWidth_ -= titleX - paddingLeft;
    textField_->setPos(titleX, paddingTop);
    textFieldShadow_->setPos(titleX, paddingTop + 1);
    colorTitle();
    if (textField_->width() > availableLayoutWidth_)
        fitTitle(availableLayoutWidth_);
}

} // namespace tivora::ui::views
