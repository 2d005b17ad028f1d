#pragma once

#include <memory>
#include <vector>

#include "events/PopupEvent.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::platform::ui {
class DisplayObject;
class Stage;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {

// What the popup layer (shell::ui::PopupManager) does with a request, without its fades
// and timer, placed on the whole stage, for the
// tests of what it shows: it hears "PopupEvent.OPEN" and "PopupEvent.CLOSE" on the
// application dispatcher, shows one popup at a time on top of the stage's popup layer,
// and takes it off again before letting go of it (the request shares the content).
// Destroy it before the stage.
class PopupStandIn
{
public:
    // The room kept free on either side of a popup, by the stage's density class.
    static int sideMargin(const platform::ui::Stage& stage);
    // Gives `content` the size and place the popup layer gives it: styles rebuilt, its
    // preferred size with the width capped at the stage less the side margins, and,
    // for "center", centred with the request's offsets.
    static void place(platform::ui::DisplayObject& content, const events::PopupEvent& request,
                      platform::ui::Stage& stage);

    PopupStandIn(platform::events::EventDispatcher& application, platform::ui::Stage& stage);
    ~PopupStandIn();
    PopupStandIn(const PopupStandIn&) = delete;
    PopupStandIn& operator=(const PopupStandIn&) = delete;

    // The requests heard, in order, without their content.
    std::vector<events::PopupEvent> opened;
    int closed = 0;
    // What is shown now; none after a close.
    const std::shared_ptr<platform::ui::DisplayObject>& shown() const { return shown_; }

private:
    void open(const events::PopupEvent& request);
    void close();

    platform::ui::Stage& stage_;
    std::shared_ptr<platform::ui::DisplayObject> shown_;
    platform::events::Subscription opens_;
    platform::events::Subscription closes_;
};

} // namespace tivora::testing::ui
