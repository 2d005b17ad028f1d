#pragma once

#include <QString>
#include <Qt>
#include <map>

namespace tivora::platform::ui {

class Stage;

// A key as the window reports it.
struct KeyPress
{
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text;
    bool autoRepeat = false;
};

// Turns keys into "keyDown" and "keyUp" from the focused object (else the stage).
// The phone's hardware keys come from Qt's back, menu and search keys and from the
// desktop's stand-ins: Escape for back, F2 for menu, Ctrl+F for search. A back key
// whose key-down nobody prevented closes the app after its key-up.
class KeyInput
{
public:
    explicit KeyInput(Stage& stage) : stage_(stage) {}

    // Each answers whether the app took the key, so that no text being edited sees
    // it: every hardware key, and every key whose key-down was prevented.
    bool down(const KeyPress& key);
    bool up(const KeyPress& key);

    // The key code of a key with its modifiers.
    static int codeOf(int key, Qt::KeyboardModifiers modifiers);
    static bool isHardwareKey(int code);

private:
    bool dispatch(const char* type, int code, const KeyPress& key);

    Stage& stage_;
    // The code each key held down went down as: a key-up reads as its key-down did,
    // whichever modifiers were let go first.
    std::map<int, int> heldCodes_;
    std::map<int, bool> prevented_;
    bool backPending_ = false;
};

} // namespace tivora::platform::ui
