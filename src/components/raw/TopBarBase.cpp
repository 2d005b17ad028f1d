#include "components/raw/TopBarBase.h"

#include <algorithm>

#include "components/events/ButtonEvent.h"
#include "core/TextUtil.h"
#include "core/WholeNumber.h"
#include "styles/IStyle.h"

namespace tivora::components::raw {

TopBarBase::TopBarBase() = default;

TopBarBase::~TopBarBase() = default;

void TopBarBase::setTitle(const QString& title)
{
    title_ = title;
    if (!titleField_)
        return;
    titleField_->setText(title_);
    invalidateDisplayList();
}

void TopBarBase::setLeftLabel(const QString& label)
{
    leftLabel_ = label;
    if (leftButton_)
        leftButton_->setLabel(leftLabel_);
}

void TopBarBase::setRightLabel(const QString& label)
{
    rightLabel_ = label;
    if (rightButton_)
        rightButton_->setLabel(rightLabel_);
}

double TopBarBase::getPreferredBoundsHeight(bool) const
{
    return core::wholeNumber(getStyle("minHeight").number(0));
}

void TopBarBase::readStyles()
{
    Component::readStyles();
    gap = core::wholeNumber(getStyle("gap").number(0));
}

void TopBarBase::createChildren()
{
    Component::createChildren();
    titleField_ = addChild(core::TextUtil::createSimpleTextField(styles.get()));
    titleField_->setText(title_);
    createButtons();
    // Icon buttons carry no label.
    if (leftButton_ && !leftLabel_.isEmpty())
        leftButton_->setLabel(leftLabel_);
    if (rightButton_ && !rightLabel_.isEmpty())
        rightButton_->setLabel(rightLabel_);
}

void TopBarBase::relay(Button& button, const char* event)
{
    platform::events::EventDispatcher& dispatcher = button;
    releases_.push_back(dispatcher.listen(ButtonEvent::RELEASE, [this, event](platform::events::Event&) {
        platform::events::Event relayed(event);
        dispatchEvent(relayed);
    }));
}

int TopBarBase::titleRoom(double width) const
{
    double room = width - paddingLeft - paddingRight;
    // With two buttons the title keeps equal margins on both sides, so it stays in
    // the middle.
    if (leftButton_ && rightButton_)
        room -= 2 * (std::max(leftButton_->getLayoutBoundsWidth(), rightButton_->getLayoutBoundsWidth()) + gap);
    else if (Button* only = leftButton_ ? leftButton_.data() : rightButton_.data())
        room -= only->getLayoutBoundsWidth() + gap;
    return core::wholeNumber(room);
}

void TopBarBase::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    if (leftButton_) {
        leftButton_->setLayoutBoundsSize(leftButton_->getPreferredBoundsWidth(),
                                         leftButton_->getPreferredBoundsHeight());
        leftButton_->setLayoutBoundsPosition(paddingLeft, paddingTop);
    }
    if (rightButton_) {
        rightButton_->setLayoutBoundsSize(rightButton_->getPreferredBoundsWidth(),
                                          rightButton_->getPreferredBoundsHeight());
        rightButton_->setLayoutBoundsPosition(width - rightButton_->getLayoutBoundsWidth() - paddingRight, paddingTop);
    }
    if (!titleField_)
        return;
    int room = titleRoom(width);
    if (room < titleField_->textWidth())
        core::TextUtil::adjustTextSize(*titleField_, room);
    // The field's box, gutters and all, is centred, so its ink is.
    titleField_->setPos((width - titleField_->width()) / 2, (height - titleField_->height()) / 2);
}

} // namespace tivora::components::raw
