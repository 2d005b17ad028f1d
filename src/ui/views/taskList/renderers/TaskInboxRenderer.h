#pragma once

#include "ui/views/taskList/renderers/TaskSimpleRenderer.h"

namespace tivora::ui::views {

// The row of the Inbox list: the base row and, at its right edge, where the task came
// from ("via:" in bold and the source's name, in the "h4" text style). The source is
// never cut below SOURCE_MAX_WIDTH; the title gives way first.
class TaskInboxRenderer : public TaskSimpleRenderer
{
    TIVORA_STYLE_TYPE(TaskInboxRenderer, TaskSimpleRenderer)

public:
    static constexpr int SOURCE_MAX_WIDTH = 120;

    using TaskSimpleRenderer::TaskSimpleRenderer;
    ~TaskInboxRenderer() override;

    // While shown.
    platform::ui::TextField* sourceField() const { return sourceField_; }

protected:
    void setValues() override;
    void updateDisplayList(double width, double height) override;
    // Shows "<b>via:</b> " and `name`, or takes the source off for an empty one.
    void setupSource(const QString& name);

private:
    // "via:"
    static constexpr int VIA_LENGTH = 4;
    static platform::ui::TextFormat boldPrefix();
    void cutSource(double width);

    QString sourceHtml_;
    QPointer<platform::ui::TextField> sourceField_;
    std::unique_ptr<platform::ui::TextField> sourceFieldOff_;
};

} // namespace tivora::ui::views
