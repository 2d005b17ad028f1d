/*
 * Stacks a back bar over a prompt list and fills the list from the presenter's items. setModel()
 * moves the listening to the new presenter and shows its items at once; later announcements come
 * in through showItems().
 */
#include "ui/views/notifications/NotificationsMain.h"

#include "components/PromptList.h"
#include "components/raw/TopBarList.h"
#include "platform/ui/components/ItemList.h"
#include "ui/renderers/NotificationRenderer.h"
#include "ui/views/ScreenParts.h"
#include "ui/views/notifications/NotificationsMainPresenter.h"

namespace tivora::ui::views {

NotificationsMain::NotificationsMain()
{
    setLayout(screenColumn());
    // The bar keeps a reference to the member model_ and reads it on each press, so it can be made
    // before the presenter is set.
    auto bar = backBar<components::raw::TopBarList>(TITLE, model_, back_);
    bar->showAdd = false;
    bar->showEdit = false;
    topBar_ = addElement(std::move(bar));

    auto list = promptList(LIST_STYLE, EMPTY, []() -> std::unique_ptr<platform::ui::LightElement> {
        return std::make_unique<renderers::NotificationRenderer>();
    });
    list_ = addElement(std::move(list));
}

NotificationsMain::~NotificationsMain() = default;

void NotificationsMain::setModel(NotificationsMainPresenter* model)
{
    if (model == model_)
        return;
    model_ = model;
    itemsChanged_.reset();
    if (model_)
        itemsChanged_ = model_->listen(NotificationsMainPresenter::ITEMS_CHANGED,
                                       [this](platform::events::Event&) { showItems(); });
    showItems();
}

void NotificationsMain::showItems()
{
    if (!list_)
        return;
    const auto& items = model_ ? model_->items() : nullptr;
    // A null collection clears the provider, while an empty one still gets a provider.
    list_->setDataProvider(items ? platform::ui::ItemList::of(items) : nullptr);
}

} // namespace tivora::ui::views
