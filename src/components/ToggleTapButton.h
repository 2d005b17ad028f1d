#pragma once

#include <memory>

#include "components/ToggleButton.h"
#include "platform/loop/Timer.h"

namespace tivora::components {

// A toggle that can be held: 700 ms after a press it takes, while the finger is still
// down, it sends one bubbling GestureEvent "longTap" carrying its data. The press goes
// on, so the later finger-up still flips it; a finger-up before then sends none.
class ToggleTapButton : public ToggleButton
{
    TIVORA_STYLE_TYPE(ToggleTapButton, ToggleButton)

public:
    static constexpr int LONG_TAP_MS = 700;

    ToggleTapButton();
    ~ToggleTapButton() override;

    // Made at the first press.
    platform::loop::Timer* timer() const { return timer_.get(); }

protected:
    // The base's, then a fresh 700 ms, on every press the button takes, enabled or not.
    void addSystemMouseHandlers() override;
    // The base's, then the timer stops.
    void removeSystemMouseHandlers() override;

private:
    void timerHandler();

    std::unique_ptr<platform::loop::Timer> timer_;
};

} // namespace tivora::components
