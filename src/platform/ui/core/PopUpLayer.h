#pragma once

#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/DisplayObject.h"

namespace tivora::platform::ui {

class Stage;

// The framework's own popups (callouts), on the stage's framework popup layer, above
// the app's popup layer: any number at a time, none modal, each in the window's
// coordinates. The layer holds a popup from addPopUp until removePopUp gives it back.
//
// While a popup is on the layer, a press or a wheel turn on anything outside it (the
// app below included) is announced on the popup, not bubbling, as a MouseEvent at the
// stage point: "mouseDownOutside" and "mouseWheelOutside". The notice comes before
// the press reaches its target.
class PopUpLayer
{
public:
    static constexpr const char* MOUSE_DOWN_OUTSIDE = "mouseDownOutside";
    static constexpr const char* MOUSE_WHEEL_OUTSIDE = "mouseWheelOutside";

    explicit PopUpLayer(Stage& stage);
    ~PopUpLayer();
    PopUpLayer(const PopUpLayer&) = delete;
    PopUpLayer& operator=(const PopUpLayer&) = delete;

    // Puts the popup on top of the layer's others.
    DisplayObject* addPopUp(std::unique_ptr<DisplayObject> popup);
    void bringToFront(DisplayObject& popup);
    // None when the popup is not on the layer.
    std::unique_ptr<DisplayObject> removePopUp(DisplayObject& popup);
    bool holds(const DisplayObject& popup) const;

private:
    void pointerDown(events::Event& event, const char* notice);

    Stage& stage_;
    std::vector<events::Subscription> listeners_;
};

} // namespace tivora::platform::ui
