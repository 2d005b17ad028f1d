/*
 * Stacks a back bar over a prompt list and keeps that list showing one presenter's rows. Rows flow
 * in through showRows, run for a newly set presenter and for each rows event; taps flow out
 * through tapped, which hands the selected row to the subclass's select. Subclasses supply the
 * rows, the event name and the action.
 */
#include "ui/views/taskList/GroupingMenu.h"

#include <any>
#include <memory>

#include "platform/ui/MouseEvent.h"
#include "platform/ui/components/ItemList.h"
#include "ui/model/MenuItem.h"
#include "ui/renderers/MobileMenuRenderer.h"
#include "ui/views/ScreenParts.h"

namespace tivora::ui::views {

GroupingMenu::GroupingMenu(const char* name, const char* title, const char* empty)
{
    setName(name);
    setLayout(screenColumn());

    auto bar = backBar<components::raw::TopBarList>(title, model_, back_);
    bar->showAdd = false;
    bar->showEdit = false;
    topBar_ = addElement(std::move(bar));

    auto list = promptList(LIST_STYLE, empty, []() -> std::unique_ptr<platform::ui::LightElement> {
        return std::make_unique<renderers::MobileMenuRenderer>();
    });
    list_ = addElement(std::move(list));
    // After the list's own handler, which selects the tapped row.
    taps_ = list_->listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) { tapped(); });
}

GroupingMenu::~GroupingMenu() = default;

void GroupingMenu::setModel(shell::MenuPresenter* model)
{
    if (model == model_)
        return;
    model_ = model;
    rowsChanged_.reset();
    if (model_)
        rowsChanged_ = model_->listen(rowsChanged(), [this](platform::events::Event&) { showRows(); });
    showRows();
}

void GroupingMenu::showRows()
{
    if (!list_)
        return;
    const shell::MenuPresenter::RowsPtr rows = model_ ? rowsOf(*model_) : nullptr;
    // Rows are compared by pointer, so the list gets a new data provider only when the presenter
    // hands out another RowsPtr.
    if (rows == shownRows_)
        return;
    shownRows_ = rows;
    list_->setDataProvider(rows ? platform::ui::ItemList::of(rows) : nullptr);
}

void GroupingMenu::tapped()
{
    if (!model_ || !list_)
        return;
    const std::any selected = list_->selectedItem();
    // The pointer form of any_cast gives null for an empty or differently typed selection, so such
    // a tap opens nothing.
    if (const auto* row = std::any_cast<shell::MenuPresenter::Row>(&selected))
        if (*row)
            select(*model_, *row);
}

} // namespace tivora::ui::views
