#pragma once

#include <functional>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/ButtonBar.h"
#include "platform/ui/styles/StyleValue.h"

namespace tivora::components {

// A button bar of icon toggles (its skin makes an IconBarButton for each item): each
// button shows the icon of its item, read by the icon function when there is one,
// else from the item's fields `iconField` ("icon") and `iconSelectedField`
// ("iconSelected"), and its label from `labelField` ("label"). No selection is
// required: a click on a button selects its item, a click on the selected one leaves
// none selected, and each announces "change".
//
// Styles: "buttonStyle", the style name of every button.
class IconButtonBar : public platform::ui::ButtonBar
{
    TIVORA_STYLE_TYPE(IconButtonBar, ButtonBar)

public:
    // The picture class of an item's icon; undefined or null for none.
    using IconFunction = std::function<platform::ui::StyleValue(const std::any&)>;

    IconButtonBar();
    ~IconButtonBar() override;

    const std::string& iconField() const { return iconField_; }
    void setIconField(std::string field);
    const std::string& iconSelectedField() const { return iconSelectedField_; }
    // The buttons are filled again in the next property pass.
    void setIconSelectedField(std::string field);
    void setIconFunction(IconFunction function);

    void fillRenderer(platform::ui::IRenderer& renderer, int itemIndex, const std::any& data) override;

protected:
    void commitProperties() override;
    void skinPartFound(const std::string& name, platform::ui::DisplayObject& part) override;
    void skinPartLost(const std::string& name, platform::ui::DisplayObject& part) override;

private:
    void fillIcons(platform::ui::IRenderer& renderer, const std::any& data) const;
    void clicked(platform::events::Event& event);

    std::string iconField_ = "icon";
    std::string iconSelectedField_ = "iconSelected";
    IconFunction iconFunction_;
    bool iconsChanged_ = false;
    int selectedBeforeClick_ = NO_SELECTION;
    platform::events::Subscription beforeClicks_;
    platform::events::Subscription afterClicks_;
};

} // namespace tivora::components
