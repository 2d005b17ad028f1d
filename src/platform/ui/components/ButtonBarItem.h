#pragma once

#include "platform/ui/components/LabelItemRenderer.h"

namespace tivora::platform::ui {

// One button of a button bar: its label in the middle, on a rounded patch of the
// selection colour while selected (the bar's own background shows otherwise).
//
// Styles: those of a label row, and "cornerRadius", "selectionInset" (2).
class ButtonBarItem : public LabelItemRenderer
{
    TIVORA_STYLE_TYPE(ButtonBarItem, LabelItemRenderer)

protected:
    void drawBackground(double width, double height) override;
    void layoutContents(double width, double height) override;
};

} // namespace tivora::platform::ui
