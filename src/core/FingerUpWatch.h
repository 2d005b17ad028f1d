#pragma once

#include <functional>

#include "platform/events/EventDispatcher.h"

namespace tivora::platform::ui {
class MouseEvent;
class Stage;
} // namespace tivora::platform::ui

namespace tivora::core {

// Hears the finger going up anywhere while a press is under way: a "mouseUp" on any
// object of the stage, in its capture phase so that nobody below can keep it away; a
// "mouseUp" on the bare stage; and the stage's "releaseOutside". Each finger-up reaches
// the handler once; disarming, or destroying the watch, stops it.
class FingerUpWatch
{
public:
    using Handler = std::function<void(platform::ui::MouseEvent&)>;

    void arm(platform::ui::Stage& stage, Handler handler);
    void disarm();
    bool armed() const { return armed_; }

private:
    void heard(platform::events::Event& event);

    Handler handler_;
    platform::events::Subscription capture_;
    platform::events::Subscription bareStage_;
    platform::events::Subscription outside_;
    bool armed_ = false;
};

} // namespace tivora::core
