/*
 * Gives the layouts their common ground: the list of elements that take part, the request for a
 * new layout, and scrolling by steps. A step gathers where the elements start along one axis, and
 * stepTo picks the position to go to among them. The starts are read from the elements' present
 * bounds, so they reflect the latest placement.
 */
#include "platform/ui/layouts/LayoutBase.h"

#include <algorithm>

#include "platform/ui/components/LayoutGroup.h"

namespace tivora::platform::ui {

namespace {

enum class Axis { Horizontal, Vertical };

// Where a step of `unit` goes along one axis, from `position`, given where the
// elements start along it.
double stepTo(std::vector<double> starts, double position, double viewport, double content, ScrollUnit unit, Axis axis)
{
    bool vertical = axis == Axis::Vertical;
    // The furthest scroll position, 0 when the content fits the viewport.
    double last = std::max(0.0, content - viewport);
    double to = position;
    // Elements may stand in any order along the axis, and both searches below need ascending
    // starts.
    std::sort(starts.begin(), starts.end());
    auto back = [&] {
        // Half a pixel of tolerance keeps a start at the present position from counting as the
        // next one: with starts 0, 40, 80 and position 40.3, back goes to 0 and forward to 80.
        auto before = std::find_if(starts.rbegin(), starts.rend(), [&](double s) { return s < position - 0.5; });
        return before == starts.rend() ? 0.0 : *before;
    };
    auto forward = [&] {
        auto after = std::find_if(starts.begin(), starts.end(), [&](double s) { return s > position + 0.5; });
        return after == starts.end() ? last : *after;
    };
    switch (unit) {
    // A unit that belongs to the other axis leaves the position as it is.
    case ScrollUnit::Up:
        to = vertical ? back() : position;
        break;
    case ScrollUnit::Down:
        to = vertical ? forward() : position;
        break;
    case ScrollUnit::Left:
        to = vertical ? position : back();
        break;
    case ScrollUnit::Right:
        to = vertical ? position : forward();
        break;
    case ScrollUnit::PageUp:
        to = vertical ? position - viewport : position;
        break;
    case ScrollUnit::PageDown:
        to = vertical ? position + viewport : position;
        break;
    case ScrollUnit::PageLeft:
        to = vertical ? position : position - viewport;
        break;
    case ScrollUnit::PageRight:
        to = vertical ? position : position + viewport;
        break;
    case ScrollUnit::Home:
        to = 0;
        break;
    case ScrollUnit::End:
        to = last;
        break;
    }
    // The result is a distance, not a position: content 300, viewport 100, position 150 and a page
    // down aim at 250, are held to 200 and give 50. A position already outside the range is
    // brought back by any unit.
    return std::clamp(to, 0.0, last) - position;
}

} // namespace

std::vector<LightElement*> LayoutBase::layoutElements() const
{
    // The list is built anew on each call and points to elements it doesn't own.
    std::vector<LightElement*> elements;
    if (!target_)
        return elements;
    for (int i = 0; i < target_->numElements(); ++i)
        if (LightElement* element = target_->getElementAt(i); element->includeInLayout())
            elements.push_back(element);
    return elements;
}

void LayoutBase::invalidateTargetSizeAndDisplayList()
{
    if (!target_)
        return;
    target_->invalidateSize();
    target_->invalidateDisplayList();
}

double LayoutBase::horizontalStep(ScrollUnit unit) const
{
    if (!target_)
        return 0;
    std::vector<double> starts;
    for (LightElement* element : layoutElements())
        starts.push_back(element->getLayoutBoundsX());
    return stepTo(std::move(starts), target_->horizontalScrollPosition(), target_->viewportWidth(),
                  target_->contentWidth(), unit, Axis::Horizontal);
}

double LayoutBase::verticalStep(ScrollUnit unit) const
{
    if (!target_)
        return 0;
    std::vector<double> starts;
    for (LightElement* element : layoutElements())
        starts.push_back(element->getLayoutBoundsY());
    return stepTo(std::move(starts), target_->verticalScrollPosition(), target_->viewportHeight(),
                  target_->contentHeight(), unit, Axis::Vertical);
}

} // namespace tivora::platform::ui
