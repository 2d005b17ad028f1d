#include "core/FingerUpWatch.h"

#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"

namespace tivora::core {

using platform::ui::MouseEvent;

void FingerUpWatch::arm(platform::ui::Stage& stage, Handler handler)
{
    disarm();
    handler_ = std::move(handler);
    armed_ = true;
    auto* stageDispatcher = static_cast<platform::events::EventDispatcher*>(&stage);
    capture_ = stage.listenCapture(MouseEvent::MOUSE_UP, [this](platform::events::Event& event) { heard(event); });
    // A capture listener never hears what is aimed at the stage itself.
    bareStage_ = stage.listen(MouseEvent::MOUSE_UP, [this, stageDispatcher](platform::events::Event& event) {
        if (event.target == stageDispatcher)
            heard(event);
    });
    outside_ = stage.listen(MouseEvent::RELEASE_OUTSIDE, [this](platform::events::Event& event) { heard(event); });
}

void FingerUpWatch::disarm()
{
    armed_ = false;
    capture_.reset();
    bareStage_.reset();
    outside_.reset();
}

void FingerUpWatch::heard(platform::events::Event& event)
{
    if (!armed_)
        return;
    // The handler may disarm the watch, and so destroy the listener that runs it.
    Handler handler = handler_;
    handler(platform::events::as<MouseEvent>(event));
}

} // namespace tivora::core
