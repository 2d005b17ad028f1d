/*
 * Adds to a picker row a button that dispatches DRILL_DOWN with the row's index, item and the row
 * itself. Each layout shows the button just for an item with an id, gives the title the room that
 * is left, and then draws the separator line.
 */
#include "ui/renderers/DrillDownPickerRenderer.h"

#include <string>

#include "components/IconButton.h"
#include "components/events/ButtonEvent.h"
#include "platform/ui/Shape.h"
#include "ui/renderers/RendererEvent.h"

namespace tivora::ui::renderers {

DrillDownPickerRenderer::DrillDownPickerRenderer() = default;

DrillDownPickerRenderer::~DrillDownPickerRenderer() = default;

void DrillDownPickerRenderer::createChildren()
{
    PickerRenderer::createChildren();
    auto button = std::make_unique<components::IconButton>();
    button->setStyleName(getStyle("drillDownStyle").text().toStdString());
    button->addEventListener(components::ButtonEvent::RELEASE, [this](platform::events::Event&) { drillDown(); });
    button_ = addChild(std::move(button));
}

bool DrillDownPickerRenderer::hasId() const
{
    const std::any id = field("id");
    if (!id.has_value())
        return false;
    // A text id counts when it is not empty, in either string type; an id of another type counts
    // whatever its value, even a 0.
    if (const auto* text = std::any_cast<std::string>(&id))
        return !text->empty();
    if (const auto* text = std::any_cast<QString>(&id))
        return !text->isEmpty();
    return true;
}

void DrillDownPickerRenderer::updateDisplayList(double width, double height)
{
    // The title is fitted last, once the button has taken its share: with width 320, height 80,
    // room 300 and a side of 60, the button sits at (260, 10) and the title gets 240.
    double room = layoutPicker(width, height);
    if (button_) {
        if (hasId()) {
            const double side = button_->getPreferredBoundsWidth();
            button_->setLayoutBoundsSize(side, side);
            button_->setLayoutBoundsPosition(width - side, (height - side) / 2);
            button_->setVisible(true);
            room -= side;
        } else {
            button_->setVisible(false);
        }
    }
    fitTitle(width, room);
    const double separator = styleNumber("separatorSize");
    if (separator == 0)
        return;
    // Made once, beneath the other children, and redrawn at each layout; without the clear, lines
    // from earlier sizes would pile up.
    if (!separator_)
        separator_ = addChildAt(std::make_unique<platform::ui::Shape>(), 0);
    platform::ui::Graphics& line = separator_->graphics();
    line.clear();
    line.beginFill(0x000000, SEPARATOR_ALPHA);
    line.drawRect(0, height - 1, width, separator);
    line.endFill();
}

void DrillDownPickerRenderer::drillDown()
{
    RendererEvent event(RendererEvent::DRILL_DOWN);
    event.index = itemIndex();
    event.data = data();
    event.renderer = this;
    dispatchEvent(event);
}

} // namespace tivora::ui::renderers
