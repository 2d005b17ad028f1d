/*
 * Breaks a group's elements into rows and places them from the top down. The setters store a value
 * and invalidate the group, so a new layout pass applies it. A pass measures each row by preferred
 * sizes first, because alignment needs the finished row's width and height, then sizes and places
 * that row's elements, and finally reports the covered extent to the group.
 */
#include "layouts/FlowLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/core/LightElement.h"

namespace tivora::layouts {

namespace {

// Given as a size, NaN lets the element take its preferred size.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

} // namespace

void FlowLayout::setHorizontalGap(double gap)
{
    horizontalGap_ = gap;
    invalidateTargetSizeAndDisplayList();
}

void FlowLayout::setVerticalGap(double gap)
{
    verticalGap_ = gap;
    invalidateTargetSizeAndDisplayList();
}

void FlowLayout::setVerticalAlign(std::string align)
{
    verticalAlign_ = std::move(align);
    invalidateTargetSizeAndDisplayList();
}

void FlowLayout::setHorizontalAlign(std::string align)
{
    horizontalAlign_ = std::move(align);
    invalidateTargetSizeAndDisplayList();
}

void FlowLayout::updateDisplayList(double width, double)
{
    platform::ui::LayoutGroup* group = target();
    if (!group)
        return;
    std::vector<platform::ui::LightElement*> elements = layoutElements();
    double inner = width - paddingLeft - paddingRight;
    // Share of the spare row height that goes above an element: in a row 40 high, an element 20
    // high moves down by 20 for "bottom", 10 for "middle" and 0 otherwise.
    double fraction = verticalAlign_ == "bottom" ? 1 : verticalAlign_ == "middle" ? 0.5 : 0;
    double y = 0;
    double contentWidth = 0;
    for (std::size_t first = 0; first < elements.size();) {
        // The first element enters without a width check, so the outer loop moves on even when a
        // single element is wider than the row.
        double rowWidth = elements[first]->getPreferredBoundsWidth();
        double rowHeight = elements[first]->getPreferredBoundsHeight();
        std::size_t end = first + 1;
        for (; end < elements.size(); ++end) {
            double next = elements[end]->getPreferredBoundsWidth();
            // With an inner width of 100, a gap of 10 and elements 40, 40 and 30 wide, the row
            // reaches 90 after two; 90 + 10 + 30 is over 100, so the third starts the next row. An
            // exact fit stays in the row.
            if (rowWidth + horizontalGap_ + next > inner)
                break;
            rowWidth += horizontalGap_ + next;
            rowHeight = std::max(rowHeight, elements[end]->getPreferredBoundsHeight());
        }
        double x = horizontalAlign_ == "center"  ? std::round(inner - rowWidth) / 2
                   : horizontalAlign_ == "right" ? inner - rowWidth
                                                 : paddingLeft;
        contentWidth = std::max(contentWidth, x + rowWidth);
        for (std::size_t i = first; i < end; ++i) {
            platform::ui::LightElement& element = *elements[i];
            element.setLayoutBoundsSize(NONE, NONE);
            double elementHeight = element.getLayoutBoundsHeight();
            element.setLayoutBoundsPosition(x, y + std::round((rowHeight - elementHeight) * fraction));
            x += element.getLayoutBoundsWidth() + horizontalGap_;
        }
        y += rowHeight + verticalGap_;
        first = end;
    }
    // Without elements the loop never runs and the content size becomes 0 by 0.
    group->setContentSize(contentWidth, y);
}

} // namespace tivora::layouts
