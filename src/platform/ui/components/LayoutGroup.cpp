/*
 * Keeps an ordered list of elements alongside the display children and hands measuring and placing
 * to a layout. The children own the objects; the list holds plain pointers, so both must change
 * together: insertElement() adds to both, and childRemoved() takes out of the list what leaves the
 * children. The layout reports the content size back through setContentSize(). Scroll positions
 * and clipping meet in updateScrollRect(), and changes of size or position are announced after
 * they are stored.
 */
#include "platform/ui/components/LayoutGroup.h"

#include <algorithm>

#include "platform/events/PropertyChangeEvent.h"
#include "platform/ui/layouts/BasicLayout.h"

namespace tivora::platform::ui {

LayoutGroup::LayoutGroup() : layout_(std::make_unique<BasicLayout>())
{
    layout_->setTarget(this);
}

LayoutGroup::~LayoutGroup()
{
    // The children go with the display object; the list must not point at them.
    elements_.clear();
}

void LayoutGroup::setLayout(std::unique_ptr<LayoutBase> layout)
{
    // The old layout lets go of the group before it is destroyed. Passing null brings back a basic
    // layout, so layout_ can be used everywhere without a check.
    layout_->setTarget(nullptr);
    layout_ = layout ? std::move(layout) : std::make_unique<BasicLayout>();
    layout_->setTarget(this);
    invalidateSize();
    invalidateDisplayList();
}

int LayoutGroup::numElements() const
{
    return static_cast<int>(elements_.size());
}

LightElement* LayoutGroup::getElementAt(int index) const
{
    if (index < 0 || index >= numElements())
        return nullptr;
    return elements_[static_cast<std::size_t>(index)];
}

int LayoutGroup::getElementIndex(const LightElement* element) const
{
    auto found = std::find(elements_.begin(), elements_.end(), element);
    return found == elements_.end() ? -1 : static_cast<int>(found - elements_.begin());
}

LightElement* LayoutGroup::insertElement(std::unique_ptr<LightElement> element, int index)
{
    // Out of range positions are pulled in: -1 becomes 0, and anything past the end appends.
    index = std::clamp(index, 0, numElements());
    // Right above the element before it, so that other children keep their places.
    int displayIndex = index == 0 ? (elements_.empty() ? numChildren() : getChildIndex(elements_.front()))
                                  : getChildIndex(elements_[static_cast<std::size_t>(index - 1)]) + 1;
    LightElement* raw = element.get();
    elements_.insert(elements_.begin() + index, raw);
    addChildAt(std::move(element), displayIndex);
    invalidateSize();
    invalidateDisplayList();
    return raw;
}

std::unique_ptr<LightElement> LayoutGroup::removeElement(LightElement* element)
{
    if (getElementIndex(element) < 0)
        return nullptr;
    // The list is left to childRemoved(), which also serves a child removed without this method.
    // The membership check above makes the downcast below valid and turns away null.
    std::unique_ptr<DisplayObject> removed = removeChild(element);
    return std::unique_ptr<LightElement>(static_cast<LightElement*>(removed.release()));
}

std::unique_ptr<LightElement> LayoutGroup::removeElementAt(int index)
{
    return removeElement(getElementAt(index));
}

void LayoutGroup::childRemoved(DisplayObject& child)
{
    auto found = std::find(elements_.begin(), elements_.end(), &child);
    // A child that is no element, such as a drawing, changes neither list nor layout.
    if (found == elements_.end())
        return;
    elements_.erase(found);
    invalidateSize();
    invalidateDisplayList();
}

void LayoutGroup::measure()
{
    layout_->measure();
}

void LayoutGroup::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    layout_->updateDisplayList(width, height);
    // The scroll rectangle contains the group's size, so it is set again after each layout.
    updateScrollRect();
}

void LayoutGroup::setContentSize(double width, double height)
{
    // Both sizes are stored before either is announced, so a listener to the width already reads
    // the new height.
    double oldWidth = std::exchange(contentWidth_, width);
    double oldHeight = std::exchange(contentHeight_, height);
    if (oldWidth != width)
        announce("contentWidth", oldWidth, width);
    if (oldHeight != height)
        announce("contentHeight", oldHeight, height);
}

void LayoutGroup::setHorizontalScrollPosition(double position)
{
    double old = std::exchange(horizontalScrollPosition_, position);
    if (old == position)
        return;
    updateScrollRect();
    announce("horizontalScrollPosition", old, position);
}

void LayoutGroup::setVerticalScrollPosition(double position)
{
    double old = std::exchange(verticalScrollPosition_, position);
    if (old == position)
        return;
    updateScrollRect();
    announce("verticalScrollPosition", old, position);
}

double LayoutGroup::horizontalStep(ScrollUnit unit) const
{
    return layout_->horizontalStep(unit);
}

double LayoutGroup::verticalStep(ScrollUnit unit) const
{
    return layout_->verticalStep(unit);
}

void LayoutGroup::setClipsContent(bool clip)
{
    if (clip == clip_)
        return;
    clip_ = clip;
    updateScrollRect();
}

void LayoutGroup::updateScrollRect()
{
    if (!clip_) {
        setScrollRect(std::nullopt);
        return;
    }
    // Scrolling moves this window, not the elements: at vertical position 300 a group 200 by 400
    // shows content from 300 to 700.
    setScrollRect(QRectF(horizontalScrollPosition_, verticalScrollPosition_, width(), height()));
}

void LayoutGroup::announce(const char* property, double oldValue, double newValue)
{
    // Spares building an event when nobody listens, as positions can change often during a scroll.
    if (!hasEventListener(events::PropertyChangeEvent::PROPERTY_CHANGE))
        return;
    events::PropertyChangeEvent changed(property, oldValue, newValue);
    dispatchEvent(changed);
}

} // namespace tivora::platform::ui
