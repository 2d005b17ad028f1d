/*
 * Builds a scroller around a data group, registers both as skin parts under the names the list
 * looks for, and stretches the scroller over the whole skin.
 */
#include "widgets/FlowListSkin.h"

#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/Scroller.h"

namespace tivora::widgets {

FlowListSkin::FlowListSkin()
{
    setStates({"normal", "disabled"});
}

void FlowListSkin::createChildren()
{
    Skin::createChildren();
    auto scroller = std::make_unique<platform::ui::Scroller>();
    scroller->setName("scroller");
    auto rows = std::make_unique<platform::ui::DataGroup>();
    rows->setName("dataGroup");
    // The pointer is taken before the move gives the group to the scroller.
    dataGroup_ = rows.get();
    scroller->setViewport(std::move(rows));
    scroller_ = addElement(std::move(scroller));
    // Parts are registered once the group sits in the scroller and the scroller in the skin.
    setPart("scroller", scroller_);
    setPart("dataGroup", dataGroup_);
}

void FlowListSkin::updateDisplayList(double width, double height)
{
    Skin::updateDisplayList(width, height);
    if (scroller_) {
        scroller_->setLayoutBoundsSize(width, height);
        scroller_->setLayoutBoundsPosition(0, 0);
    }
}

} // namespace tivora::widgets
