/*
 * Gives an icon bar its look with a single data group that fills the skin, makes its buttons
 * through the renderer factory and lays them out in a row.
 */
#include "skins/IconButtonBarSkin.h"

#include "components/IconBarButton.h"
#include "platform/ui/layouts/ButtonBarLayout.h"

namespace tivora::skins {

using namespace platform::ui;

IconButtonBarSkin::IconButtonBarSkin() : renderer([] { return std::make_unique<components::IconBarButton>(); })
{
    setStates({"normal", "disabled"});
}

void IconButtonBarSkin::createChildren()
{
    auto buttons = std::make_unique<DataGroup>();
    buttons->setName("dataGroup");
    buttons->setPercentWidth(100);
    buttons->setPercentHeight(100);
    buttons->setItemRenderer(renderer);
    auto row = std::make_unique<ButtonBarLayout>();
    row->setGap(0);
    buttons->setLayout(std::move(row));
    // addElement takes over the group and hands back the pointer that is registered as the part
    // below.
    dataGroup_ = addElement(std::move(buttons));
    Skin::createChildren();
    setPart("dataGroup", dataGroup_);
}

} // namespace tivora::skins
