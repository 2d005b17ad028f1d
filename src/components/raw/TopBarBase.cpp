/*
 * Builds the bar's title and buttons, passes button releases on as the bar's own events and fits
 * the title between the buttons. Values set early wait in members until createChildren hands them
 * over. A layout sizes and places the buttons first, because both title steps read their laid-out
 * bounds. `title_` keeps the whole text while the field may hold a cut one.
 */
#include "components/raw/TopBarBase.h"

#include <algorithm>

#include "components/events/ButtonEvent.h"
#include "core/TextUtil.h"
#include "core/WholeNumber.h"
#include "styles/IStyle.h"

namespace tivora::components::raw {

// No init() here: it could reach createButtons, which is pure virtual until the subclass is built.
TopBarBase::TopBarBase() = default;

TopBarBase::~TopBarBase() = default;

void TopBarBase::setTitle(const QString& title)
{
    title_ = title;
    if (!titleField_)
        return;
    // Puts the whole text back in place of a cut one; the layout asked for next cuts it again if
    // needed.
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
    // The buttons come after the title, so they lie above it, and before the labels, which need
    // them.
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
    // The subscription is held as long as the bar. The lambda keeps only the pointer `event`, so
    // the name must outlive the bar, as the class's constants do.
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

void TopBarBase::placeButtons(double width)
{
    if (leftButton_) {
        // Sized before it is placed; for the right button the order matters, as its x is worked
        // out from its width.
        leftButton_->setLayoutBoundsSize(leftButton_->getPreferredBoundsWidth(),
                                         leftButton_->getPreferredBoundsHeight());
        leftButton_->setLayoutBoundsPosition(paddingLeft, paddingTop);
    }
    if (rightButton_) {
        rightButton_->setLayoutBoundsSize(rightButton_->getPreferredBoundsWidth(),
                                          rightButton_->getPreferredBoundsHeight());
        rightButton_->setLayoutBoundsPosition(width - rightButton_->getLayoutBoundsWidth() - paddingRight, paddingTop);
    }
}

void TopBarBase::placeTitle(double width, double height)
{
    int room = titleRoom(width);
    if (room < titleField_->textWidth())
        core::TextUtil::adjustTextSize(*titleField_, room);
    // The text's own extent may reach from a gap after the left button to a gap before
    // the nearest button at the right.
    double from = leftButton_ ? leftButton_->getLayoutBoundsX() + leftButton_->getLayoutBoundsWidth() + gap
                              : static_cast<double>(paddingLeft);
    Button* right = innermostRightButton();
    double to = right ? right->getLayoutBoundsX() - gap : width - paddingRight;
    int space = core::wholeNumber(to - from);
    if (space < titleField_->textWidth()) {
        // The first cut may have shortened the text already, so the second starts from the whole
        // title again.
        titleField_->setText(title_);
        core::TextUtil::adjustTextSize(*titleField_, std::max(0, space));
    }
    // The field's box, gutters and all, is centred, so its ink is.
    double x = (width - titleField_->width()) / 2;
    const double gutter = platform::ui::TextField::GUTTER;
    double textWidth = titleField_->textWidth();
    // With a field 104 wide in a bar of 320, a gutter of 2, text of 100 and `to` at 200, x starts
    // at 108, the text would end at 210, and x becomes 98. The left limit is tested last, so it
    // wins if both cannot be met.
    if (x + gutter + textWidth > to)
        x = to - gutter - textWidth;
    if (x + gutter < from)
        x = from - gutter;
    titleField_->setPos(x, (height - titleField_->height()) / 2);
}

void TopBarBase::updateDisplayList(double width, double height)
{
    Component::updateDisplayList(width, height);
    placeButtons(width);
    if (titleField_)
        placeTitle(width, height);
}

} // namespace tivora::components::raw
