#pragma once

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <memory>
#include <optional>

#include "events/PopupEvent.h"
#include "platform/loop/Timer.h"
#include "platform/ui/DisplayObject.h"

namespace tivora::platform::ui {
class Stage;
} // namespace tivora::platform::ui

namespace tivora::shell::ui {

// The popup layer of the app: at most one popup at a time, above the whole app, sized
// to the room it has, placed, faded in and out over 1.4 s and closed after a delay when
// asked. A popup counts as open from the moment it is added until it is taken off,
// also while it fades out; opening another one takes it off at once.
//
// The content of a request is shared with its sender; the layer borrows it while it is
// shown and gives it back when it takes it off. Destroy the manager before the stage.
class PopupManager
{
public:
    using DisplayObject = platform::ui::DisplayObject;
    using Content = std::shared_ptr<DisplayObject>;

    static constexpr double FADE_SECONDS = 1.4;

    // `parent` is where a request without a parent is placed (none: the popup layer
    // itself); with `cacheParent` its place and size are taken once, now.
    explicit PopupManager(platform::ui::Stage& stage, DisplayObject* parent = nullptr, bool cacheParent = false);
    ~PopupManager();
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;

    // The least room kept free on each side of a popup: 20, 30 at 240 DPI, 40 at 320.
    int paddingLeft;
    int paddingRight;
    static int sidePaddingOf(int densityClass);

    // Shows the request's content; a content that is no display object opens nothing.
    void open(const events::PopupEvent& request);
    // Takes the popup away, with the fade when animated; nothing while none is open.
    void close(bool animated = true);
    // A close request: one that names a content closes only that one, so a panel that
    // another popup replaced cannot close the newcomer.
    void close(const events::PopupEvent& request);

    bool isOpen() const { return open_; }
    const Content& content() const { return content_; }

    // The size a parent gives a popup: its layout size when it is a layout element, the
    // screen's for the stage and its layers, else its own width and height.
    static QSizeF sizeOf(const DisplayObject& parent);

    // What a popup is placed by: the origin in global coordinates, the size it is
    // centred in, and the width of its parent, which caps its own less the paddings
    // (none when 0).
    struct Frame
    {
        QPointF origin;
        QSizeF reference;
        double parentWidth = 0;
    };
    // Sizes a layout element (its styles rebuilt first) to its preferred size, capped,
    // and places the content as the request's layout type says.
    static void place(DisplayObject& content, const events::PopupEvent& request, const Frame& frame, int paddingLeft,
                      int paddingRight);

private:
    struct CachedParent
    {
        QPointF origin;
        QSizeF size;
    };

    Frame frameOf(const events::PopupEvent& request) const;
    void takeOff();
    void armTimer(std::uint32_t delayMs);
    void stopTimer();

    platform::ui::Stage& stage_;
    QPointer<DisplayObject> layer_;
    QPointer<DisplayObject> defaultParent_;
    std::optional<CachedParent> cachedParent_;
    bool open_ = false;
    Content content_;
    std::unique_ptr<platform::loop::Timer> timer_;
    platform::events::Subscription timerFired_;
};

} // namespace tivora::shell::ui
