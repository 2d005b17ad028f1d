/*
 * Keeps a skinned control's elements in the skin's content group when there is one, and in
 * waiting_ until then. skinPartFound moves the waiting layout and elements into the group, and
 * skinPartLost takes the elements back before the group goes. Adding, counting and lookup use
 * whichever place is current.
 */
#include "platform/ui/components/SkinnableContainer.h"

namespace tivora::platform::ui {

SkinnableContainer::SkinnableContainer() = default;

SkinnableContainer::~SkinnableContainer() = default;

LightElement* SkinnableContainer::insertElement(std::unique_ptr<LightElement> element)
{
    if (!element)
        return nullptr;
    if (contentGroup_)
        return contentGroup_->addElement(std::move(element));
    waiting_.push_back(std::move(element));
    invalidateSize();
    // The pointer stays good when waiting_ grows, since only the owning pointers move, not the
    // elements.
    return waiting_.back().get();
}

int SkinnableContainer::numElements() const
{
    return contentGroup_ ? contentGroup_->numElements() : static_cast<int>(waiting_.size());
}

LightElement* SkinnableContainer::getElementAt(int index) const
{
    if (contentGroup_)
        return contentGroup_->getElementAt(index);
    if (index < 0 || index >= static_cast<int>(waiting_.size()))
        return nullptr;
    return waiting_[static_cast<std::size_t>(index)].get();
}

void SkinnableContainer::setLayout(std::unique_ptr<LayoutBase> layout)
{
    if (contentGroup_)
        contentGroup_->setLayout(std::move(layout));
    else
        layout_ = std::move(layout);
}

void SkinnableContainer::skinPartFound(const std::string& name, DisplayObject& part)
{
    SkinnableComponent::skinPartFound(name, part);
    if (name != "contentGroup")
        return;
    // A part of another type leaves the pointer null, and the elements go on waiting.
    contentGroup_ = dynamic_cast<LayoutGroup*>(&part);
    if (!contentGroup_)
        return;
    if (layout_)
        contentGroup_->setLayout(std::move(layout_));
    for (std::unique_ptr<LightElement>& element : waiting_)
        contentGroup_->addElement(std::move(element));
    waiting_.clear();
}

void SkinnableContainer::skinPartLost(const std::string& name, DisplayObject& part)
{
    if (name == "contentGroup" && &part == contentGroup_) {
        // Taking index 0 each time keeps the order: A, B, C in the group wait as A, B, C.
        while (contentGroup_->numElements() > 0)
            waiting_.push_back(contentGroup_->removeElementAt(0));
        contentGroup_ = nullptr;
    }
    SkinnableComponent::skinPartLost(name, part);
}

} // namespace tivora::platform::ui
