#pragma once

#include <QPointer>

#include "components/IconButton.h"
#include "ui/renderers/PickerRenderer.h"

namespace tivora::components {
class IconButton;
} // namespace tivora::components

namespace tivora::ui::renderers {

// A picker row with an arrow button at its right end that opens the item's own editor:
// a tap on the button sends "drillDown.RendererEvent" (bubbling) with the row's
// position and item. Only an item with an `id` (a stored project or context) shows the
// button. With "separatorSize" the row draws a line of 10 % black that thick along its
// bottom.
//
// Styles besides the picker row's: "drillDownStyle" (the button's style name),
// "separatorSize".
class DrillDownPickerRenderer : public PickerRenderer
{
    TIVORA_STYLE_TYPE(DrillDownPickerRenderer, PickerRenderer)

public:
    static constexpr double SEPARATOR_ALPHA = 0.1;

    DrillDownPickerRenderer();
    ~DrillDownPickerRenderer() override;

    components::IconButton* drillDownButton() const { return button_; }
    platform::ui::Shape* separator() const { return separator_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void drillDown();
    bool hasId() const;

    QPointer<components::IconButton> button_;
    // The line along the bottom, under everything else.
    QPointer<platform::ui::Shape> separator_;
};

} // namespace tivora::ui::renderers
