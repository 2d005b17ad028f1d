#pragma once

#include <QPointer>
#include <QString>
#include <string>
#include <utility>

#include "components/events/ButtonEvent.h"
#include "core/FingerUpWatch.h"
#include "core/SkinCache.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"

namespace tivora::components {

// What the buttons of both component families share, over the base their look comes
// from (`Look`: the sheet-styled or the raw component): the states, the press and its
// finger-up, the release and the events.
//
// A press that reaches the button already marked as handled is ignored; otherwise the
// button takes it, marks it, and hears the finger-up anywhere until the press ends. A
// finger-up on the button releases it while enabled; one elsewhere, or outside the
// app, does so too when `listenMouseUpOutside` is set. A release flips `selected` and
// sends "change" in toggle mode, else sends "release", while the pressed look still
// shows. A disabled button keeps its clicks from every other listener.
template <typename Look> class ButtonBehaviour : public Look
{
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ENABLED_CHANGED = "enabledChanged";

    bool toggle = false;
    // A finger-up away from the button, after a press on it, counts as a release.
    bool listenMouseUpOutside = true;

    bool selected() const { return selected_; }
    // A new value is stored and the state chosen again (once the button can draw); no
    // event is sent.
    void setSelected(bool selected)
    {
        if (selected == selected_)
            return;
        selected_ = selected;
        if (canDraw())
            validateButtonState();
    }
    bool mouseCaptured() const { return mouseCaptured_; }
    bool enabled() const { return enabled_; }
    // Stored, also when equal; the state is chosen again and "enabledChanged" sent.
    void setEnabled(bool enabled)
    {
        enabled_ = enabled;
        if (canDraw())
            validateButtonState();
        platform::events::Event changed(ENABLED_CHANGED);
        this->dispatchEvent(changed);
    }
    // Chooses the state again.
    virtual void validateNow()
    {
        if (canDraw())
            validateButtonState();
    }

    platform::ui::TextField* labelDisplay() const { return labelDisplay_; }
    platform::ui::DisplayObject* currentSkin() const { return currentSkin_; }
    const std::string& previousState() const { return previousState_; }

protected:
    template <typename... LookArguments>
    explicit ButtonBehaviour(bool toggle, LookArguments&&... look)
        : Look(std::forward<LookArguments>(look)...), toggle(toggle)
    {
        // Every press, finger-up and click on the button's pieces is the button's.
        this->setMouseChildren(false);
    }

    // Whether the button has what it draws with.
    virtual bool canDraw() const = 0;
    // Shows a chosen state.
    virtual void showState(const std::string& state) = 0;

    // A new value chooses the state again; false also stops hearing the finger-up.
    void setMouseCaptured(bool captured)
    {
        if (captured == mouseCaptured_)
            return;
        mouseCaptured_ = captured;
        if (canDraw())
            validateButtonState();
        if (!captured)
            removeSystemMouseHandlers();
    }

    virtual void validateButtonState()
    {
        std::string state;
        if (!enabled_)
            state = "enabled";
        else if (mouseCaptured_)
            state = selected_ ? "downSelected" : "down";
        else
            state = selected_ ? "selected" : "up";
        previousState_ = state;
        showState(state);
    }

    virtual void buttonReleased()
    {
        if (toggle) {
            setSelected(!selected_);
            platform::events::Event changed(CHANGE);
            this->dispatchEvent(changed);
            return;
        }
        ButtonEvent released(ButtonEvent::RELEASE);
        this->dispatchEvent(released);
    }

    // The button's own listeners: registered before anybody else's.
    virtual void setupListeners()
    {
        listen(platform::ui::MouseEvent::CLICK, &ButtonBehaviour::handleClickEvent);
        listen(platform::ui::MouseEvent::MOUSE_DOWN, &ButtonBehaviour::handleMouseDownEvent);
        listen(platform::ui::MouseEvent::MOUSE_UP, &ButtonBehaviour::handleMouseUpEvent);
    }
    void setupRollListeners()
    {
        listen(platform::ui::MouseEvent::ROLL_OVER, &ButtonBehaviour::handleMouseOverEvent);
        listen(platform::ui::MouseEvent::ROLL_OUT, &ButtonBehaviour::handleMouseOutEvent);
    }

    // Start and end of a press: hearing the finger-up anywhere.
    virtual void addSystemMouseHandlers()
    {
        if (platform::ui::Stage* stage = this->topLevelApplication())
            fingerUp_.arm(*stage, [this](platform::ui::MouseEvent& event) { handleMouseUpAnywhere(event); });
    }
    virtual void removeSystemMouseHandlers() { fingerUp_.disarm(); }

    virtual void handleClickEvent(platform::ui::MouseEvent& event)
    {
        if (!enabled_)
            event.stopImmediatePropagation();
    }
    virtual void handleMouseUpEvent(platform::ui::MouseEvent&)
    {
        if (mouseCaptured_ && enabled_)
            buttonReleased();
        setMouseCaptured(false);
    }
    virtual void handleMouseOverEvent(platform::ui::MouseEvent& event)
    {
        if (!enabled_ || event.target != this)
            return;
        previousState_ = this->currentCSSState();
        showState(selected_ ? "overSelected" : "over");
    }
    virtual void handleMouseOutEvent(platform::ui::MouseEvent&)
    {
        if (enabled_)
            showState(previousState_);
    }
    virtual void handleMouseDownEvent(platform::ui::MouseEvent& event)
    {
        if (event.handled)
            return;
        addSystemMouseHandlers();
        setMouseCaptured(true);
        event.handled = true;
    }

    QPointer<platform::ui::TextField> labelDisplay_;
    QPointer<platform::ui::DisplayObject> currentSkin_;
    std::string previousState_;
    core::SkinCache skins;

private:
    using Handler = void (ButtonBehaviour::*)(platform::ui::MouseEvent&);

    void listen(const char* type, Handler handler)
    {
        this->addEventListener(type, [this, handler](platform::events::Event& event) {
            (this->*handler)(platform::events::as<platform::ui::MouseEvent>(event));
        });
    }

    void handleMouseUpAnywhere(platform::ui::MouseEvent& event)
    {
        // The button's own finger-up listener takes the one aimed at it.
        auto* target = dynamic_cast<platform::ui::DisplayObject*>(event.target);
        if (target && this->containsObject(target))
            return;
        if (listenMouseUpOutside && mouseCaptured_ && enabled_)
            buttonReleased();
        setMouseCaptured(false);
    }

    bool selected_ = false;
    bool mouseCaptured_ = false;
    bool enabled_ = true;
    core::FingerUpWatch fingerUp_;
};

} // namespace tivora::components
