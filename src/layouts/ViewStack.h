#pragma once

#include "layouts/ITargetLayout.h"
#include "layouts/ViewStackBase.h"

namespace tivora::layouts {

// The view stack of the app's containers: the target of its layout object, it shows
// first the child named by `selectedChild` when that is set, else the one at
// `selectedIndex`.
//
// Events: "layoutComplete" (not bubbling) at the end of every display pass, also when
// the pass changed nothing; "change" after a selection by name.
class ViewStack : public ViewStackBase, public ITargetLayout
{
    TIVORA_STYLE_TYPE(ViewStack, ViewStackBase)

public:
    using Element = platform::ui::LightElement;

    static constexpr const char* LAYOUT_COMPLETE = "layoutComplete";

    ViewStack();
    ~ViewStack() override;

    // The new layout's target is this stack.
    void setLayout(std::unique_ptr<ISimpleLayout> layout) override;

    Element* selectedElement() const override { return ViewStackBase::selectedElement(); }
    void setSelectedElement(Element* element) override { ViewStackBase::setSelectedElement(element); }
    int selectedIndex() const override { return ViewStackBase::selectedIndex(); }
    void setSelectedIndex(int index) override { ViewStackBase::setSelectedIndex(index); }
    const std::vector<Element*>& elements() const override { return ViewStackBase::elements(); }
    void setElements(std::vector<std::unique_ptr<Element>> elements) override
    {
        ViewStackBase::setElements(std::move(elements));
    }
    Element* previousElement() const override { return ViewStackBase::previousElement(); }
    int previousIndex() const override { return ViewStackBase::previousIndex(); }

protected:
    Element* findSelectedElement() const override;
    void updateDisplayList(double width, double height) override;
};

} // namespace tivora::layouts
