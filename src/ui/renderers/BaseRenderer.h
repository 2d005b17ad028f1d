#pragma once

#include <QString>
#include <any>
#include <string_view>

#include "core/StyleClient.h"
#include "platform/ui/components/IRenderer.h"

namespace tivora::ui::renderers {

// The base of the pick lists' rows: a light, sheet-styled row that a list fills with
// its item, the item's position and text, and its selection mark. Until the row's
// children exist `data` and `label` are only stored; then every new item or text is
// shown at once (setValues).
//
// Events: "labelChanged" for a different label.
class BaseRenderer : public core::StyleClient, public platform::ui::IRenderer
{
    TIVORA_STYLE_TYPE(BaseRenderer, core::StyleClient)

public:
    static constexpr const char* LABEL_CHANGED = "labelChanged";

    BaseRenderer();
    ~BaseRenderer() override;

    const std::any& data() const override { return data_; }
    // Every item written counts as new: items of any kind cannot be compared.
    void setData(const std::any& data) override;
    int itemIndex() const override { return itemIndex_; }
    void setItemIndex(int index) override { itemIndex_ = index; }
    const QString& label() const override { return label_; }
    void setLabel(const QString& label) override;
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override { selected_ = selected; }
    bool showsCaret() const override { return showsCaret_; }
    void setShowsCaret(bool showsCaret) override { showsCaret_ = showsCaret; }
    bool dragging() const override { return dragging_; }
    void setDragging(bool dragging) override { dragging_ = dragging; }

protected:
    // Shows the row's values; each row kind fills it in.
    virtual void setValues() {}
    // A field of the row's item, read through the list of the data group that holds
    // the row; empty without one.
    std::any field(std::string_view name) const;

private:
    std::any data_;
    int itemIndex_ = -1;
    QString label_;
    bool selected_ = false;
    bool showsCaret_ = false;
    bool dragging_ = false;
};

} // namespace tivora::ui::renderers
