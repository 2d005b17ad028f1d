#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "core/BaseComponent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/core/LightElement.h"

namespace tivora::platform::ui {
class LightElement;
class Stage;
} // namespace tivora::platform::ui

namespace tivora::widgets {

// A small framed panel shown above a control, with a pointer under it that points at
// the control's centre. It never puts itself on the screen: it asks the app's popup
// layer with "PopupEvent.OPEN" (itself as the content) and "PopupEvent.CLOSE" (itself
// as the content, so that the layer closes nothing else), and lays out its frame,
// content and pointer in the application's coordinates when the layer sizes it. While
// open, a press anywhere but on the panel or the control, or outside the application,
// closes it.
//
// Placed above the control when the frame fits there, clamped to the margins; without
// the room, the pointer style or for another position, the frame keeps the centred x
// and goes to y = "marginTop", without a pointer, so it always shows.
//
// Styles besides BaseComponent's: "marginTop", "marginLeft", "marginRight",
// "marginBottom", "xTipAdjustment", "yTipAdjustment", "pointerTop" (the pointer).
// Owned by a shared pointer, which the popup layer shares while it shows the panel.
class PopupContainer : public core::BaseComponent, public std::enable_shared_from_this<PopupContainer>
{
    TIVORA_STYLE_TYPE(PopupContainer, core::BaseComponent)

public:
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";

    // `target` may be none; it must outlive the panel or leave the display first.
    PopupContainer(platform::ui::Stage& application, std::unique_ptr<platform::ui::LightElement> content,
                   platform::ui::DisplayObject* target, std::string position = TOP);
    ~PopupContainer() override;

    void open();
    // Also when closed: the request goes out all the same.
    void close(bool animated = true);
    bool isOpen() const { return open_; }

    // What the panel frames, before and after it is added.
    platform::ui::LightElement* content() const;
    platform::ui::DisplayObject* target() const { return target_; }
    // The pointer of the last layout; none when it has none.
    platform::ui::DisplayObject* pointer() const;
    // Where the frame's corner went at the last layout, in the application's space.
    QPointF framePosition() const { return frame_; }
    const std::string& overridedPosition() const { return overridedPosition_; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

    int marginTop = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int xTipAdjustment = 0;
    int yTipAdjustment = 0;

protected:
    void readStyles() override;
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    // The frame above the target; false when it does not fit or has no pointer.
    bool placeOnTop(QRectF target, double preferredWidth, double preferredHeight);
    double centredX(QRectF target, double preferredWidth) const;
    void pressed(platform::events::Event& event);

    platform::ui::Stage& application_;
    std::unique_ptr<platform::ui::LightElement> pendingContent_;
    QPointer<platform::ui::LightElement> content_;
    QPointer<platform::ui::DisplayObject> target_;
    std::string position_;
    std::string overridedPosition_;
    std::unique_ptr<platform::ui::DisplayObject> pointerOff_;
    QPointer<platform::ui::DisplayObject> pointerOn_;
    QPointF frame_;
    bool open_ = false;
    platform::events::Subscription presses_;
    platform::events::Subscription bareStagePresses_;
    platform::events::Subscription outside_;
};

} // namespace tivora::widgets
