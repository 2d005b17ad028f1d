/*
 * Holds one task list and an edit state of pull or push, and announces changes to either on the
 * presenter itself. Row taps and back presses go the other way, as requests through the borrowed
 * dispatcher.
 */
#include "ui/views/taskList/PlainListPresenter.h"

#include <utility>

#include "ui/views/taskList/ListRequests.h"

namespace tivora::ui::views {

PlainListPresenter::PlainListPresenter(platform::events::EventDispatcher& dispatcher)
    : dispatcher_(dispatcher), editState_(*this, EDIT_STATE_CHANGED, PULL)
{}

PlainListPresenter::~PlainListPresenter() = default;

void PlainListPresenter::setItems(TaskListPtr list)
{
    if (list != items_) {
        // The old subscription ends before the list is replaced, so a list no longer held can't
        // announce through this presenter.
        itemsSubscription_.reset();
        items_ = std::move(list);
        if (items_)
            itemsSubscription_ = items_->listen(model::TaskList::Event::COLLECTION_CHANGE,
                                                [this](platform::events::Event&) { announce(ITEMS_EXIST_CHANGED); });
    }
    announce(ITEMS_CHANGED);
}

void PlainListPresenter::setEditMode(bool on)
{
    editState_.assign(on ? PUSH : PULL);
    if (items_)
        items_->setEditMode(on);
    // This comes after the list has switched, so whoever reacts finds the tasks already in the new
    // mode.
    editState_.announce();
    if (!on)
        announce(EDIT_MODE_CHANGED);
}

void PlainListPresenter::taskSelected(const TaskPtr& task)
{
    ListRequests::view(dispatcher_, task);
}

void PlainListPresenter::goBack()
{
    ListRequests::goBack(dispatcher_);
}

void PlainListPresenter::navigationChangeHandler(platform::events::Event&)
{
    // Outside edit mode a navigation must not touch the list or announce anything.
    if (editState() == PUSH)
        setEditMode(false);
}

std::vector<PlainListPresenter::TaskPtr> PlainListPresenter::selected() const
{
    return items_ ? items_->getSelected() : std::vector<TaskPtr>{};
}

void PlainListPresenter::announce(const char* type)
{
    platform::events::Event changed(type);
    dispatchEvent(changed);
}

} // namespace tivora::ui::views
