#pragma once

#include <QString>
#include <any>

#include "components/IconButton.h"
#include "platform/ui/components/IRenderer.h"

namespace tivora::components {

// A toggle of an icon bar: the icon of style "icon" while up, of "selectedIcon" in
// every other state (pressed, selected, hovered, disabled), never dimmed. As an item
// renderer it only stores its data, index, caret and drag flags.
class IconBarButton : public IconButton, public platform::ui::IRenderer
{
    TIVORA_STYLE_TYPE(IconBarButton, IconButton)

public:
    IconBarButton() : IconButton(true) {}

    const std::any& data() const override { return data_; }
    void setData(const std::any& data) override { data_ = data; }
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }
    const QString& label() const override { return IconButton::label(); }
    void setLabel(const QString& label) override { IconButton::setLabel(label); }
    bool selected() const override { return IconButton::selected(); }
    void setSelected(bool selected) override { IconButton::setSelected(selected); }
    bool showsCaret() const override { return showsCaret_; }
    void setShowsCaret(bool showsCaret) override { showsCaret_ = showsCaret; }
    bool dragging() const override { return dragging_; }
    void setDragging(bool dragging) override { dragging_ = dragging; }

protected:
    void updateIcon() override { showIcon(getStyle(currentCSSState() == "up" ? "icon" : "selectedIcon")); }

private:
    std::any data_;
    int itemIndex_ = 0;
    bool showsCaret_ = false;
    bool dragging_ = false;
};

} // namespace tivora::components
