#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "core/Component.h"
#include "core/FingerUpWatch.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextField.h"

namespace tivora::platform::ui {
class MouseEvent;
} // namespace tivora::platform::ui

namespace tivora::components::raw {

// The slide-to-confirm control: a thumb on a track with a label on it. Nothing happens
// until the thumb is dragged past the end of the track and released, wherever; then it
// stays confirmed (`selected`) and "change" is sent once. Released short of the end, or
// left through the left, top or bottom edge, the thumb goes back in 0.5 s. Without a
// thumb picture it shows its track and label and takes no presses.
//
// Styles: "background" cut by "slices" (the track), "thumb", the paddings and the text
// styles. Events: "change" (not bubbling); setting `selected` sends nothing.
class Slider : public core::Component
{
public:
    static constexpr double GO_BACK_SECONDS = 0.5;

    // Made at once, with the style object of its class unless a name is given.
    explicit Slider(std::optional<std::string> styleName = std::nullopt);
    ~Slider() override;

    const QString& label() const { return label_; }
    void setLabel(const QString& label);
    bool selected() const { return selected_; }
    // A new value lays the slider out again: the thumb jumps to its end.
    void setSelected(bool selected);

    platform::ui::TextField* textField() const { return textField_; }
    platform::ui::DisplayObject* thumb() const { return thumb_; }
    // Where in the thumb the finger took it.
    int thumbStartX() const { return thumbStartX_; }
    // The thumb has been dragged past the confirmation point.
    bool thumbSelectedArea() const { return thumbSelectedArea_; }

protected:
    void createChildren() override;
    void createThumb();
    void createLabel();
    void updateDisplayList(double width, double height) override;

    void thumbMouseOutHandler(platform::ui::MouseEvent& event);
    // The thumb back to its end: the right one when confirmed, else the left one.
    void goBack();
    void mouseUpHandler(platform::ui::MouseEvent& event);
    void removeListeners();
    void addListeners();
    void thumbMouseDownHandler(platform::ui::MouseEvent& event);
    void thumbMouseMoveHandler(platform::ui::MouseEvent& event);

private:
    // The thumb's x at either end.
    double leftEnd() const;
    double rightEnd() const;
    double localX(const platform::ui::MouseEvent& event) const;

    QPointer<platform::ui::TextField> textField_;
    QPointer<platform::ui::DisplayObject> thumb_;
    int thumbStartX_ = 0;
    bool thumbSelectedArea_ = false;
    QString label_;
    bool selected_ = false;
    platform::events::Subscription moves_;
    platform::events::Subscription rollOut_;
    core::FingerUpWatch fingerUp_;
};

} // namespace tivora::components::raw
