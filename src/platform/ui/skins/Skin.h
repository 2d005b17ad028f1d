#pragma once

#include <QPointer>
#include <map>
#include <string>
#include <string_view>

#include "platform/ui/components/LayoutGroup.h"

namespace tivora::platform::ui {

class SkinnableComponent;

// The look of a skinnable control: a group with view states (the control sets the
// current one; stateChanged is the hook), named parts the control finds, and the
// hooks a focus highlight calls around its capture of the control's picture.
class Skin : public LayoutGroup
{
    TIVORA_STYLE_TYPE(Skin, LayoutGroup)

public:
    SkinnableComponent* hostComponent() const;
    void setHostComponent(SkinnableComponent* host);

    // None when the skin has no such part (now).
    DisplayObject* part(std::string_view name) const;

    // Around the highlight's picture of the control: the skin may draw what the
    // highlight should follow, then take it away again.
    virtual void beginCapture() {}
    virtual void endCapture() {}

protected:
    // Names a part; none takes it away. A control already attached hears of it.
    void setPart(const std::string& name, DisplayObject* part);

private:
    QPointer<SkinnableComponent> host_;
    std::map<std::string, QPointer<DisplayObject>, std::less<>> parts_;
};

} // namespace tivora::platform::ui
