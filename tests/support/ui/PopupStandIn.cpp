#include "support/ui/PopupStandIn.h"

#include <algorithm>
#include <cmath>

#include "model/constants/LayoutTypes.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/LightElement.h"
#include "platform/ui/styles/IStyleClient.h"

namespace tivora::testing::ui {

using platform::ui::DisplayObject;

int PopupStandIn::sideMargin(const platform::ui::Stage& stage)
{
    return stage.densityClass() == 320 ? 40 : stage.densityClass() == 240 ? 30 : 20;
}

void PopupStandIn::place(DisplayObject& content, const events::PopupEvent& request, platform::ui::Stage& stage)
{
    double width = content.width();
    double height = content.height();
    if (auto* element = dynamic_cast<platform::ui::LightElement*>(&content)) {
        if (auto* styled = dynamic_cast<platform::ui::IStyleClient*>(&content))
            styled->regenerateStyleCache(false);
        double room = stage.stageWidth() - 2 * sideMargin(stage);
        element->setLayoutBoundsSize(std::min(element->getPreferredBoundsWidth(), room),
                                     element->getPreferredBoundsHeight());
        width = element->getLayoutBoundsWidth();
        height = element->getLayoutBoundsHeight();
    }
    if (request.layoutType == model::LayoutTypes::CENTER)
        content.setPos((stage.stageWidth() - std::floor(width)) / 2 + request.horizontalCenter,
                       (stage.stageHeight() - std::floor(height)) / 2 + request.verticalCenter);
    else
        content.setPos(request.x, request.y);
}

PopupStandIn::PopupStandIn(platform::events::EventDispatcher& application, platform::ui::Stage& stage) : stage_(stage)
{
    opens_ = application.listen(events::PopupEvent::OPEN, [this](platform::events::Event& event) {
        open(platform::events::as<events::PopupEvent>(event));
    });
    closes_ = application.listen(events::PopupEvent::CLOSE, [this](platform::events::Event&) {
        ++closed;
        close();
    });
}

PopupStandIn::~PopupStandIn()
{
    close();
}

void PopupStandIn::open(const events::PopupEvent& request)
{
    opened.push_back(request);
    // What it showed goes with its showing.
    opened.back().content.reset();
    close();
    const auto* content = std::any_cast<std::shared_ptr<DisplayObject>>(&request.content);
    if (!content || !*content)
        return;
    shown_ = *content;
    place(*shown_, request, stage_);
    // Borrowed by the display list while shown: close() takes it off again.
    stage_.popups().addChild(std::unique_ptr<DisplayObject>(shown_.get()));
}

void PopupStandIn::close()
{
    if (!shown_)
        return;
    if (std::unique_ptr<DisplayObject> taken = stage_.popups().removeChild(shown_.get()))
        taken.release();
    shown_.reset();
}

} // namespace tivora::testing::ui
