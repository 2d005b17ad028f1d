/*
 * Chooses the slide's direction by the path taken through the views, which chain_ records.
 * Selecting the view at the end of the chain slides back and removes it; selecting another slides
 * forward and adds the view being left. A pass with a selected view that starts no slide, and is
 * not held back, restarts the chain with that view alone.
 */
#include "layouts/SmartSlideLayout.h"

#include <cmath>

#include "layouts/ITargetLayout.h"

namespace tivora::layouts {

std::vector<SmartSlideLayout::Element*> SmartSlideLayout::chain() const
{
    std::vector<Element*> views;
    // Views destroyed since they were recorded read as null and are left out.
    for (const auto& view : chain_)
        if (view)
            views.push_back(view);
    return views;
}

void SmartSlideLayout::updateDisplayList(double width, double height)
{
    Element* selected = sizeSelected(width, height);
    if (!selected)
        return;
    Element* previous = target()->previousElement();
    if (previous && selected != selectedElement_) {
        selectedElement_ = selected;
        selected->setVisible(true);
        Element* top = chain_.empty() ? nullptr : chain_.back().data();
        // From a chain of A, going to B leaves it as it is, since A is already its end; going on
        // to C adds B. Selecting B again finds it at the end, removes it and slides back.
        if (selected != top) {
            if (previous != top)
                chain_.emplace_back(previous);
            slideForward(*selected, *previous);
        } else {
            chain_.pop_back();
            slideBack(*selected, *previous);
        }
    } else {
        chain_.assign(1, QPointer<Element>(selected));
    }
    previousElement_ = previous;
}

void SmartSlideLayout::slideForward(Element& incoming, Element& outgoing)
{
    incoming.setX(outgoing.x() + outgoing.getLayoutBoundsWidth());
    // Running already while it waits: a pass or a pre-render step in that frame
    // would start from half-set positions.
    tweening_ = true;
    QPointer<Element> in = &incoming;
    QPointer<Element> out = &outgoing;
    atNextFrame(incoming, [this, in, out] {
        // When a view has gone during the wait, no tween will run to clear the flag, so it is
        // cleared here; otherwise every later pass would keep waiting.
        if (!in || !out) {
            tweening_ = false;
            return;
        }
        startTweens(*in, *out, std::trunc(out->x() - in->getLayoutBoundsWidth()));
    });
}

void SmartSlideLayout::slideBack(Element& incoming, Element& outgoing)
{
    incoming.setX(outgoing.x() - incoming.getLayoutBoundsWidth());
    startTweens(incoming, outgoing, incoming.getLayoutBoundsWidth());
}

} // namespace tivora::layouts
