#pragma once

#include <Qt>
#include <cstdint>

#include "platform/events/Event.h"

namespace tivora::platform::ui {

// The codes of the phone's hardware keys; other keys keep Qt's key codes.
namespace Keyboard {
inline constexpr int BACK = Qt::Key_Back;
inline constexpr int MENU = Qt::Key_Menu;
inline constexpr int SEARCH = Qt::Key_Search;
} // namespace Keyboard

// A key going down or up, from the object with the focus (else the stage), bubbling.
// Preventing the default of a key-down keeps the key from the text being edited, and
// keeps the back key from closing the app.
class KeyboardEvent : public events::Event
{
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, int keyCode, char32_t charCode = 0)
        : Event(std::move(type), true, true), keyCode(keyCode), charCode(charCode)
    {}

    int keyCode;
    char32_t charCode;
    bool ctrlKey = false;
    bool shiftKey = false;
    bool altKey = false;
};

} // namespace tivora::platform::ui
