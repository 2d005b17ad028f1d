#pragma once

#include "ui/views/taskList/renderers/RowPressHighlight.h"
#include "ui/views/taskList/renderers/TaskInboxRenderer.h"

namespace tivora::ui::views {

// The phone's Inbox row: the inbox row, filled with the pressed colour from a press
// until the finger is lifted anywhere.
class MobileTaskInboxRenderer : public TaskInboxRenderer
{
    TIVORA_STYLE_TYPE(MobileTaskInboxRenderer, TaskInboxRenderer)

public:
    MobileTaskInboxRenderer(RendererTweener& tweener, const platform::date::Clock& clock);
    ~MobileTaskInboxRenderer() override;

    bool mouseCaptured() const { return press_.mouseCaptured(); }
    const RowPressHighlight& pressHighlight() const { return press_; }

protected:
    void updateDisplayList(double width, double height) override;

private:
    RowPressHighlight press_;
};

} // namespace tivora::ui::views
