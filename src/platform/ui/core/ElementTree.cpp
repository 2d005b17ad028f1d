/*
 * Brings elements of a display tree to life from the top down: initialize() and initializeBelow()
 * call each other until they meet an element that is already initialized.
 */
#include "platform/ui/core/ElementTree.h"

#include <QPointer>
#include <vector>

#include "platform/ui/core/LightElement.h"

namespace tivora::platform::ui {

bool ElementTree::createsChildren(const DisplayObject* parent)
{
    if (!parent)
        return false;
    if (const auto* element = dynamic_cast<const LightElement*>(parent))
        return element->isInitialized();
    return parent->stage() != nullptr;
}

void ElementTree::initialize(LightElement& element)
{
    // The walk ends at such an element; what lies below it is not visited again.
    if (element.initialized_)
        return;
    // Set before the call below, so that a nested initialize() of the same element returns at
    // once.
    element.initialized_ = true;
    QPointer<LightElement> alive = &element;
    element.initialized();
    if (alive)
        initializeBelow(element);
}

void ElementTree::initializeBelow(DisplayObject& object)
{
    // Initializing may add or remove children: the list is taken first, and a child
    // gone meanwhile is passed over.
    std::vector<QPointer<DisplayObject>> children;
    children.reserve(static_cast<std::size_t>(object.numChildren()));
    for (int i = 0; i < object.numChildren(); ++i)
        children.emplace_back(object.getChildAt(i));
    for (auto& child : children) {
        if (!child || child->displayParent() != &object)
            continue;
        // A plain display object has nothing to initialize itself, but elements may wait beneath
        // it.
        if (auto* element = dynamic_cast<LightElement*>(child.data()))
            initialize(*element);
        else
            initializeBelow(*child);
    }
}

} // namespace tivora::platform::ui
