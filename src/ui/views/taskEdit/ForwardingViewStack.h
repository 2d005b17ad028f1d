#pragma once

#include <memory>
#include <string>
#include <vector>

#include "layouts/IActiveView.h"
#include "layouts/ISimpleLayout.h"
#include "layouts/ViewStack.h"
#include "model/interfaces/ILateInjection.h"

namespace tivora::ui::views {

// A view stack inside another one that waits for its data like a screen: once marked
// injected it announces "lateInjection" on its shown child when that child still waits
// for its presenter. The stack leaves the child's flag alone, so the child is announced
// once more after the stack's own first slide back to it; later children are announced
// by the stack's slide layout. Made the shown view of its own stack, or hidden there, it
// tells its shown child the same. It starts at its first child.
class ForwardingViewStack : public layouts::ViewStack, public model::ILateInjection, public layouts::IActiveView
{
public:
    using Views = std::vector<std::unique_ptr<platform::ui::LightElement>>;

    // One new view of each class, in order.
    template <typename... V> static Views viewsOf()
    {
        Views views;
        (views.push_back(std::make_unique<V>()), ...);
        return views;
    }

    // Named `name`, with `layout` and `views` in stack order.
    ForwardingViewStack(std::string name, std::unique_ptr<layouts::ISimpleLayout> layout, Views views);
    ~ForwardingViewStack() override;

    bool injected() const override { return injected_; }
    void setInjected(bool injected) override;
    void setActive(bool active) override;

private:
    bool injected_ = false;
};

} // namespace tivora::ui::views
