/*
 * Extends the single-list presenter to many items by giving it a different filter for each item's
 * list. Beside the shown list it follows the list of all items, whose length alone decides when
 * ITEMS_CHANGED is announced and which takes part in the choice of inline help. Sections are
 * stored and announced, but the tasks themselves still arrive through setTasks.
 */
#include "ui/views/taskList/MultiListPresenter.h"

#include <utility>

#include "ui/views/taskList/ActionOptions.h"

namespace tivora::ui::views {

MultiListPresenter::MultiListPresenter(platform::events::EventDispatcher& dispatcher, std::string listIdProperty,
                                       std::array<const char*, 2> validSections)
    : ListMainPresenter(dispatcher), listIdProperty_(std::move(listIdProperty)), validSections_(validSections)
{}

void MultiListPresenter::setTasks(TaskListPtr list)
{
    if (!list) {
        ListMainPresenter::setTasks(nullptr);
        return;
    }
    // The first visit creates a null entry, filled just below; lists without an item id share the
    // entry under the empty key. The filter must be in place before the base call, which derives
    // the view with it, and the chosen values are announced once that view exists.
    auto& filter = filtersByItem_[itemIdOf(*list).value_or("")];
    if (!filter)
        filter = std::make_shared<TaskFilter>();
    useFilter(filter);
    ListMainPresenter::setTasks(std::move(list));
    announceSelectedValues();
}

void MultiListPresenter::takeItems(std::shared_ptr<platform::events::EventDispatcher> items,
                                   std::function<std::size_t()> length)
{
    itemsSubscription_.reset();
    items_ = std::move(items);
    // The function reads the list through a raw pointer, so it is kept only together with items_,
    // which owns that list.
    itemsLength_ = items_ ? std::move(length) : std::function<std::size_t()>{};
    seenLength_ = itemsLength_ ? itemsLength_() : 0;
    if (items_)
        itemsSubscription_ =
            items_->listen(model::TaskList::Event::COLLECTION_CHANGE, [this](platform::events::Event&) {
                // Going from three items to four is announced; a change that leaves three is not.
                const std::size_t now = itemsLength_();
                if (now == seenLength_)
                    return;
                seenLength_ = now;
                announce(ITEMS_CHANGED);
            });
    announce(ITEMS_CHANGED);
}

void MultiListPresenter::setCurrentSection(SectionPtr section)
{
    if (!section || section == currentSection_ || !section->hasItem() || !section->id())
        return;
    const auto& id = *section->id();
    if (id != validSections_[0] && id != validSections_[1])
        return;
    currentSection_ = std::move(section);
    announce(ITEM_CHANGED);
}

std::string MultiListPresenter::itemName() const
{
    return fullList() ? fullList()->title() : std::string();
}

bool MultiListPresenter::showingItems() const
{
    return itemsLength_ && itemsLength_() > 0;
}

bool MultiListPresenter::showInlineHelp() const
{
    // Before the items are known there is no help; with none at all it shows even without a task
    // list.
    if (!itemsLength_)
        return false;
    if (itemsLength_() == 0)
        return true;
    return fullList() && fullList()->empty();
}

std::vector<ActionOption> MultiListPresenter::moveOptions() const
{
    return {ActionOptions::today(assets()), ActionOptions::backburner(assets()), ActionOptions::trash(assets())};
}

} // namespace tivora::ui::views
