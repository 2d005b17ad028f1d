#pragma once

#include <QPointer>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/components/SkinnableComponent.h"

namespace tivora::platform::ui {

// A skinned control that holds content: its elements and their layout go into the
// group its skin holds (the part "contentGroup"); given before the skin exists, they
// wait for it. A skin that goes hands the elements back, to wait for the next one.
class SkinnableContainer : public SkinnableComponent
{
    TIVORA_STYLE_TYPE(SkinnableContainer, SkinnableComponent)

public:
    SkinnableContainer();
    ~SkinnableContainer() override;

    template <typename T> T* addElement(std::unique_ptr<T> element)
    {
        static_assert(std::is_base_of_v<LightElement, T>);
        return static_cast<T*>(insertElement(std::move(element)));
    }
    int numElements() const;
    LightElement* getElementAt(int index) const;
    // Shown from the content group; none: its basic layout.
    void setLayout(std::unique_ptr<LayoutBase> layout);

    LayoutGroup* contentGroup() const { return contentGroup_; }

protected:
    void skinPartFound(const std::string& name, DisplayObject& part) override;
    void skinPartLost(const std::string& name, DisplayObject& part) override;

private:
    LightElement* insertElement(std::unique_ptr<LightElement> element);

    QPointer<LayoutGroup> contentGroup_;
    std::vector<std::unique_ptr<LightElement>> waiting_;
    std::unique_ptr<LayoutBase> layout_;
};

} // namespace tivora::platform::ui
