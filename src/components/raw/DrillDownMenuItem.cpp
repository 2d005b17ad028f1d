/*
 * Extends the edit row with a picture at its right end, adding it after the inherited fields are
 * made and placing it after the inherited layout.
 */
#include "components/raw/DrillDownMenuItem.h"

#include "core/StyledElements.h"

namespace tivora::components::raw {

DrillDownMenuItem::DrillDownMenuItem(std::optional<std::string> styleName)
    : EditMenuItem(std::move(styleName), Deferred{})
{
    init();
}

DrillDownMenuItem::~DrillDownMenuItem() = default;

void DrillDownMenuItem::createChildren()
{
    EditMenuItem::createChildren();
    if (const platform::ui::ClassReference* picture = getStyle("drillDown").classReference())
        if (std::unique_ptr<platform::ui::DisplayObject> made = picture->create())
            drillDown_ = addChild(std::move(made));
    measure();
}

void DrillDownMenuItem::updateDisplayList(double width, double height)
{
    EditMenuItem::updateDisplayList(width, height);
    // This must follow the inherited layout, which sets the name at the top padding. In a row 48
    // high, a name 18 high moves to 15.
    if (platform::ui::TextField* name = textField())
        name->setY((height - name->textHeight()) / 2);
    if (drillDown_)
        drillDown_->setPos(width - paddingRight - drillDown_->width(), (height - drillDown_->height()) / 2);
}

} // namespace tivora::components::raw
