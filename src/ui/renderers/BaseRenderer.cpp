/*
 * Keeps a row's item and label and shows them through setValues once the row's children exist.
 * Subclasses read the item's fields through the data group above the row.
 */
#include "ui/renderers/BaseRenderer.h"

#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/ItemList.h"

namespace tivora::ui::renderers {

BaseRenderer::BaseRenderer() = default;

BaseRenderer::~BaseRenderer() = default;

void BaseRenderer::setData(const std::any& data)
{
    data_ = data;
    if (creationComplete())
        setValues();
}

void BaseRenderer::setLabel(const QString& label)
{
    if (label == this->label())
        return;
    // Stored before setValues and the event, as both may read the label back.
    StoredRendererProperties::setLabel(label);
    if (creationComplete())
        setValues();
    platform::events::Event changed(LABEL_CHANGED);
    dispatchEvent(changed);
}

std::any BaseRenderer::field(std::string_view name) const
{
    if (!data_.has_value())
        return {};
    // The nearest DataGroup ends the climb even when it has no provider; a row outside any group
    // gets an empty value.
    for (platform::ui::DisplayObject* above = displayParent(); above; above = above->displayParent())
        if (auto* group = dynamic_cast<platform::ui::DataGroup*>(above))
            return group->dataProvider() ? group->dataProvider()->field(data_, name) : std::any();
    return {};
}

} // namespace tivora::ui::renderers
