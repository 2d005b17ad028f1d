#pragma once

#include <QPointer>

#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::skins {

// The app's look of the framework's lists in pickers: a background stretched (scaled,
// not cut) over the whole list behind a scroller of plain label rows, one under the
// other as wide as the list.
//
// Styles read (from the list): "background" (a class), "scrollerPaddingTop" and
// "scrollerPaddingBottom" (0 when unset): the room above and below the scroller.
class PickerListSkin : public platform::ui::Skin
{
    TIVORA_STYLE_TYPE(PickerListSkin, Skin)

public:
    platform::ui::Scroller* scroller() const { return scroller_; }
    platform::ui::DataGroup* dataGroup() const { return dataGroup_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<platform::ui::DisplayObject> bitmap_;
    QPointer<platform::ui::Scroller> scroller_;
    QPointer<platform::ui::DataGroup> dataGroup_;
};

} // namespace tivora::skins
