/*
 * Puts the top bar and the entry list in a column and turns their events into calls on the
 * presenter. The presenter arrives later through setModel(), so the handlers check for it each
 * time they run. Rows flow the other way: a change announced by the presenter leads to showRows(),
 * which hands the list its new data.
 */
#include "ui/views/menu/Menu.h"

#include "components/raw/TopBarMain.h"
#include "events/InjectionEvent.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/components/ItemList.h"
#include "ui/model/MenuItem.h"
#include "ui/renderers/MobileMenuRenderer.h"
#include "ui/views/ScreenParts.h"

namespace tivora::ui::views {

using components::raw::TopBarBase;

Menu::Menu()
{
    setLayout(screenColumn());

    auto bar = std::make_unique<components::raw::TopBarMain>();
    bar->setTitle(TITLE);
    topBar_ = addElement(std::move(bar));
    preferences_ = topBar_->listen(TopBarBase::PREFERENCES, [this](platform::events::Event&) {
        if (model_)
            model_->goPreferences();
    });
    add_ = topBar_->listen(TopBarBase::ADD_ITEM, [this](platform::events::Event&) {
        if (model_)
            model_->goAdd();
    });

    auto list = std::make_unique<platform::ui::List>();
    list->setStyleName(LIST_STYLE);
    list->setPercentWidth(100);
    list->setPercentHeight(100);
    list->setItemRenderer([]() -> std::unique_ptr<platform::ui::LightElement> {
        return std::make_unique<renderers::MobileMenuRenderer>();
    });
    menu_ = addElement(std::move(list));
    // After the list's own handler, which selects the tapped row.
    taps_ = menu_->listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) { tapped(); });

    created_ = listen(CREATION_COMPLETE, [this](platform::events::Event&) {
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        dispatchEvent(injection);
    });
}

Menu::~Menu() = default;

void Menu::setModel(shell::MenuPresenter* model)
{
    if (model == model_)
        return;
    model_ = model;
    // Dropped before the new listening starts, and also when the new model is null, so the former
    // presenter no longer triggers showRows().
    rowsChanged_.reset();
    if (model_)
        rowsChanged_ =
            model_->listen(shell::MenuPresenter::MENU_ITEMS_CHANGED, [this](platform::events::Event&) { showRows(); });
    // Runs for a null model too, which takes the old rows off the list.
    showRows();
}

void Menu::showRows()
{
    if (!menu_)
        return;
    const shell::MenuPresenter::RowsPtr rows = model_ ? model_->menuItems() : nullptr;
    // Compares the pointers, not the entries: the same list announced again leaves the data
    // provider as it is.
    if (rows == shownRows_)
        return;
    shownRows_ = rows;
    menu_->setDataProvider(rows ? platform::ui::ItemList::of(rows) : nullptr);
}

void Menu::tapped()
{
    if (!model_ || !menu_)
        return;
    // Held in a local because the cast below returns a pointer into it.
    const std::any selected = menu_->selectedItem();
    // The pointer form of any_cast gives null for an empty or different value where the other form
    // would throw; the inner check covers a null row.
    if (const auto* row = std::any_cast<std::shared_ptr<MenuItem>>(&selected))
        if (*row)
            model_->goToSection((*row)->id());
}

} // namespace tivora::ui::views
