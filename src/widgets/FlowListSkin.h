#pragma once

#include <QPointer>

#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::widgets {

// The flow list's look: a scroller around the group of its toggles, nothing drawn of
// its own. Its states "normal" and "disabled" change nothing.
class FlowListSkin : public platform::ui::Skin
{
    TIVORA_STYLE_TYPE(FlowListSkin, platform::ui::Skin)

public:
    FlowListSkin();

    platform::ui::Scroller* scroller() const { return scroller_; }
    platform::ui::DataGroup* dataGroup() const { return dataGroup_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    QPointer<platform::ui::Scroller> scroller_;
    QPointer<platform::ui::DataGroup> dataGroup_;
};

} // namespace tivora::widgets
