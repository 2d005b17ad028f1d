/*
 * Fills the bar with a left button and up to two icon buttons at the right, and extends the base's
 * layout to the edit button.
 */
#include "components/raw/TopBarList.h"

namespace tivora::components::raw {

TopBarList::TopBarList()
{
    setLeftLabel("Back");
}

void TopBarList::createButtons()
{
    leftButton_ = addButton<Button>("leftButtonStyle", CANCEL);
    if (showAdd)
        rightButton_ = addButton<IconButton>("rightButtonStyle", ADD_ITEM);
    if (showEdit)
        editButton_ = addButton<IconButton>("editButtonStyle", EDIT_ITEM);
}

void TopBarList::placeButtons(double width)
{
    // The base goes first, since the edit button is measured from the placed right button: with
    // that at 270, a gap of 5 and a width of 30 it lands at 235.
    TopBarBase::placeButtons(width);
    if (!editButton_)
        return;
    editButton_->setLayoutBoundsSize(editButton_->getPreferredBoundsWidth(), editButton_->getPreferredBoundsHeight());
    double right = rightButton_ ? rightButton_->getLayoutBoundsX() - gap : width - paddingRight;
    editButton_->setLayoutBoundsPosition(right - editButton_->getLayoutBoundsWidth(), paddingTop);
}

Button* TopBarList::innermostRightButton() const
{
    // The title must stop before the edit button when there is one.
    return editButton_ ? editButton_.data() : rightButton_.data();
}

} // namespace tivora::components::raw
