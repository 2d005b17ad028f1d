#pragma once

#include <QPointer>

#include "platform/events/EventDispatcher.h"

namespace tivora::platform::ui {

class DisplayObject;
class Stage;
class UIComponent;

// Holds the one focused component of a stage and keeps it and the stage's focus (and
// with it Qt's) the same, whichever moves first. The focused component hears
// "focusIn", the one left "focusOut"; one with focusEnabled shows its focus skin
// while it holds the focus. A press moves the focus to the focusable component under
// it, or, over nothing focusable, clears it.
class FocusManager
{
public:
    explicit FocusManager(Stage& stage);
    FocusManager(const FocusManager&) = delete;
    FocusManager& operator=(const FocusManager&) = delete;

    UIComponent* focus() const;
    // None clears the focus; a component that cannot take it clears it too.
    void setFocus(UIComponent* component);

    // The focusable component that holds `object` (or is it); none when there is none.
    static UIComponent* focusableOf(DisplayObject* object);

private:
    void stageFocusChanged();
    void pressed(events::Event& event);

    Stage& stage_;
    QPointer<UIComponent> focus_;
    bool moving_ = false;
    events::Subscription stageFocus_;
    events::Subscription pressBelow_;
    events::Subscription pressOnStage_;
};

} // namespace tivora::platform::ui
