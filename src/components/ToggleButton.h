#pragma once

#include <QString>
#include <any>

#include "components/SimpleButton.h"
#include "platform/ui/components/IRenderer.h"

namespace tivora::components {

// A sheet-styled button always in toggle mode that a list built from data, or a toggle
// group, can hold as an item renderer: it only stores the renderer's data, index, caret
// and drag flags.
class ToggleButton : public SimpleButton, public platform::ui::IRenderer
{
    TIVORA_STYLE_TYPE(ToggleButton, SimpleButton)

public:
    ToggleButton() : SimpleButton(true) {}

    const std::any& data() const override { return data_; }
    void setData(const std::any& data) override { data_ = data; }
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }
    const QString& label() const override { return SimpleButton::label(); }
    void setLabel(const QString& label) override { SimpleButton::setLabel(label); }
    bool selected() const override { return SimpleButton::selected(); }
    void setSelected(bool selected) override { SimpleButton::setSelected(selected); }
    bool showsCaret() const override { return showsCaret_; }
    void setShowsCaret(bool showsCaret) override { showsCaret_ = showsCaret; }
    bool dragging() const override { return dragging_; }
    void setDragging(bool dragging) override { dragging_ = dragging; }

private:
    std::any data_;
    int itemIndex_ = 0;
    bool showsCaret_ = false;
    bool dragging_ = false;
};

} // namespace tivora::components
