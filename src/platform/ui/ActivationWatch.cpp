/*
 * Reduces application states to active or not and calls back when that changes, except for the
 * first activation.
 */
#include "platform/ui/ActivationWatch.h"

namespace tivora::platform::ui {

ActivationWatch::ActivationWatch(std::function<void()> activated, std::function<void()> deactivated)
    : activated_(std::move(activated)), deactivated_(std::move(deactivated))
{}

void ActivationWatch::stateChanged(Qt::ApplicationState state)
{
    // Inactive, hidden and suspended count alike, so moving between them calls nothing.
    bool active = state == Qt::ApplicationActive;
    if (active == active_)
        return;
    active_ = active;
    if (!active)
        deactivated_();
    else if (started_)
        activated_();
    started_ = true;
}

} // namespace tivora::platform::ui
