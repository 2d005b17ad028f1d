#pragma once

#include <QPointer>

#include "platform/ui/components/DataGroup.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

// The framework's own look of a button bar: a rounded box of the bar's "barColor"
// with a line of "borderColor" ("cornerRadius"), holding the buttons side by side,
// equally wide, "gap" apart (0).
class ButtonBarDefaultSkin : public Skin
{
    TIVORA_STYLE_TYPE(ButtonBarDefaultSkin, Skin)

public:
    ButtonBarDefaultSkin();

    DataGroup* dataGroup() const { return dataGroup_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<DataGroup> dataGroup_;
};

} // namespace tivora::platform::ui
