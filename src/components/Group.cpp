/*
 * Stacks elements from top to bottom inside margins and paddings. The group owns the elements it
 * is given until createChildren passes each one to addElement, which makes it a child; after that
 * it only watches them through QPointers, so one deleted elsewhere drops out of the column. Both
 * measure and updateDisplayList walk elements(), and the tops found in the layout go on to
 * placeSeparators.
 */
#include "components/Group.h"

#include <algorithm>

#include "core/ElementSizing.h"
#include "core/StyledElements.h"
#include "core/TileBitmap.h"
#include "core/WholeNumber.h"
#include "platform/ui/styles/ClassReference.h"

namespace tivora::components {

using platform::ui::DisplayObject;
using platform::ui::LightElement;

Group::Group() = default;

Group::~Group() = default;

std::vector<LightElement*> Group::elements() const
{
    std::vector<LightElement*> all;
    if (!elements_.empty() || given_.empty()) {
        for (const QPointer<LightElement>& element : elements_)
            if (element)
                all.push_back(element);
        return all;
    }
    for (const std::unique_ptr<LightElement>& element : given_)
        all.push_back(element.get());
    return all;
}

void Group::setElements(std::vector<std::unique_ptr<LightElement>> elements)
{
    // elements_ is already filled while the children are being made, so the second test also drops
    // a list handed over from within addElement.
    if (creationComplete() || !elements_.empty())
        return;
    given_ = std::move(elements);
}

void Group::readStyles()
{
    auto whole = [this](const char* name) { return core::wholeNumber(getStyle(name).number(0)); };
    paddingLeft = whole("paddingLeft");
    paddingRight = whole("paddingRight");
    paddingBottom = whole("paddingBottom");
    paddingTop = whole("paddingTop");
    marginLeft = whole("marginLeft");
    marginRight = whole("marginRight");
    marginBottom = whole("marginBottom");
    marginTop = whole("marginTop");
}

void Group::createChildren()
{
    UIComponent::createChildren();
    readStyles();
    if (std::unique_ptr<DisplayObject> made = core::StyledElements::make(getStyle("background"), getStyle("slices")))
        background = addChildAt(std::move(made), 0);
    // Ownership moves to a local list first, so given_ is empty while the loop runs and elements()
    // called from addElement answers the children so far, the one being added included.
    std::vector<std::unique_ptr<LightElement>> given = std::move(given_);
    given_.clear();
    for (std::size_t i = 0; i < given.size(); ++i)
        if (given[i]) {
            // The watching pointer is taken before the move, since given[i] is null afterwards.
            // The index counts empty entries too: with the second of three entries null,
            // addElement gets 0 and 2.
            elements_.emplace_back(given[i].get());
            addElement(std::move(given[i]), static_cast<int>(i));
        }
    const platform::ui::ClassReference* separatorClass =
        drawsSeparators() ? getStyle("separator").classReference() : nullptr;
    for (std::size_t gap = 1; separatorClass && gap < elements_.size(); ++gap)
        if (std::unique_ptr<DisplayObject> separator = separatorClass->create())
            separators_.emplace_back(addChild(std::move(separator)));
}

void Group::addElement(std::unique_ptr<LightElement> element, int)
{
    addChild(std::move(element));
}

void Group::measure()
{
    UIComponent::measure();
    double height = paddingTop + paddingBottom + marginTop + marginBottom;
    double width = paddingLeft + paddingRight + marginLeft + marginRight;
    for (LightElement* element : elements()) {
        height += element->getPreferredBoundsHeight();
        width = std::max(width, element->getPreferredBoundsWidth());
    }
    setMeasuredWidth(width);
    setMeasuredHeight(height);
}

void Group::updateDisplayList(double width, double height)
{
    UIComponent::updateDisplayList(width, height);
    double innerWidth = width - marginLeft - marginRight;
    double innerHeight = height - marginTop - marginBottom;
    if (auto* tiled = dynamic_cast<core::TileBitmap*>(background.data())) {
        tiled->setLayoutBoundsSize(innerWidth, innerHeight);
        tiled->setLayoutBoundsPosition(marginLeft, marginTop);
    }
    double x = marginLeft + paddingLeft;
    double y = marginTop + paddingTop;
    std::vector<double> tops;
    for (LightElement* element : elements()) {
        tops.push_back(y);
        double elementWidth = element->percentWidth() == 100 ? innerWidth - paddingLeft - paddingRight
                                                             : element->getPreferredBoundsWidth();
        double elementHeight = element->percentHeight() == 100 ? innerHeight - paddingTop - paddingBottom
                                                               : element->getPreferredBoundsHeight();
        element->setLayoutBoundsSize(elementWidth, elementHeight);
        element->setLayoutBoundsPosition(x, y);
        // Moves on by the height the element has after sizing, which may differ from the height
        // asked for.
        y += element->getLayoutBoundsHeight();
    }
    placeSeparators(tops, innerWidth);
}

// With a top margin of 2, a top padding of 5 and elements 20 and 30 high, tops is 7 and 27, and
// the one separator goes to y 27. It spans the width between the margins, across the paddings. The
// second bound matters once an element has been deleted, as tops is then shorter.
void Group::placeSeparators(const std::vector<double>& tops, double width)
{
    // Separator k lies over the top of element k + 1.
    for (std::size_t k = 0; k < separators_.size() && k + 1 < tops.size(); ++k) {
        DisplayObject* separator = separators_[k];
        if (!separator)
            continue;
        core::setElementSize(*separator, width, separator->height());
        core::setElementPosition(*separator, marginLeft, tops[k + 1]);
    }
}

} // namespace tivora::components
