#pragma once

#include <cstdint>
#include <string>

#include "shell/Notices.h"

namespace tivora::platform::events {
class EventDispatcher;
} // namespace tivora::platform::events

namespace tivora::components {

// The one way the event maps tell the user of a change: a notice through the popup
// layer, or an error through the slide-down message popup. It shows nothing itself:
// it sends the requests on the application dispatcher.
class NotificationHelper : public shell::Notices
{
public:
    // How long a notice stays before it fades out, and how far above the middle of the
    // application its centre stands.
    static constexpr std::uint32_t AUTO_CLOSE = 1000;
    static constexpr int VERTICAL_CENTER = -67;

    explicit NotificationHelper(platform::events::EventDispatcher& dispatcher);

    // The width every notice takes; -1 (or 0): each its own.
    int width = -1;

    // A new SuccessNotice with the text, in a "PopupEvent.OPEN" centred
    // VERTICAL_CENTER pixels above the middle, faded in, closed `autoClose`
    // milliseconds after it opened; nothing for an empty text.
    void show(const std::string& text, std::uint32_t autoClose);
    void show(const std::string& text) override { show(text, AUTO_CLOSE); }
    // A message with the title and text in an "openSlidePopupEvent".
    void showError(const std::string& title, const std::string& text) override;
    // A "PopupEvent.CLOSE": the popup layer fades out what it shows.
    void remove();

private:
    platform::events::EventDispatcher& dispatcher_;
};

} // namespace tivora::components
