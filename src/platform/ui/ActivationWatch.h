#pragma once

#include <Qt>
#include <functional>

namespace tivora::platform::ui {

// Turns Qt's application state into the app's life: it went to the back, or came
// back to the front. The first activation is the start itself, not a return.
class ActivationWatch
{
public:
    ActivationWatch(std::function<void()> activated, std::function<void()> deactivated);

    void stateChanged(Qt::ApplicationState state);

private:
    std::function<void()> activated_;
    std::function<void()> deactivated_;
    bool active_ = false;
    bool started_ = false;
};

} // namespace tivora::platform::ui
