/*
 * Lays out a row or a column with the same code, by looking at each element through two axes:
 * `major` along the stack and `minor` across it. Measuring adds sizes up along the stack and takes
 * the largest across it. The display pass goes over the elements three times: it sums fixed sizes
 * and percents, then sets sizes, then sets places. The order matters, since percent shares need
 * the sums and the alignment of the stack needs the total of the sizes the elements really took.
 */
#include "platform/ui/layouts/LinearLayout.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/layouts/LayoutMath.h"

namespace tivora::platform::ui {

namespace {

// Stands for "no size asked", which leaves the element its preferred size on that axis.
constexpr double NONE = std::numeric_limits<double>::quiet_NaN();

// An element seen along one axis: `alongY` reads heights and y, else widths and x.
struct Axis
{
    bool alongY;

    double preferred(const LightElement& e) const
    {
        return alongY ? e.getPreferredBoundsHeight() : e.getPreferredBoundsWidth();
    }
    double least(const LightElement& e) const { return alongY ? e.getMinBoundsHeight() : e.getMinBoundsWidth(); }
    double percent(const LightElement& e) const { return alongY ? e.percentHeight() : e.percentWidth(); }
    double clamp(const LightElement& e, double size) const
    {
        return alongY ? layoutMath::clampHeight(e, size) : layoutMath::clampWidth(e, size);
    }
    double size(const LightElement& e) const { return alongY ? e.getLayoutBoundsHeight() : e.getLayoutBoundsWidth(); }
};

// The axis along the stack, and the one across it.
std::pair<Axis, Axis> axesOf(bool vertical)
{
    return {Axis{vertical}, Axis{!vertical}};
}

// Where something of `size` starts in `room` for an alignment.
double offsetIn(LinearLayout::Align align, double room, double size)
{
    // Both justified alignments start at 0 like Start, as the element is stretched instead. When
    // `size` exceeds `room`, Center and End give a negative offset.
    switch (align) {
    case LinearLayout::Align::Center:
        return std::round((room - size) / 2);
    case LinearLayout::Align::End:
        return room - size;
    default:
        return 0;
    }
}

} // namespace

void LinearLayout::setGap(double gap)
{
    gap_ = gap;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::setPaddingLeft(double padding)
{
    paddingLeft_ = padding;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::setPaddingRight(double padding)
{
    paddingRight_ = padding;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::setPaddingTop(double padding)
{
    paddingTop_ = padding;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::setPaddingBottom(double padding)
{
    paddingBottom_ = padding;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::setAcross(Align align)
{
    // Unlike the alignment along the stack, this one can change the elements' sizes as well as
    // their places, through Justify and ContentJustify.
    across_ = align;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::setAlong(Align align)
{
    // Only Center and End move the stack; the other values leave it at the start.
    along_ = align;
    invalidateTargetSizeAndDisplayList();
}

void LinearLayout::measure()
{
    LayoutGroup* group = target();
    if (!group)
        return;
    bool vertical = stack_ == Stack::Vertical;
    auto [major, minor] = axesOf(vertical);
    std::vector<LightElement*> elements = layoutElements();
    // The test for an empty list matters: size() is unsigned, and 0 - 1 would wrap round to a huge
    // number.
    double gaps = elements.empty() ? 0 : gap_ * static_cast<double>(elements.size() - 1);
    double length = gaps;
    double leastLength = gaps;
    double breadth = 0;
    double leastBreadth = 0;
    for (LightElement* element : elements) {
        double preferred = major.preferred(*element);
        length += preferred;
        // The least length lets percent elements shrink to their minimum but keeps the others at
        // their preferred size.
        leastLength += std::isnan(major.percent(*element)) ? preferred : major.least(*element);
        breadth = std::max(breadth, minor.preferred(*element));
        leastBreadth = std::max(leastBreadth, std::isnan(minor.percent(*element)) ? minor.preferred(*element)
                                                                                  : minor.least(*element));
    }
    // The paddings follow the axis: top and bottom lie along a column but across a row.
    double alongPadding = vertical ? paddingTop_ + paddingBottom_ : paddingLeft_ + paddingRight_;
    double acrossPadding = vertical ? paddingLeft_ + paddingRight_ : paddingTop_ + paddingBottom_;
    double width = vertical ? breadth + acrossPadding : length + alongPadding;
    double height = vertical ? length + alongPadding : breadth + acrossPadding;
    group->setMeasuredWidth(std::ceil(width));
    group->setMeasuredHeight(std::ceil(height));
    group->setMeasuredMinWidth(std::ceil(vertical ? leastBreadth + acrossPadding : leastLength + alongPadding));
    group->setMeasuredMinHeight(std::ceil(vertical ? leastLength + alongPadding : leastBreadth + acrossPadding));
}

void LinearLayout::updateDisplayList(double width, double height)
{
    LayoutGroup* group = target();
    if (!group)
        return;
    bool vertical = stack_ == Stack::Vertical;
    auto [major, minor] = axesOf(vertical);
    double alongStart = vertical ? paddingTop_ : paddingLeft_;
    double alongEnd = vertical ? paddingBottom_ : paddingRight_;
    double acrossStart = vertical ? paddingLeft_ : paddingTop_;
    double acrossEnd = vertical ? paddingRight_ : paddingBottom_;
    // Paddings larger than the group make the rooms negative; the share for percent sizes is held
    // at 0 or more further down.
    double alongRoom = (vertical ? height : width) - alongStart - alongEnd;
    double acrossRoom = (vertical ? width : height) - acrossStart - acrossEnd;

    std::vector<LightElement*> elements = layoutElements();
    double gaps = elements.empty() ? 0 : gap_ * static_cast<double>(elements.size() - 1);
    double fixed = 0;
    double percents = 0;
    double widest = 0;
    for (LightElement* element : elements) {
        if (std::isnan(major.percent(*element)))
            fixed += major.preferred(*element);
        else
            percents += major.percent(*element);
        // Taken over all elements before any is sized, because ContentJustify gives each of them
        // the same breadth.
        widest = std::max(widest, minor.preferred(*element));
    }
    // Percent sizes share what the others leave; together at most all of it.
    double shared = std::max(alongRoom - fixed - gaps, 0.0);
    // Percents that add up to less than 100 leave room over; above 100 they are scaled down in
    // proportion. With 300 shared, 25 and 25 give 75 each, while 50 and 100 give 100 and 200.
    double scale = std::max(percents, 100.0);

    double total = gaps;
    for (LightElement* element : elements) {
        double along = NONE;
        // The clamp comes after the sharing, and what it adds or takes is not spread over the
        // other elements.
        if (!std::isnan(major.percent(*element)))
            along = major.clamp(*element, std::round(shared * major.percent(*element) / scale));
        double acrossSize = NONE;
        // Justifying wins over an element's own percent size across the stack.
        if (across_ == Align::Justify)
            acrossSize = minor.clamp(*element, acrossRoom);
        else if (across_ == Align::ContentJustify)
            acrossSize = minor.clamp(*element, std::max(acrossRoom, widest));
        else if (!std::isnan(minor.percent(*element)))
            acrossSize = minor.clamp(*element, layoutMath::percentOf(acrossRoom, minor.percent(*element)));
        if (vertical)
            element->setLayoutBoundsSize(acrossSize, along);
        else
            element->setLayoutBoundsSize(along, acrossSize);
        // The size is read back, not taken from `along`, which is NaN for elements without a
        // percent.
        total += major.size(*element);
    }

    // A stack longer than the room stays at the start padding instead of sliding out before it.
    // With 300 of room and a total of 200, End starts it 100 further on.
    double position = alongStart + std::max(offsetIn(along_, alongRoom, total), 0.0);
    double breadth = 0;
    for (LightElement* element : elements) {
        double across = acrossStart + offsetIn(across_, acrossRoom, minor.size(*element));
        // Only the place handed over is rounded; `position` keeps its fraction, so errors don't
        // add up. Three elements of 10.4 without a gap start at 0, 10 and 21.
        if (vertical)
            element->setLayoutBoundsPosition(std::round(across), std::round(position));
        else
            element->setLayoutBoundsPosition(std::round(position), std::round(across));
        breadth = std::max(breadth, across + minor.size(*element));
        position += major.size(*element) + gap_;
    }
    // The loop adds a gap after the last element too, so it comes off here; an empty stack is as
    // long as its two paddings.
    double length = (elements.empty() ? alongStart : position - gap_) + alongEnd;
    breadth += acrossEnd;
    if (vertical)
        group->setContentSize(std::ceil(breadth), std::ceil(length));
    else
        group->setContentSize(std::ceil(length), std::ceil(breadth));
}

} // namespace tivora::platform::ui
