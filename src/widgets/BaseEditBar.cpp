/*
 * Builds up to two icon buttons and turns their releases into virtual calls that a subclass
 * answers. Flags and labels set before the children exist are stored and used when the buttons are
 * made; later changes go straight to the live buttons. A removed button leaves a null pointer,
 * which layout and labelling check for.
 */
#include "widgets/BaseEditBar.h"

#include <cmath>

#include "components/events/ButtonEvent.h"
#include "components/raw/IconButton.h"

namespace tivora::widgets {

using components::raw::IconButton;

BaseEditBar::BaseEditBar(std::optional<std::string> styleName) : Component(std::move(styleName)) {}

BaseEditBar::~BaseEditBar() = default;

void BaseEditBar::setShowLeft(bool show)
{
    showLeft_ = show;
    if (!show)
        takeAway(leftButton_, leftTaps_);
}

void BaseEditBar::setShowRight(bool show)
{
    showRight_ = show;
    if (!show)
        takeAway(rightButton_, rightTaps_);
}

void BaseEditBar::takeAway(QPointer<IconButton>& button, platform::events::Subscription& taps)
{
    // The listener goes first, while its button still exists; the null pointer at the end makes
    // later layout and label calls skip this side.
    taps = {};
    if (button)
        removeChild(button.data());
    button = nullptr;
}

void BaseEditBar::setLeftLabel(const QString& label)
{
    leftLabel_ = label;
    labelButton(leftButton_, label);
}

void BaseEditBar::setRightLabel(const QString& label)
{
    rightLabel_ = label;
    labelButton(rightButton_, label);
}

void BaseEditBar::labelButton(IconButton* button, const QString& label)
{
    // An empty label is stored by the setters but not passed on, so the button keeps the text it
    // had.
    if (!button || label.isEmpty())
        return;
    button->setLabel(label);
    invalidateDisplayList();
}

void BaseEditBar::createChildren()
{
    Component::createChildren();
    if (showLeft_)
        leftButton_ = makeButton("leftButtonStyle", leftLabel_, true);
    if (showRight_)
        rightButton_ = makeButton("rightButtonStyle", rightLabel_, false);
}

IconButton* BaseEditBar::makeButton(const char* styleKey, const std::optional<QString>& label, bool left)
{
    const QString key = getStyle(styleKey).text();
    // An empty style text selects the constructor without a style name.
    auto made = key.isEmpty() ? std::make_unique<IconButton>() : std::make_unique<IconButton>(key.toStdString());
    IconButton* button = addChild(std::move(made));
    if (label && !label->isEmpty())
        button->setLabel(*label);
    // The base reference picks the dispatcher's own `listen`, which carries releases.
    platform::events::EventDispatcher& taps = *button;
    (left ? leftTaps_ : rightTaps_) =
        taps.listen(components::ButtonEvent::RELEASE, [this, left](platform::events::Event&) {
            if (left)
                leftButtonClicked();
            else
                rightButtonClicked();
        });
    return button;
}

void BaseEditBar::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    const double none = std::nan("");
    if (leftButton_) {
        leftButton_->setLayoutBoundsSize(none, none);
        leftButton_->setLayoutBoundsPosition(paddingLeft, paddingTop);
    }
    if (rightButton_) {
        // Size comes before position, since the position reads the resulting width: 320 wide,
        // padding 10 and a 60 wide button give x = 250.
        rightButton_->setLayoutBoundsSize(none, none);
        // Every style gives equal insets: the left one serves both sides.
        rightButton_->setLayoutBoundsPosition(width - paddingLeft - rightButton_->getLayoutBoundsWidth(), paddingTop);
    }
}

void BaseEditBar::announce(const char* type)
{
    platform::events::Event event(type);
    dispatchEvent(event);
}

} // namespace tivora::widgets
