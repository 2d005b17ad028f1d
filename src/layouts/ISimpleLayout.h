#pragma once

namespace tivora::layouts {

class ITargetLayout;

// The layout object of a view stack: it sizes the shown view and slides a newly
// selected one in. The target is borrowed; the stack detaches it before it goes.
class ISimpleLayout
{
public:
    virtual ~ISimpleLayout() = default;

    virtual ITargetLayout* target() const = 0;
    virtual void setTarget(ITargetLayout* target) = 0;
    // The stack's size, after its selection or its size changed.
    virtual void updateDisplayList(double width, double height) = 0;
};

} // namespace tivora::layouts
