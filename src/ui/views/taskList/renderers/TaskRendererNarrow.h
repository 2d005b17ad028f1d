#pragma once

#include "ui/views/taskList/renderers/RowPressHighlight.h"
#include "ui/views/taskList/renderers/TaskRenderer.h"

namespace tivora::ui::views {

// The phone's two-line task row: the title line (done box and title) and under it the
// detail line (date, project, assignee, context, occurrence icon, notes icon). The date
// is a text, red while the task is overdue and open, never a pill. When the detail
// line is too long, project, assignee and context share what is left of it equally; a
// row without details centres its title. A press paints the row until the finger is
// lifted anywhere.
//
// Styles besides the wide row's: "paddingTop" (top of the title line), "verticalGap"
// (between the lines).
class TaskRendererNarrow : public TaskRenderer
{
    TIVORA_STYLE_TYPE(TaskRendererNarrow, TaskRenderer)

public:
    TaskRendererNarrow(RendererTweener& tweener, const platform::date::Clock& clock);
    ~TaskRendererNarrow() override;

    bool mouseCaptured() const { return press_.mouseCaptured(); }

protected:
    void updateDisplayList(double width, double height) override;
    void layoutBasicElements(double width, double height) override;
    double layoutElements(double width, double height, double needed) override;
    void readStyles() override;
    void setupDate(const model::Task& task) override;
    // The detail line under the title, cut to `room` when `needed` is more.
    void layoutDetailLine(double height, double room, double needed);

    int verticalGap = 0;
    RowPressHighlight press_;
};

} // namespace tivora::ui::views
