/*
 * Runs one drag at a time: a press on the thumb arms the move, roll-out and finger-up listeners,
 * moves shift the thumb and note whether it was pulled past the right end, and a release, or a
 * roll-out other than to the right, disarms them. Within a drag only a release past the end sets
 * `selected_` and sends the event; the other endings tween the thumb to the end that `selected_`
 * names. The drag handlers use `thumb_` unchecked, because the press listener is added only once a
 * thumb has been made.
 */
#include "components/raw/Slider.h"

#include <algorithm>
#include <cmath>

#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "styles/IStyle.h"

namespace tivora::components::raw {

using platform::events::Event;
using platform::ui::MouseEvent;

namespace {
constexpr const char* CHANGE = "change";
} // namespace

Slider::Slider(std::optional<std::string> styleName) : Component(std::move(styleName))
{
    init();
}

Slider::~Slider() = default;

void Slider::setLabel(const QString& label)
{
    label_ = label;
    if (!textField_)
        return;
    textField_->setText(label_);
    invalidateDisplayList();
}

void Slider::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    selected_ = selected;
    invalidateDisplayList();
}

void Slider::createChildren()
{
    Component::createChildren();
    createLabel();
    // Made after the label, so that the thumb lies over the text.
    createThumb();
}

void Slider::createThumb()
{
    std::unique_ptr<platform::ui::DisplayObject> made = core::StyledElements::make(getStyle("thumb"), {}, false);
    if (!made)
        return;
    thumb_ = addChild(std::move(made));
    // Heard on the whole slider, not on the thumb, so the handler has to test the position itself.
    addEventListener(MouseEvent::MOUSE_DOWN,
                     [this](Event& event) { thumbMouseDownHandler(platform::events::as<MouseEvent>(event)); });
}

void Slider::createLabel()
{
    std::unique_ptr<platform::ui::TextField> field = core::TextUtil::createSimpleTextField(styles.get());
    field->setMouseEnabled(false);
    field->setText(label_.isEmpty() ? QStringLiteral(" ") : label_);
    textField_ = addChild(std::move(field));
}

void Slider::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    // The text's own width is centred, not the field's: text 80 wide in a slider of 200 puts the
    // field at 60.
    setElementPosition(*textField_, (width - textField_->textWidth()) / 2,
                       std::floor((height - textField_->textHeight()) / 2));
    if (thumb_)
        setElementPosition(*thumb_, selected_ ? rightEnd() : leftEnd(), paddingTop);
}

double Slider::leftEnd() const
{
    return paddingLeft;
}

double Slider::rightEnd() const
{
    // A width of 200, a right padding of 10 and a thumb 50 wide give 140.
    return layoutWidth() - paddingRight - (thumb_ ? thumb_->width() : 0);
}

double Slider::localX(const MouseEvent& event) const
{
    return globalToLocal(event.stagePoint()).x();
}

void Slider::thumbMouseDownHandler(MouseEvent& event)
{
    const double x = localX(event);
    // Only a press inside the thumb takes it; one on the track beside it does nothing.
    if (!(x > thumb_->x() && x < thumb_->x() + thumb_->width()))
        return;
    // Cleared at each press; otherwise a press and release without a move could confirm on the
    // result of an earlier drag.
    thumbSelectedArea_ = false;
    thumbStartX_ = static_cast<int>(x - thumb_->x());
    addListeners();
    // A return still running would go on moving the thumb against the finger.
    if (platform::ui::Stage* stage = topLevelApplication())
        stage->tweens().killTweensOf(*thumb_);
}

void Slider::thumbMouseMoveHandler(MouseEvent& event)
{
    const double x = localX(event);
    thumb_->setX(std::min(std::max(x + paddingLeft - thumbStartX_, leftEnd()), rightEnd()));
    // Judged by the finger and not by the thumb, which is held at the right end: with that end at
    // 140 and a grip of 5, x must be above 145.
    thumbSelectedArea_ = x - thumbStartX_ > rightEnd();
}

void Slider::thumbMouseOutHandler(MouseEvent& event)
{
    // Out through the right edge the drag goes on.
    if (localX(event) >= layoutWidth())
        return;
    removeListeners();
    goBack();
}

void Slider::mouseUpHandler(MouseEvent&)
{
    removeListeners();
    if (!thumbSelectedArea_) {
        goBack();
        return;
    }
    // Confirmed where it was dragged to: no jump to the end.
    selected_ = true;
    Event changed(CHANGE);
    dispatchEvent(changed);
}

void Slider::goBack()
{
    // A thumb already confirmed goes back to the right, so an aborted second drag does not undo
    // the confirmation.
    if (platform::ui::Stage* stage = topLevelApplication())
        stage->tweens().to(*thumb_, "x", selected_ ? rightEnd() : leftEnd(), GO_BACK_SECONDS);
}

void Slider::addListeners()
{
    moves_ = listen(MouseEvent::MOUSE_MOVE,
                    [this](Event& event) { thumbMouseMoveHandler(platform::events::as<MouseEvent>(event)); });
    rollOut_ = listen(MouseEvent::ROLL_OUT,
                      [this](Event& event) { thumbMouseOutHandler(platform::events::as<MouseEvent>(event)); });
    // The finger-up over the slider, anywhere else and outside the window alike.
    if (platform::ui::Stage* stage = topLevelApplication())
        fingerUp_.arm(*stage, [this](MouseEvent& event) { mouseUpHandler(event); });
}

void Slider::removeListeners()
{
    moves_.reset();
    rollOut_.reset();
    fingerUp_.disarm();
}

} // namespace tivora::components::raw
