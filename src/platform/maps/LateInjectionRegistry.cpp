#include "platform/maps/LateInjectionRegistry.h"

namespace tivora::platform::maps {

void LateInjectionRegistry::inject(events::EventDispatcher& view)
{
    const std::type_index viewClass = typeid(view);
    // A list may add lists (a presenter built for the view announces its own); those
    // wait for the next view.
    const std::size_t count = lists_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (lists_[i].everyView || lists_[i].viewClass == viewClass) {
            auto run = lists_[i].run;
            run(view);
        }
    }
}

events::Subscription LateInjectionRegistry::watch(events::EventDispatcher& tree)
{
    if (notice_.empty())
        return {};
    return tree.listenCapture(notice_, [this](events::Event& event) {
        if (event.target)
            inject(*event.target);
    });
}

void LateInjectionRegistry::listen(const void* target, const std::string& type, events::Listener handler)
{
    auto key = std::make_pair(target, type);
    if (listeners_.contains(key))
        return;
    listeners_.emplace(std::move(key), application_.listen(type, std::move(handler), 0));
}

} // namespace tivora::platform::maps
