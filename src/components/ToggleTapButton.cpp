/*
 * Adds a long tap to a toggle by running a one-shot timer for as long as the base's press handlers
 * are in place. Removing the handlers stops the timer; if it expires first, timerHandler sends the
 * event with the button's data.
 */
#include "components/ToggleTapButton.h"

#include "components/events/GestureEvent.h"
#include "platform/ui/Stage.h"

namespace tivora::components {

ToggleTapButton::ToggleTapButton() = default;

ToggleTapButton::~ToggleTapButton() = default;

void ToggleTapButton::addSystemMouseHandlers()
{
    ToggleButton::addSystemMouseHandlers();
    if (!timer_) {
        platform::ui::Stage* stage = topLevelApplication();
        // The timer needs the stage's loop; without a stage the press goes on with no long tap.
        if (!stage)
            return;
        timer_ = std::make_unique<platform::loop::Timer>(stage->loop(), LONG_TAP_MS, 1);
        timer_->addEventListener(platform::loop::Timer::TIMER, [this](platform::events::Event&) { timerHandler(); });
    }
    timer_->stop();
    timer_->reset();
    timer_->start();
}

void ToggleTapButton::removeSystemMouseHandlers()
{
    ToggleButton::removeSystemMouseHandlers();
    if (timer_)
        timer_->stop();
}

void ToggleTapButton::timerHandler()
{
    timer_->stop();
    GestureEvent longTap(GestureEvent::LONG_TAP, true);
    longTap.item = data();
    dispatchEvent(longTap);
}

} // namespace tivora::components
