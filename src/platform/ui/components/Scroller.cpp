#include "platform/ui/components/Scroller.h"

#include <algorithm>

#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

Scroller::Scroller() = default;

Scroller::~Scroller() = default;

IViewport* Scroller::viewport() const
{
    return dynamic_cast<IViewport*>(viewport_.data());
}

std::unique_ptr<LightElement> Scroller::setViewport(std::unique_ptr<LightElement> viewport)
{
    if (viewport && !dynamic_cast<IViewport*>(viewport.get()))
        return viewport;
    std::unique_ptr<LightElement> old = uninstall();
    install(std::move(viewport));
    invalidateSize();
    invalidateDisplayList();
    events::Event changed(VIEWPORT_CHANGED);
    dispatchEvent(changed);
    return old;
}

void Scroller::install(std::unique_ptr<LightElement> viewport)
{
    if (!viewport)
        return;
    viewport_ = viewport.get();
    dynamic_cast<IViewport&>(*viewport).setClipsContent(true);
    if (Skin* holder = skin())
        holder->addChildAt(std::move(viewport), 0);
    else
        waiting_ = std::move(viewport);
}

std::unique_ptr<LightElement> Scroller::uninstall()
{
    if (!viewport_)
        return nullptr;
    std::unique_ptr<LightElement> taken;
    if (waiting_)
        taken = std::move(waiting_);
    else if (DisplayObject* holder = viewport_->displayParent())
        taken.reset(static_cast<LightElement*>(holder->removeChild(viewport_).release()));
    viewport_ = nullptr;
    if (taken)
        dynamic_cast<IViewport&>(*taken).setClipsContent(false);
    return taken;
}

void Scroller::skinAttached()
{
    if (waiting_) {
        std::unique_ptr<LightElement> viewport = std::move(waiting_);
        install(std::move(viewport));
    }
}

void Scroller::skinDetaching()
{
    // The viewport outlives the skin: it waits for the next one.
    if (viewport_ && !waiting_ && viewport_->displayParent())
        waiting_.reset(static_cast<LightElement*>(viewport_->displayParent()->removeChild(viewport_).release()));
}

void Scroller::setMinViewportInset(double inset)
{
    minViewportInset_ = inset;
    invalidateSize();
    invalidateDisplayList();
}

double Scroller::maxHorizontalScrollPosition() const
{
    IViewport* view = viewport();
    return view ? std::max(0.0, view->contentWidth() - view->viewportWidth()) : 0;
}

double Scroller::maxVerticalScrollPosition() const
{
    IViewport* view = viewport();
    return view ? std::max(0.0, view->contentHeight() - view->viewportHeight()) : 0;
}

void Scroller::setHorizontalScrollPosition(double position)
{
    if (IViewport* view = viewport())
        view->setHorizontalScrollPosition(std::clamp(position, 0.0, maxHorizontalScrollPosition()));
}

void Scroller::setVerticalScrollPosition(double position)
{
    if (IViewport* view = viewport())
        view->setVerticalScrollPosition(std::clamp(position, 0.0, maxVerticalScrollPosition()));
}

void Scroller::measure()
{
    SkinnableComponent::measure();
    // A scroller can be as small as its insets: that is what it scrolls for.
    setMeasuredMinWidth(std::max(measuredMinWidth(), 2 * minViewportInset_));
    setMeasuredMinHeight(std::max(measuredMinHeight(), 2 * minViewportInset_));
    if (!viewport_)
        return;
    setMeasuredWidth(std::max(measuredWidth(), viewport_->getPreferredBoundsWidth() + 2 * minViewportInset_));
    setMeasuredHeight(std::max(measuredHeight(), viewport_->getPreferredBoundsHeight() + 2 * minViewportInset_));
}

void Scroller::updateDisplayList(double width, double height)
{
    SkinnableComponent::updateDisplayList(width, height);
    if (!viewport_)
        return;
    viewport_->setLayoutBoundsSize(std::max(0.0, width - 2 * minViewportInset_),
                                   std::max(0.0, height - 2 * minViewportInset_));
    viewport_->setLayoutBoundsPosition(minViewportInset_, minViewportInset_);
}

} // namespace tivora::platform::ui
