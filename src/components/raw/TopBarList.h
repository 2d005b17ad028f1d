#pragma once

#include <QPointer>

#include "components/raw/IconButton.h"
#include "components/raw/TopBarBase.h"

namespace tivora::components::raw {

// The bar of the task lists, the groupings' menus and the activity list: "Back" at the
// left ("cancel"), the add button at the right ("addItem") and the edit button left
// of it, `gap` apart ("editItem"), or at the right padding without an add button.
//
// Styles besides the bar's: "editButtonStyle", the edit button's registry key.
class TopBarList : public TopBarBase
{
public:
    TopBarList();

    // Read once, when the bar makes its children.
    bool showEdit = true;
    bool showAdd = true;

    IconButton* editButton() const { return editButton_; }

protected:
    void createButtons() override;
    void placeButtons(double width) override;
    Button* innermostRightButton() const override;

private:
    QPointer<IconButton> editButton_;
};

} // namespace tivora::components::raw
