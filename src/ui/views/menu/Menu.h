#pragma once

#include <QPointer>

#include "components/raw/TopBarMain.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/SkinnableContainer.h"
#include "shell/MenuPresenter.h"

namespace tivora::ui::views {

// The main menu, the screen the app starts on: the bar with the settings and add
// buttons above the list of the main entries, each drawn by a touch menu row. A tap
// on a row goes to its entry's section, also when that row is selected already; the
// settings button opens the settings, the add button the editor on a new Inbox task.
// It asks for its presenter when it has been created, and shows the presenter's
// main rows from then on.
class Menu : public platform::ui::SkinnableContainer
{
    TIVORA_STYLE_TYPE(Menu, SkinnableContainer)

public:
    static constexpr const char* TITLE = "Tivora";
    static constexpr const char* LIST_STYLE = "menuList";

    Menu();
    ~Menu() override;

    shell::MenuPresenter* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(shell::MenuPresenter* model);

    components::raw::TopBarMain* topBar() const { return topBar_; }
    platform::ui::List* menu() const { return menu_; }

private:
    void showRows();
    void tapped();

    shell::MenuPresenter* model_ = nullptr;
    shell::MenuPresenter::RowsPtr shownRows_;
    QPointer<components::raw::TopBarMain> topBar_;
    QPointer<platform::ui::List> menu_;
    platform::events::Subscription created_;
    platform::events::Subscription rowsChanged_;
    platform::events::Subscription taps_;
    platform::events::Subscription preferences_;
    platform::events::Subscription add_;
};

} // namespace tivora::ui::views
