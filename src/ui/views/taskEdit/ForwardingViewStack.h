#pragma once

#include <memory>
#include <vector>

#include "layouts/ViewStack.h"
#include "model/interfaces/ILateInjection.h"

namespace tivora::ui::views {

// A view stack of the task editor that passes its first showing on: when its own
// `injected` is set, its shown child, if it waits for its data, is announced
// "lateInjection". The stack leaves the child's flag alone, so the child is announced
// once more after the stack's own first slide back to it. Later children are announced
// by the stack's slide layout.
class ForwardingViewStack : public layouts::ViewStack, public model::ILateInjection
{
public:
    using Views = std::vector<std::unique_ptr<platform::ui::LightElement>>;

    bool injected() const override { return injected_; }
    void setInjected(bool injected) override;

protected:
    // Named `name`, with `layout` and `views` in stack order; the first is shown first.
    ForwardingViewStack(const char* name, std::unique_ptr<layouts::ISimpleLayout> layout, Views views);

private:
    bool injected_ = false;
};

} // namespace tivora::ui::views
