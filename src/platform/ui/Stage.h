#pragma once

#include <QColor>
#include <QPainter>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/DisplayObject.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/PointerInput.h"

class QGraphicsScene;

namespace tivora::platform::ui {

class ComponentSystem;
class StageScene;

// The root of the display list: the phone's screen, one scene unit a pixel. It holds
// four layers, bottom to top: the app's content, the popup layer, the framework's
// popups (callouts) and the splash. Its bubble parent is the application dispatcher,
// so view events that nobody stops reach the event maps.
//
// A frame steps the tweens, announces "enterFrame" on the stage, runs the layout
// validation and lets the host paint. Events on the stage: "enterFrame", "resize",
// "focusChange" (after the focus moved, whoever moved it), "mouseDownOutside" (sent by
// the host when its window loses the activation).
class Stage final : public DisplayObject
{
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* FOCUS_CHANGE = "focusChange";
    // The window lost the activation: a press landed outside the application.
    static constexpr const char* MOUSE_DOWN_OUTSIDE = "mouseDownOutside";

    // Low draws scaled pictures without smoothing.
    enum class Quality { Low, Medium, High, Best };

    Stage(loop::RunLoop& loop, events::EventDispatcher& application, QSize size, int dpi);
    ~Stage() override;

    loop::RunLoop& loop() { return loop_; }
    // The application dispatcher above the stage, where view requests go.
    events::EventDispatcher& application() const { return application_; }
    tween::Tweener& tweens() { return tweens_; }
    QGraphicsScene& scene();

    int stageWidth() const { return size_.width(); }
    int stageHeight() const { return size_.height(); }
    QSize size() const { return size_; }
    void setSize(QSize size);
    int dpi() const { return dpi_; }
    // 120, 160, 240, 320, 480 or 640.
    int densityClass() const { return densityClass_; }
    Quality quality() const { return quality_; }
    void setQuality(Quality quality);
    QPainter::RenderHints renderHints() const;
    QColor color() const { return color_; }
    void setColor(QColor color);

    DisplayObject& content() { return *content_; }
    DisplayObject& popups() { return *popups_; }
    DisplayObject& frameworkPopups() { return *frameworkPopups_; }
    DisplayObject& splash() { return *splash_; }

    // The object keys come from; none: the stage itself. Focusing an input gives its
    // text the keyboard.
    DisplayObject* focus() const { return focus_; }
    void setFocus(DisplayObject* object);

    void frame();
    // Runs `task` at the layout validation of the next frame; work it queues there
    // runs in the same validation.
    void validateAtFrame(std::function<void()> task);
    // Called by the host after each frame, to paint what changed.
    void setPaintHandler(std::function<void()> paint) { paint_ = std::move(paint); }
    // Lets the host paint what changed now rather than at the end of the next frame:
    // a drag step then follows the finger at once.
    void paintNow();

    // Input as the host reports it, in stage coordinates.
    DisplayObject* hitTest(QPointF point);
    PointerInput& pointer() { return pointer_; }
    KeyInput& keys() { return keys_; }
    // What closes the app when the back key is let go and nobody prevented it.
    void setExitHandler(std::function<void()> exit) { exit_ = std::move(exit); }
    void requestExit();

    // Told by an object as it leaves the stage.
    void objectLeft(DisplayObject& object);

    // The component framework that runs on this stage (styles, validation, focus);
    // none for a bare display list. The system outlives its registration.
    ComponentSystem* componentSystem() const { return components_; }
    void setComponentSystem(ComponentSystem* system) { components_ = system; }

protected:
    events::EventDispatcher* bubbleParent() const override { return &application_; }

private:
    DisplayObject* addLayer(const char* name);

    loop::RunLoop& loop_;
    events::EventDispatcher& application_;
    tween::Tweener tweens_;
    std::unique_ptr<StageScene> scene_;
    QSize size_;
    int dpi_;
    int densityClass_;
    Quality quality_ = Quality::High;
    QColor color_ = Qt::white;
    DisplayObject* content_ = nullptr;
    DisplayObject* popups_ = nullptr;
    DisplayObject* frameworkPopups_ = nullptr;
    DisplayObject* splash_ = nullptr;
    QPointer<DisplayObject> focus_;
    std::vector<std::function<void()>> validations_;
    std::function<void()> paint_;
    std::function<void()> exit_;
    PointerInput pointer_;
    KeyInput keys_;
    ComponentSystem* components_ = nullptr;
};

} // namespace tivora::platform::ui
