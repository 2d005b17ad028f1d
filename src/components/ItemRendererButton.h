#pragma once

#include <QString>
#include <any>

#include "platform/ui/components/IRenderer.h"

namespace tivora::components {

// A sheet-styled toggle that a list built from data, or a toggle group, can hold as an
// item renderer: its label and selection are the button's own, and it only stores the
// renderer's data, index, caret and drag flags.
template <typename Toggle> class ItemRendererButton : public Toggle, public platform::ui::IRenderer
{
public:
    using Toggle::Toggle;

    const std::any& data() const override { return data_; }
    void setData(const std::any& data) override { data_ = data; }
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }
    const QString& label() const override { return Toggle::label(); }
    void setLabel(const QString& label) override { Toggle::setLabel(label); }
    bool selected() const override { return Toggle::selected(); }
    void setSelected(bool selected) override { Toggle::setSelected(selected); }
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
