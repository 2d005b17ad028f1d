/*
 * Sizes the selected view on each pass that is not held back and, when the selection is new and
 * another view was shown before it, starts a slide whose side comes from comparing the two stack
 * indexes.
 */
#include "layouts/SlideLayout.h"

#include <cmath>

#include "layouts/ITargetLayout.h"

namespace tivora::layouts {

void SlideLayout::updateDisplayList(double width, double height)
{
    Element* selected = sizeSelected(width, height);
    if (!selected)
        return;
    ITargetLayout* stack = target();
    previousElement_ = stack->previousElement();
    Element* previous = previousElement_;
    if (!previous || selected == selectedElement_)
        return;
    // Recorded before the tweens start, because off a stage they end at once and the end works on
    // this pointer.
    selectedElement_ = selected;
    selected->setVisible(true);
    if (stack->previousIndex() < stack->selectedIndex()) {
        selected->setX(previous->x() + previous->getLayoutBoundsWidth());
        selected->setAlpha(1);
        // With both views 320 wide and the old one at x = 0, the new one starts at 320 and the old
        // one ends at -320; the other branch mirrors this.
        startTweens(*selected, *previous, std::trunc(previous->x() - selected->getLayoutBoundsWidth()));
    } else {
        selected->setX(previous->x() - selected->getLayoutBoundsWidth());
        startTweens(*selected, *previous, selected->getLayoutBoundsWidth());
    }
}

} // namespace tivora::layouts
