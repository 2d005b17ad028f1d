#pragma once

#include <QString>

#include "platform/ui/components/IRenderer.h"

namespace tivora::ui::renderers {

// What a list gives a row besides its item, for rows that draw only their item: the
// position, text, selection, caret and drag marks are kept and read back, nothing more.
class StoredRendererProperties : public platform::ui::IRenderer
{
public:
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }
    const QString& label() const override { return label_; }
    void setLabel(const QString& label) override { label_ = label; }
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override { selected_ = selected; }
    bool showsCaret() const override { return showsCaret_; }
    void setShowsCaret(bool showsCaret) override { showsCaret_ = showsCaret; }
    bool dragging() const override { return dragging_; }
    void setDragging(bool dragging) override { dragging_ = dragging; }

private:
    int itemIndex_ = -1;
    QString label_;
    bool selected_ = false;
    bool showsCaret_ = false;
    bool dragging_ = false;
};

} // namespace tivora::ui::renderers
