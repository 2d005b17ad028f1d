/*
 * Sets a button's icon styles from its data item and lets a tap on the selected button clear the
 * selection unless one is required. The setters only mark the icons as changed and invalidate the
 * properties; commitProperties then has the renderers refilled, and fillRenderer sets the style
 * name and the icons before the plain bar fills in the rest. Clicks on the data group pass two
 * listeners, one noting the selection before the bar acts and one comparing afterwards.
 */
#include "components/IconButtonBar.h"

#include "components/IconButton.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/components/SelectionChangeEvent.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/IStyleClient.h"

namespace tivora::components {

using platform::ui::DisplayObject;
using platform::ui::IRenderer;
using platform::ui::StyleValue;

namespace {

// The style value an item's field holds: a style value as it stands, a picture
// class as a class reference; empty when the field holds neither.
std::optional<StyleValue> styleValueOf(const std::any& field)
{
    if (const auto* value = std::any_cast<StyleValue>(&field))
        return *value;
    if (const auto* picture = std::any_cast<platform::ui::ClassReference>(&field))
        return StyleValue(*picture);
    return std::nullopt;
}

bool isSet(const std::optional<StyleValue>& value)
{
    return value && !value->isMissing();
}

} // namespace

IconButtonBar::IconButtonBar()
{
    // The skin's renderer factory makes the buttons, not the plain bar's.
    setItemRenderer(nullptr);
}

IconButtonBar::~IconButtonBar() = default;

void IconButtonBar::setIconField(std::string field)
{
    iconField_ = std::move(field);
    iconsChanged_ = true;
    invalidateProperties();
}

void IconButtonBar::setIconSelectedField(std::string field)
{
    if (field == iconSelectedField_)
        return;
    iconSelectedField_ = std::move(field);
    iconsChanged_ = true;
    invalidateProperties();
}

void IconButtonBar::setIconFunction(IconFunction function)
{
    iconFunction_ = std::move(function);
    iconsChanged_ = true;
    invalidateProperties();
}

void IconButtonBar::commitProperties()
{
    ButtonBar::commitProperties();
    // The flag is cleared before the refill, so several changes since the last commit cost one
    // refill, and a change made during it stays marked for the next.
    if (std::exchange(iconsChanged_, false))
        refillRenderers();
}

void IconButtonBar::fillRenderer(IRenderer& renderer, int itemIndex, const std::any& data)
{
    StyleValue buttonStyle = getStyle("buttonStyle");
    if (auto* client = dynamic_cast<platform::ui::IStyleClient*>(&renderer);
        client && buttonStyle.kind() == StyleValue::Kind::Text)
        client->setStyleName(buttonStyle.text().toStdString());
    // The style name goes first because fillIcons ends by validating an IconButton, which then
    // chooses its look with that name in place.
    fillIcons(renderer, data);
    ButtonBar::fillRenderer(renderer, itemIndex, data);
}

void IconButtonBar::fillIcons(IRenderer& renderer, const std::any& data) const
{
    auto* client = dynamic_cast<platform::ui::IStyleClient*>(&renderer);
    if (!client)
        return;
    if (iconFunction_) {
        client->setStyle("icon", iconFunction_(data));
    } else {
        std::optional<StyleValue> icon;
        std::optional<StyleValue> selectedIcon;
        if (dataProvider() && !iconField_.empty()) {
            icon = styleValueOf(dataProvider()->field(data, iconField_));
            selectedIcon = styleValueOf(dataProvider()->field(data, iconSelectedField_));
        }
        // Both styles are cleared so that a renderer filled before does not keep the icons of its
        // former item.
        if (!icon && !selectedIcon) {
            // No icon can be read from an item that is no object.
            client->setStyle("icon", StyleValue::null());
            client->setStyle("selectedIcon", StyleValue::null());
        } else {
            if (isSet(icon))
                client->setStyle("icon", *icon);
            if (isSet(selectedIcon))
                client->setStyle("selectedIcon", *selectedIcon);
        }
    }
    if (auto* button = dynamic_cast<IconButton*>(&renderer))
        button->validateNow();
}

void IconButtonBar::skinPartFound(const std::string& name, DisplayObject& part)
{
    ButtonBar::skinPartFound(name, part);
    if (name != "dataGroup" || !dataGroup())
        return;
    // Around the plain bar's own click handling, which selects a clicked item that
    // is not selected yet.
    beforeClicks_ = dataGroup()->listen(
        platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) { selectedBeforeClick_ = selectedIndex(); },
        1);
    afterClicks_ = dataGroup()->listen(
        platform::ui::MouseEvent::CLICK, [this](platform::events::Event& event) { clicked(event); }, -1);
}

void IconButtonBar::skinPartLost(const std::string& name, DisplayObject& part)
{
    if (name == "dataGroup") {
        beforeClicks_.reset();
        afterClicks_.reset();
    }
    ButtonBar::skinPartLost(name, part);
}

// With item 1 selected, a click on item 2 notes 1, the bar selects 2, and comparing 2 with 1 ends
// the handling. A second click on item 2 notes 2, matches and goes on. Without the noted index the
// first click would already look like a second one.
void IconButtonBar::clicked(platform::events::Event& event)
{
    platform::ui::DataGroup* group = dataGroup();
    if (!group || !enabled())
        return;
    auto* object = dynamic_cast<DisplayObject*>(event.target);
    // The target may be a piece deep inside a button, so this climbs to the direct child of the
    // group; a target outside the group ends as null and is ignored.
    while (object && object->displayParent() != group)
        object = object->displayParent();
    auto* renderer = dynamic_cast<IRenderer*>(object);
    if (!renderer || renderer->itemIndex() != selectedBeforeClick_ || selectedBeforeClick_ == NO_SELECTION)
        return;
    // The selected button was tapped again: it has let go of its own selection.
    if (requireSelection()) {
        renderer->setSelected(true);
        return;
    }
    // The index is cleared before the event goes out, so a listener that reads it finds nothing
    // selected, while the event still carries the old index.
    setSelectedIndex(NO_SELECTION);
    platform::ui::SelectionChangeEvent changed(selectedBeforeClick_, NO_SELECTION);
    dispatchEvent(changed);
}

} // namespace tivora::components
