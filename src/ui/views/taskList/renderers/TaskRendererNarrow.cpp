/*
 * Lays the task row out on two lines and tints it while pressed. It keeps the wide row's way of
 * filling in the details but replaces the date, the base placement and the detail placement.
 * updateDisplayList adds up the detail line's width, layoutBasicElements places the title line and
 * narrows availableLayoutWidth_, and layoutDetailLine then uses that room and the title's position
 * for the line below.
 */
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"

#include <cmath>

#include "core/TextUtil.h"

namespace tivora::ui::views {

using platform::ui::DisplayObject;

TaskRendererNarrow::TaskRendererNarrow(RendererTweener& tweener, const platform::date::Clock& clock)
    : TaskRenderer(tweener, clock), press_(*this)
{}

TaskRendererNarrow::~TaskRendererNarrow() = default;

void TaskRendererNarrow::readStyles()
{
    TaskRenderer::readStyles();
    verticalGap = static_cast<int>(getStyle("verticalGap").number(0));
}

void TaskRendererNarrow::setupDate(const model::Task& task)
{
    const std::optional<QString> text = dateText(task);
    if (!text) {
        date_.hide(*this);
        return;
    }
    // The field exists only once shown, so the colouring has to follow.
    date_.show(*this, *text, [this] { return detailTextField(); });
    const bool overdue = !task.isDone() && isOverdue(task, today());
    // Both colours are set explicitly: the same field may have been red for an earlier task or
    // day.
    core::TextUtil::changeColor(*date_.field(), overdue ? OVERDUE_DATE_COLOR : DATE_COLOR);
}

void TaskRendererNarrow::updateDisplayList(double width, double height)
{
    rememberSize(width, height);
    // Ahead of the early returns, so a press during a tween fills the row's present size.
    press_.setSize(width, height);
    if (tweening())
        return;
    availableLayoutWidth_ = width - paddingLeft - paddingRight;
    if (width <= 0)
        return;
    // A sum here: the detail line's own room.
    double needed = paddingLeft + paddingRight;
    if (checkBox_) {
        needed += checkBox_->getPreferredBoundsWidth() + gap;
        availableLayoutWidth_ -= checkBox_->getPreferredBoundsWidth() + gap;
    }
    needed += detailWidth(date_) + detailWidth(project_) + detailWidth(context_) + detailWidth(assigned_);
    // The order matters: this call sets the title's x and takes the insert button off
    // availableLayoutWidth_, and the detail line uses both.
    layoutBasicElements(width, height);
    layoutElements(width, height, needed);
}

void TaskRendererNarrow::layoutBasicElements(double width, double height)
{
    // Whole pixels: a padding of 10 and a gap of 5 give 12.5, so the boxes start at 12.
    const double x0 = std::floor(paddingLeft + gap / 2.0);
    layoutBackground(width, height);
    // The insert button as on the wide row, the master icon where the done box stands:
    // both keep off the title.
    if (const double insert = layoutInsertButton(width, height); insert > 0)
        availableLayoutWidth_ -= insert + gap;
    if (recurringIcon_)
        recurringIcon_->setPos(x0, paddingTop);
    if (editCheckBox_) {
        editCheckBox_->setLayoutBoundsSize(height, height);
        editCheckBox_->setY(0);
        // Outside edit mode the box waits at its start position; the end position is stored either
        // way.
        editCheckBox_->setX(editMode() ? x0 : editCheckBoxLayoutXStart);
        editCheckBoxLayoutXEnd_ = x0;
    }
    double titleX = x0;
    if (checkBox_) {
        checkBox_->setLayoutBoundsSize(NONE, NONE);
        checkBox_->setPos(x0, paddingTop);
        titleX += checkBox_->getLayoutBoundsWidth();
    }
    textField_->setPos(titleX, paddingTop);
    textFieldShadow_->setPos(titleX, paddingTop + 1);
    colorTitle();
    if (textField_->width() > availableLayoutWidth_)
        fitTitle(availableLayoutWidth_);
}

double TaskRendererNarrow::layoutElements(double, double height, double needed)
{
    layoutDetailLine(height, availableLayoutWidth_, needed);
    return needed;
}

void TaskRendererNarrow::layoutDetailLine(double height, double room, double needed)
{
    // Counts just the shown texts; the test for more than zero below also keeps the division from
    // having a zero divisor.
    int shared = 0;
    for (const DetailText* text : {&project_, &assigned_, &context_})
        shared += text->field() ? 1 : 0;
    if (room < needed && shared > 0) {
        // The date and the icons keep their full width. With a room of 300, a date taking 56 and
        // one icon taking 22, 222 remain, so two texts are cut to 111 each.
        double rest = room - detailWidth(date_);
        for (const DisplayObject* icon : {static_cast<const DisplayObject*>(notesIcon_.data()),
                                          static_cast<const DisplayObject*>(instanceRecurring_.data())})
            rest -= icon ? icon->width() + gap : 0;
        const int share = static_cast<int>(std::floor(rest / shared));
        for (DetailText* text : {&project_, &assigned_, &context_})
            text->cutTo(share);
    } else {
        // Takes back the cuts of an earlier, narrower layout.
        for (DetailText* text : {&project_, &assigned_, &context_})
            text->uncut();
    }
    // Measured from the title's text height, so a taller title pushes the details down.
    const double y = paddingTop + textField_->textHeight() + verticalGap;
    double x = textField_->x();
    bool empty = true;
    for (DetailText* text : {&date_, &project_, &assigned_, &context_}) {
        if (platform::ui::TextField* field = text->field()) {
            field->setPos(x, y);
            x += field->width() + gap;
            empty = false;
        }
    }
    for (DisplayObject* icon :
         {static_cast<DisplayObject*>(instanceRecurring_.data()), static_cast<DisplayObject*>(notesIcon_.data())}) {
        if (!icon)
            continue;
        icon->setPos(x, y);
        x += icon->width() + gap;
        empty = false;
    }
    // Undoes the top alignment from layoutBasicElements when the second line has nothing to show.
    // A height of 60 and a text height of 21 give 19.5, so the title goes to 19 and its shadow to
    // 20.
    if (empty) {
        const double titleY = std::floor((height - textField_->textHeight()) / 2);
        textField_->setY(titleY);
        textFieldShadow_->setY(titleY + 1);
    }
}

} // namespace tivora::ui::views
