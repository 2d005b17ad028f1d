/*
 * Makes the stack the target of its layout object, picks the view shown first and reports the end
 * of each display pass. The base class owns the layout and does the pass itself.
 */
#include "layouts/ViewStack.h"

#include <algorithm>

namespace tivora::layouts {

ViewStack::ViewStack() = default;

ViewStack::~ViewStack()
{
    // The layout lets go of this target while the stack is still whole.
    setLayout(nullptr);
}

void ViewStack::setLayout(std::unique_ptr<ISimpleLayout> layout)
{
    // Read before the move, which leaves `layout` empty.
    ISimpleLayout* added = layout.get();
    ViewStackBase::setLayout(std::move(layout));
    if (added && added == ViewStackBase::layout())
        added->setTarget(this);
}

ViewStack::Element* ViewStack::findSelectedElement() const
{
    const std::vector<Element*>& views = elements();
    if (!selectedChild().empty()) {
        // Searched from the end: of views named a, b, a, the name a picks the third. An unknown
        // name gives null without trying the index.
        auto last = std::find_if(views.rbegin(), views.rend(),
                                 [&](const Element* view) { return view->name() == selectedChild(); });
        return last == views.rend() ? nullptr : *last;
    }
    int index = selectedIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= views.size())
        return nullptr;
    return views[static_cast<std::size_t>(index)];
}

void ViewStack::updateDisplayList(double width, double height)
{
    ViewStackBase::updateDisplayList(width, height);
    platform::events::Event complete(LAYOUT_COMPLETE);
    dispatchEvent(complete);
}

} // namespace tivora::layouts
