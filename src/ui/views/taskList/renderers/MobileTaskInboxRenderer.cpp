/*
 * Hands each layout's size to the press highlight, then runs the inbox row's layout.
 */
#include "ui/views/taskList/renderers/MobileTaskInboxRenderer.h"

namespace tivora::ui::views {

MobileTaskInboxRenderer::MobileTaskInboxRenderer(RendererTweener& tweener, const platform::date::Clock& clock)
    : TaskInboxRenderer(tweener, clock), press_(*this)
{}

MobileTaskInboxRenderer::~MobileTaskInboxRenderer() = default;

void MobileTaskInboxRenderer::updateDisplayList(double width, double height)
{
    // The base layout returns early during a tween or at zero width; the fill needs the size even
    // then.
    press_.setSize(width, height);
    TaskInboxRenderer::updateDisplayList(width, height);
}

} // namespace tivora::ui::views
