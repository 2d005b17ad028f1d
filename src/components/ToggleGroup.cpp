/*
 * Keeps a chosen child and its index in step. A choice made in code runs from setSelectedIndex
 * through setSelection to setSelectedChild and stays silent; a child's own change event runs
 * through childChanged, which updates the same two fields and then announces the change. An index
 * set before there are children is kept and applied in createChildren.
 */
#include "components/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/components/IRenderer.h"

namespace tivora::components {

using platform::ui::IRenderer;
using platform::ui::LightElement;

namespace {

// Null is allowed: dynamic_cast turns it into null, so the previous choice can be passed even when
// there was none.
void setSelectedOf(LightElement* element, bool selected)
{
    if (auto* renderer = dynamic_cast<IRenderer*>(element))
        renderer->setSelected(selected);
}

bool isChosen(LightElement& element)
{
    auto* renderer = dynamic_cast<IRenderer*>(&element);
    return renderer && renderer->selected();
}

} // namespace

ToggleGroup::ToggleGroup() = default;

ToggleGroup::~ToggleGroup() = default;

void ToggleGroup::setSelectedIndex(int index)
{
    selectedIndex_ = index;
    setSelection();
}

void ToggleGroup::setSelection()
{
    std::vector<LightElement*> children = elements();
    if (children.empty())
        return;
    // The sign is checked before the cast, because -1 as a size_t would become a huge index.
    if (selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(children.size())) {
        setSelectedChild(children[static_cast<std::size_t>(selectedIndex_)]);
        return;
    }
    setSelectedOf(selectedChild_, false);
    selectedChild_ = nullptr;
}

void ToggleGroup::setSelectedChild(LightElement* child)
{
    if (child == selectedChild_)
        return;
    setSelectedOf(selectedChild_, false);
    setSelectedOf(child, true);
    selectedChild_ = child;
    // The child's place among the elements: its item index once the children are
    // numbered, and already before, when a choice is made ahead of them.
    std::vector<LightElement*> children = elements();
    auto found = std::find(children.begin(), children.end(), child);
    selectedIndex_ = found == children.end() ? NONE_SELECTED : static_cast<int>(found - children.begin());
}

void ToggleGroup::addElement(std::unique_ptr<LightElement> element, int index)
{
    // The reference is taken before the move, which leaves `element` empty.
    LightElement& child = *element;
    if (auto* renderer = dynamic_cast<IRenderer*>(&child))
        renderer->setItemIndex(index);
    Group::addElement(std::move(element), index);
    childChanges_.push_back(child.listen(CHANGE, [this, &child](platform::events::Event& event) {
        // A change event bubbling up from something inside the child has another target and is
        // ignored.
        if (event.target == &child)
            childChanged(child);
    }));
}

void ToggleGroup::createChildren()
{
    Group::createChildren();
    if (selectedIndex_ != NONE_SELECTED)
        setSelection();
}

void ToggleGroup::childChanged(LightElement& child)
{
    // The child's own selected state decides. With child 0 chosen, a tap that selects child 2
    // switches child 0 off and makes the index 2; a tap that deselects child 2 makes it -1.
    if (isChosen(child)) {
        setSelectedChild(&child);
    } else {
        selectedChild_ = nullptr;
        selectedIndex_ = NONE_SELECTED;
    }
    platform::events::Event changed(CHANGE);
    dispatchEvent(changed);
}

} // namespace tivora::components
