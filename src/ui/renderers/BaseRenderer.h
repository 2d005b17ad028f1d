#pragma once

#include <QString>
#include <any>
#include <string_view>

#include "core/StyleClient.h"
#include "ui/renderers/StoredRendererProperties.h"

namespace tivora::ui::renderers {

// The base of the pick lists' rows: a light, sheet-styled row that a list fills with
// its item, the item's position and text, and its selection mark. Until the row's
// children exist `data` and `label` are only stored; then every new item or text is
// shown at once (setValues).
//
// Events: "labelChanged" for a different label.
class BaseRenderer : public core::StyleClient, public StoredRendererProperties
{
    TIVORA_STYLE_TYPE(BaseRenderer, core::StyleClient)

public:
    static constexpr const char* LABEL_CHANGED = "labelChanged";

    BaseRenderer();
    ~BaseRenderer() override;

    const std::any& data() const override { return data_; }
    // Every item written counts as new: items of any kind cannot be compared.
    void setData(const std::any& data) override;
    void setLabel(const QString& label) override;
    // The list's selection, not the scene item's.
    using StoredRendererProperties::setSelected;

protected:
    // Shows the row's values; each row kind fills it in.
    virtual void setValues() {}
    // A field of the row's item, read through the list of the data group that holds
    // the row; empty without one.
    std::any field(std::string_view name) const;

private:
    std::any data_;
};

} // namespace tivora::ui::renderers
