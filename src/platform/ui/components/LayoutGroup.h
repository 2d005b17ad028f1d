#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/ui/components/IViewport.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/layouts/LayoutBase.h"

namespace tivora::platform::ui {

// A group of elements sized and placed by a pluggable layout (a basic layout, by
// constraints, unless another is set). Its elements are its children that are light
// elements, in display order; other children (a drawing) are not laid out. It is a
// viewport: the layout sets its content size, and with clipping on it shows the
// part at its scroll positions.
class LayoutGroup : public UIComponent, public IViewport
{
    TIVORA_STYLE_TYPE(LayoutGroup, UIComponent)

public:
    LayoutGroup();
    ~LayoutGroup() override;

    LayoutBase& layout() const { return *layout_; }
    void setLayout(std::unique_ptr<LayoutBase> layout);

    int numElements() const;
    LightElement* getElementAt(int index) const;
    // -1 when it is no element of this group.
    int getElementIndex(const LightElement* element) const;
    template <typename T> T* addElement(std::unique_ptr<T> element)
    {
        static_assert(std::is_base_of_v<LightElement, T>);
        return static_cast<T*>(insertElement(std::move(element), numElements()));
    }
    template <typename T> T* addElementAt(std::unique_ptr<T> element, int index)
    {
        static_assert(std::is_base_of_v<LightElement, T>);
        return static_cast<T*>(insertElement(std::move(element), index));
    }
    // Hands the element back; none when it is not one of this group's.
    std::unique_ptr<LightElement> removeElement(LightElement* element);
    std::unique_ptr<LightElement> removeElementAt(int index);

    // The viewport.
    double contentWidth() const override { return contentWidth_; }
    double contentHeight() const override { return contentHeight_; }
    double viewportWidth() const override { return width(); }
    double viewportHeight() const override { return height(); }
    double horizontalScrollPosition() const override { return horizontalScrollPosition_; }
    void setHorizontalScrollPosition(double position) override;
    double verticalScrollPosition() const override { return verticalScrollPosition_; }
    void setVerticalScrollPosition(double position) override;
    double horizontalStep(ScrollUnit unit) const override;
    double verticalStep(ScrollUnit unit) const override;
    bool clipsContent() const override { return clip_; }
    void setClipsContent(bool clip) override;
    // Set by the layout.
    void setContentSize(double width, double height);

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
    // Where an element is put among the children: after the element before it.
    virtual LightElement* insertElement(std::unique_ptr<LightElement> element, int index);
    void childRemoved(DisplayObject& child) override;

private:
    void updateScrollRect();
    void announce(const char* property, double oldValue, double newValue);

    std::unique_ptr<LayoutBase> layout_;
    std::vector<LightElement*> elements_;
    double contentWidth_ = 0;
    double contentHeight_ = 0;
    double horizontalScrollPosition_ = 0;
    double verticalScrollPosition_ = 0;
    bool clip_ = false;
};

} // namespace tivora::platform::ui
