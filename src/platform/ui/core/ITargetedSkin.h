#pragma once

namespace tivora::platform::ui {

class UIComponent;

// A skin made for one control and drawn from it: the focus skin around the focused
// control, the error skin over an input. The framework gives it its control.
class ITargetedSkin
{
public:
    virtual ~ITargetedSkin() = default;

    virtual UIComponent* target() const = 0;
    virtual void setTarget(UIComponent* target) = 0;
};

} // namespace tivora::platform::ui
