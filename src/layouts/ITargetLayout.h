#pragma once

#include <memory>
#include <vector>

namespace tivora::platform::ui {
class LightElement;
}

namespace tivora::layouts {

// A view stack as its layout object sees it: the child views in stack order, the one
// shown and the one shown before it. An index outside the list leaves the selection
// as it was.
class ITargetLayout
{
public:
    using Element = platform::ui::LightElement;

    virtual ~ITargetLayout() = default;

    virtual Element* selectedElement() const = 0;
    virtual void setSelectedElement(Element* element) = 0;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
    virtual const std::vector<Element*>& elements() const = 0;
    // The stack owns its views: it takes the new ones and lets the old ones go.
    virtual void setElements(std::vector<std::unique_ptr<Element>> elements) = 0;
    virtual Element* previousElement() const = 0;
    virtual int previousIndex() const = 0;
};

} // namespace tivora::layouts
