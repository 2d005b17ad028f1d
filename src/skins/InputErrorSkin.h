#pragma once

#include <QPointer>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/DisplayObject.h"
#include "platform/ui/core/ITargetedSkin.h"

namespace tivora::skins {

// The error marker of a text input, which the framework puts over an input that has
// an error skin once the input has a size: an error background over the whole input,
// an icon near its right end, and a tap area over the input's right 40 pixels. It
// asks for the error callout with bubbling events from inside the input: "showError"
// when the input's error text becomes non-empty and on every tap of the tap area,
// "hideError" when the error text is cleared.
//
// It is built once, when it gets its input and only if the input has a size then;
// it listens to the input for as long as it lives, which is as long as the input.
//
// Styles read (from the input): "backgroundErrorSkin" (a class; a picture is cut by
// "backgroundErrorSlices"), "iconErrorSkin" (a class).
class InputErrorSkin : public platform::ui::DisplayObject, public platform::ui::ITargetedSkin
{
public:
    static constexpr const char* SHOW_ERROR = "showError";
    static constexpr const char* HIDE_ERROR = "hideError";
    // The width of the tap area at the input's right end.
    static constexpr double TAP_WIDTH = 40;

    InputErrorSkin();
    ~InputErrorSkin() override;

    platform::ui::UIComponent* target() const override { return target_; }
    void setTarget(platform::ui::UIComponent* target) override;

    platform::ui::DisplayObject* background() const { return background_; }
    platform::ui::DisplayObject* icon() const { return icon_; }
    platform::ui::DisplayObject* transparentHitArea() const { return transparentHitArea_; }

protected:
    void layout();
    void createChildren();
    void updateDisplayList(double width, double height);

private:
    void errorStringChanged();
    void announce(const char* type);

    QPointer<platform::ui::UIComponent> target_;
    QPointer<platform::ui::DisplayObject> background_;
    QPointer<platform::ui::DisplayObject> icon_;
    QPointer<platform::ui::DisplayObject> transparentHitArea_;
    bool built_ = false;
    platform::events::Subscription errorChanges_;
    platform::events::Subscription taps_;
};

} // namespace tivora::skins
