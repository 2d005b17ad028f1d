/*
 * Translates Qt keys into key codes and dispatches them as keyboard events to the focused object,
 * or to the stage when nothing has the focus. A key-down files its code and whether it was
 * prevented under the Qt key; the key-up reads both entries and drops them. Back takes one more
 * step: an unprevented key-down arms the exit, and the key-up carries it out.
 */
#include "platform/ui/KeyInput.h"

#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

int KeyInput::codeOf(int key, Qt::KeyboardModifiers modifiers)
{
    switch (key) {
    case Qt::Key_Back:
    case Qt::Key_Escape:
        return Keyboard::BACK;
    case Qt::Key_Menu:
    case Qt::Key_F2:
        return Keyboard::MENU;
    case Qt::Key_Search:
        return Keyboard::SEARCH;
    case Qt::Key_F:
        return modifiers.testFlag(Qt::ControlModifier) ? Keyboard::SEARCH : key;
    default:
        return key;
    }
}

bool KeyInput::isHardwareKey(int code)
{
    return code == Keyboard::BACK || code == Keyboard::MENU || code == Keyboard::SEARCH;
}

bool KeyInput::dispatch(const char* type, int code, const KeyPress& key)
{
    DisplayObject* focus = stage_.focus();
    DisplayObject& target = focus ? *focus : static_cast<DisplayObject&>(stage_);
    // Only the first code point of the text becomes the character code; a key without text gives
    // 0.
    KeyboardEvent event(type, code, key.text.isEmpty() ? U'\0' : static_cast<char32_t>(key.text.toUcs4().value(0)));
    event.ctrlKey = key.modifiers.testFlag(Qt::ControlModifier);
    event.shiftKey = key.modifiers.testFlag(Qt::ShiftModifier);
    event.altKey = key.modifiers.testFlag(Qt::AltModifier);
    return target.dispatchEvent(event);
}

bool KeyInput::down(const KeyPress& key)
{
    int code = codeOf(key.key, key.modifiers);
    // Ctrl+F is filed as SEARCH under Key_F, so letting Ctrl go first still gives a SEARCH key-up.
    heldCodes_[key.key] = code;
    bool prevented = !dispatch(KeyboardEvent::KEY_DOWN, code, key);
    prevented_[key.key] = prevented;
    // A held back key dispatches again with each repeat, so its last key-down decides.
    if (code == Keyboard::BACK)
        backPending_ = !prevented;
    return prevented || isHardwareKey(code);
}

bool KeyInput::up(const KeyPress& key)
{
    auto held = heldCodes_.find(key.key);
    int code = held != heldCodes_.end() ? held->second : codeOf(key.key, key.modifiers);
    // A key held down repeats its key-down; its one key-up comes when it is let go.
    if (key.autoRepeat)
        return isHardwareKey(code) || prevented_[key.key];
    if (held != heldCodes_.end())
        heldCodes_.erase(held);
    // Indexing gives false for a key with no recorded key-down.
    bool wasPrevented = prevented_[key.key];
    prevented_.erase(key.key);
    bool prevented = !dispatch(KeyboardEvent::KEY_UP, code, key);
    // Preventing the key-up does not stop the exit; only the key-down counts.
    if (code == Keyboard::BACK && backPending_) {
        backPending_ = false;
        stage_.requestExit();
    }
    return prevented || wasPrevented || isHardwareKey(code);
}

} // namespace tivora::platform::ui
