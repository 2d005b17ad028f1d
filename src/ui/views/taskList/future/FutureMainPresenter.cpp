/*
 * Keeps the strip of days, the chosen day and that day's list, and turns user actions into
 * requests. State changes are announced on the presenter itself, while navigation and task
 * requests go out through dispatcher_. Choosing a day does not touch the list, which arrives
 * separately through setTasks.
 */
#include "ui/views/taskList/future/FutureMainPresenter.h"

#include <any>
#include <utility>

#include "events/NavigationEvent.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskList/ListRequests.h"

namespace tivora::ui::views {

FutureMainPresenter::FutureMainPresenter(platform::events::EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

FutureMainPresenter::~FutureMainPresenter() = default;

void FutureMainPresenter::setTasks(TaskListPtr list)
{
    if (list == tasks_)
        return;
    // Ended before the list is replaced, so a change in the former list is no longer announced
    // here.
    tasksSubscription_.reset();
    tasks_ = std::move(list);
    if (tasks_)
        tasksSubscription_ = tasks_->listen(model::TaskList::Event::COLLECTION_CHANGE,
                                            [this](platform::events::Event&) { announce(ITEMS_EXIST_CHANGED); });
    announce(TASKS_CHANGE);
}

void FutureMainPresenter::setDates(DaysPtr days)
{
    if (days && days != dates_ && selectedDate_) {
        // Matched by id because a new strip may hold other objects for the same days; a day it
        // lacks stays chosen.
        if (auto same = days->find(selectedDate_->id())) {
            selectedDate_ = std::move(same);
            announce(ITEM_SELECTED_CHANGED);
        }
    }
    dates_ = std::move(days);
    announce(DATES_CHANGED);
}

void FutureMainPresenter::setCurrentSection(SectionPtr section)
{
    currentSection_ = std::move(section);
    if (!currentSection_ || currentSection_->id() != model::NavigationSection::FUTURE || currentSection_->hasItem())
        return;
    // With a list already present a day is not chosen again.
    if (dates_ && dates_->length() > 0 && !tasks_)
        selectDay(dates_->getItemAt(0));
}

void FutureMainPresenter::selectDay(const DayPtr& day)
{
    if (!day || day == selectedDate_)
        return;
    events::NavigationEvent goTo(events::NavigationEvent::GO_TO, false, false, model::NavigationSection::FUTURE);
    // The item id carries the shared pointer itself, so a reader must any_cast to exactly DayPtr.
    goTo.section->setItemId(std::any(day));
    dispatcher_.dispatchEvent(goTo);
    selectedDate_ = day;
    announce(ITEM_SELECTED_CHANGED);
}

void FutureMainPresenter::taskSelected(const TaskPtr& task)
{
    ListRequests::view(dispatcher_, task);
}

void FutureMainPresenter::addTask(const std::string& title)
{
    ListRequests::quickAdd(dispatcher_, tasks_.get(), title);
}

void FutureMainPresenter::goBack()
{
    ListRequests::goBack(dispatcher_);
}

void FutureMainPresenter::announce(const char* type)
{
    platform::events::Event changed(type);
    dispatchEvent(changed);
}

} // namespace tivora::ui::views
