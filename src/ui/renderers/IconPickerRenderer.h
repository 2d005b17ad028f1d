#pragma once

#include <QPointer>
#include <optional>

#include "platform/ui/styles/ClassReference.h"
#include "ui/renderers/PickerRenderer.h"

namespace tivora::ui::renderers {

// A picker row with the item's icon between the check mark and the title. The item's
// `icon` is a picture class (a class reference, or an app picture by its asset name),
// or the name of a sheet style ("blueFlag") whose "icon" names the picture. An item
// without an `icon` leaves the row's picture as it was; one whose `icon` names no
// picture takes it off.
class IconPickerRenderer : public PickerRenderer
{
    TIVORA_STYLE_TYPE(IconPickerRenderer, PickerRenderer)

public:
    IconPickerRenderer();
    ~IconPickerRenderer() override;

    platform::ui::DisplayObject* iconDisplay() const { return icon_; }

protected:
    void setValues() override;
    void updateDisplayList(double width, double height) override;

private:
    void showIcon();

    QPointer<platform::ui::DisplayObject> icon_;
    std::optional<platform::ui::ClassReference> iconClass_;
};

// An icon row without a check mark: the move targets of the bulk edit bar.
class SimpleIconPickerRenderer : public IconPickerRenderer
{
    TIVORA_STYLE_TYPE(SimpleIconPickerRenderer, IconPickerRenderer)

protected:
    bool hasCheckMark() const override { return false; }
};

} // namespace tivora::ui::renderers
