#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace tivora::platform::maps {

// The injector lists of the views: what a view is given when it is first shown. A view
// asks for its lists by dispatching the injection notice on itself; the registry hears
// it on everything below a watched tree, also though the notice does not bubble. A list
// names one view class and runs for a view of exactly that class, or, where it says so,
// for every view that is one; the lists of a view run in the order they were added.
//
// Until the injection settings name the notice, no view is injected.
class LateInjectionRegistry
{
public:
    // `application` is where the listeners of the injected objects are registered.
    explicit LateInjectionRegistry(events::EventDispatcher& application) : application_(application) {}
    LateInjectionRegistry(const LateInjectionRegistry&) = delete;
    LateInjectionRegistry& operator=(const LateInjectionRegistry&) = delete;

    const std::string& notice() const { return notice_; }
    void setNotice(std::string type) { notice_ = std::move(type); }

    // A list for views whose own class is `V`.
    template <typename V> void forView(std::function<void(V&)> list)
    {
        lists_.push_back({typeid(V), false, [list = std::move(list)](events::EventDispatcher& view) {
                              if (auto* typed = dynamic_cast<V*>(&view))
                                  list(*typed);
                          }});
    }
    // A list for every view that is a `V`, of whichever class.
    template <typename V> void forEveryView(std::function<void(V&)> list)
    {
        lists_.push_back({typeid(V), true, [list = std::move(list)](events::EventDispatcher& view) {
                              if (auto* typed = dynamic_cast<V*>(&view))
                                  list(*typed);
                          }});
    }

    // Runs the lists of `view`.
    void inject(events::EventDispatcher& view);
    // Hears the notice on its way down to every object below `tree` and injects that
    // object. Without a notice it hears nothing.
    events::Subscription watch(events::EventDispatcher& tree);

    // Registers `handler` on the application dispatcher for `type`, at priority 0, once
    // for each target and type; the registry keeps the registration, so the target must
    // live as long as the registry (the shared instances do).
    void listen(const void* target, const std::string& type, events::Listener handler);

private:
    struct List
    {
        std::type_index viewClass;
        bool everyView;
        std::function<void(events::EventDispatcher&)> run;
    };

    events::EventDispatcher& application_;
    std::string notice_;
    std::vector<List> lists_;
    std::map<std::pair<const void*, std::string>, events::Subscription> listeners_;
};

} // namespace tivora::platform::maps
