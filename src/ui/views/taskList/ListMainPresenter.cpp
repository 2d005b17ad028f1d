/*
 * Combines one full task list with one filter into the view a screen shows, and turns the screen's
 * actions into requests. Another list, a changed collection or a chosen filter value ends in
 * refresh, which derives view_ again and announces it; the option rows are rebuilt only for
 * setTasks and the list's filters event. Ordering, moves and quick add change nothing in the
 * list's membership here but send requests, and an order event on the dispatcher ends edit mode.
 * filter_ must never be null, since it is read without a check.
 */
#include "ui/views/taskList/ListMainPresenter.h"

#include <utility>

#include "events/BulkEditEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/NavigationSection.h"
#include "model/constants/Order.h"
#include "ui/model/Section.h"
#include "ui/views/taskList/ActionOptions.h"
#include "ui/views/taskList/FilterOptions.h"
#include "ui/views/taskList/ListRequests.h"
#include "utils/TaskOrderUtil.h"

namespace tivora::ui::views {

namespace {

// The filter holds a vector per criterion; this presenter puts at most one value in each, so the
// first is the chosen one.
template <typename Row> std::optional<Row> firstOf(const std::vector<Row>& values)
{
    if (values.empty())
        return std::nullopt;
    return values.front();
}

// Clearing comes first, so a new value replaces the old one and an empty optional just switches
// the criterion off.
template <typename Row> void chooseOne(std::vector<Row>& values, std::optional<Row> row)
{
    values.clear();
    if (row)
        values.push_back(std::move(*row));
}

} // namespace

ListMainPresenter::ListMainPresenter(platform::events::EventDispatcher& dispatcher)
    : dispatcher_(dispatcher), filter_(std::make_shared<TaskFilter>()), editState_(*this, EDIT_STATE_CHANGED, PULL)
{
    orderSubscription_ =
        dispatcher_.listen(events::TaskEvent::ORDER, [this](platform::events::Event& event) { orderHandler(event); });
}

ListMainPresenter::~ListMainPresenter() = default;

void ListMainPresenter::setTasks(TaskListPtr list)
{
    if (list != full_) {
        if (full_)
            full_->setEditMode(false);
        // The handlers work on full_, so those of the old list are dropped before the pointer
        // changes. Setting the same list again skips this block and keeps its subscriptions.
        listSubscriptions_.clear();
        full_ = std::move(list);
        if (full_) {
            listSubscriptions_.push_back(full_->listen(model::TaskList::Event::COLLECTION_CHANGE,
                                                       [this](platform::events::Event&) { listChanged(); }));
            listSubscriptions_.push_back(
                full_->listen(model::TaskList::FILTERS_CHANGE, [this](platform::events::Event&) { rebuildOptions(); }));
        }
    }
    // rebuildOptions dereferences full_ unchecked; this test and the subscription above, made only
    // for a real list, are what keep null away from it.
    if (full_)
        rebuildOptions();
    refresh();
}

void ListMainPresenter::setTagsIndex(TagsIndexPtr index)
{
    tagsIndex_ = std::move(index);
    rebuildTags();
}

void ListMainPresenter::refresh()
{
    // A filtered view is a separate list that does not follow the full one, so it is made anew
    // after each change. Without filters view_ and full_ are the same object, and both may be
    // null.
    if (full_ && filter_->hasFilters())
        view_ = std::make_shared<model::TaskList>(filter_->filter(full_->items()));
    else
        view_ = full_;
    announce(TASKS_CHANGED);
}

// A change that leaves nothing to show while the filters hide the rest shows it all.
void ListMainPresenter::listChanged()
{
    announce(ITEMS_EXIST_CHANGED);
    refresh();
    // With five tasks and a filter that passes one, removing that one empties the view; the reset
    // then brings back the other four. resetFilters refreshes by itself, so TASKS_CHANGED goes out
    // a second time. Choosing a filter value calls refresh directly and skips this step, so a
    // choice that matches nothing leaves the view empty.
    if (view_ && view_->empty() && filter_->hasFilters())
        resetFilters();
}

void ListMainPresenter::rebuildOptions()
{
    FilterOptions::fillFlags(flags_, *full_);
    announce(FLAGS_CHANGED);
    FilterOptions::fillEnergies(energies_, *full_);
    announce(ENERGIES_CHANGED);
    FilterOptions::fillTimes(times_, *full_);
    announce(TIMES_CHANGED);
    rebuildTags();
    FilterOptions::fillNames(contexts_, full_->contexts());
    announce(CONTEXTS_CHANGED);
    FilterOptions::fillNames(people_, full_->people());
    announce(PEOPLE_CHANGED);
    FilterOptions::fillDates(dates_, *full_);
    announce(DATES_CHANGED);
}

// Without both the index and a list the tag rows are only emptied, silently.
void ListMainPresenter::rebuildTags()
{
    // The index and the list may arrive in either order; whichever comes second fills the rows.
    if (!tagsIndex_ || !full_) {
        tags_.removeAll();
        return;
    }
    FilterOptions::fillTags(tags_, *full_, *tagsIndex_);
    announce(TAGS_CHANGED);
}

ListMainPresenter::Name ListMainPresenter::selectedContext() const
{
    return firstOf(filter_->contexts);
}
ListMainPresenter::Code ListMainPresenter::selectedEnergy() const
{
    return firstOf(filter_->energy);
}
ListMainPresenter::Code ListMainPresenter::selectedFlag() const
{
    return firstOf(filter_->flag);
}
ListMainPresenter::Code ListMainPresenter::selectedTime() const
{
    return firstOf(filter_->time);
}
ListMainPresenter::Name ListMainPresenter::selectedPerson() const
{
    return firstOf(filter_->people);
}
ListMainPresenter::TagPtr ListMainPresenter::selectedTag() const
{
    return firstOf(filter_->tag).value_or(nullptr);
}
ListMainPresenter::Code ListMainPresenter::selectedDate() const
{
    return firstOf(filter_->date);
}

void ListMainPresenter::filterByContext(Name row)
{
    chooseOne(filter_->contexts, std::move(row));
    refresh();
}

void ListMainPresenter::filterByEnergy(Code row)
{
    chooseOne(filter_->energy, std::move(row));
    refresh();
}

void ListMainPresenter::filterByFlag(Code row)
{
    chooseOne(filter_->flag, std::move(row));
    refresh();
}

void ListMainPresenter::filterByTime(Code row)
{
    chooseOne(filter_->time, std::move(row));
    refresh();
}

void ListMainPresenter::filterByTag(TagPtr row)
{
    // A null tag has to become an empty optional: wrapped as it is, it would count as a value and
    // leave a null entry in the filter.
    chooseOne(filter_->tag, row ? std::optional<TagPtr>(std::move(row)) : std::nullopt);
    refresh();
}

void ListMainPresenter::filterByPerson(Name row)
{
    chooseOne(filter_->people, std::move(row));
    refresh();
}

void ListMainPresenter::filterByDate(Code row)
{
    chooseOne(filter_->date, std::move(row));
    refresh();
}

void ListMainPresenter::resetFilters()
{
    filter_->contexts.clear();
    filter_->energy.clear();
    filter_->flag.clear();
    filter_->time.clear();
    filter_->people.clear();
    filter_->tag.clear();
    filter_->date.clear();
    refresh();
}

bool ListMainPresenter::showList() const
{
    return full_ && !full_->empty();
}

bool ListMainPresenter::showInlineHelp() const
{
    return full_ && full_->empty();
}

std::vector<ActionOption> ListMainPresenter::orderOptions() const
{
    return ActionOptions::order(assets_);
}

void ListMainPresenter::taskSelected(const TaskPtr& task)
{
    ListRequests::view(dispatcher_, task);
}

void ListMainPresenter::setEditMode(bool on)
{
    // The tasks are switched between assigning the state and announcing it, so whoever hears the
    // announcement finds the full list already in the new mode.
    editState_.assign(on ? PUSH : PULL);
    if (full_)
        full_->setEditMode(on);
    editState_.announce();
    if (!on)
        announce(EDIT_MODE_CHANGED);
}

void ListMainPresenter::orderTasks(const ActionOption& option)
{
    if (!full_ || !view_)
        return;
    using model::Order;
    using utils::TaskOrderUtil;
    // Insert acts on the view, so tasks hidden by a filter do not become insertable when the view
    // is a filtered one.
    if (option.id == Order::INSERT) {
        view_->setInsertMode(true);
        return;
    }
    // First and Last work from the full list alone, while Up and Down also need the view. An
    // option with any other id leaves this empty, and bulk sends nothing for an empty vector.
    std::vector<TaskPtr> changed;
    if (option.id == Order::FIRST)
        changed = TaskOrderUtil::placeFirst(*full_);
    else if (option.id == Order::LAST)
        changed = TaskOrderUtil::placeLast(*full_);
    else if (option.id == Order::UP)
        changed = TaskOrderUtil::moveUp(*full_, *view_);
    else if (option.id == Order::DOWN)
        changed = TaskOrderUtil::moveDown(*full_, *view_);
    ListRequests::bulk(dispatcher_, events::BulkEditEvent::ORDER, std::move(changed));
}

void ListMainPresenter::moveTasks(const ActionOption& option)
{
    if (!full_)
        return;
    // The selection is read from the full list, not from the view. Trash needs no target section;
    // any other id becomes the section the tasks move to.
    if (option.id == model::NavigationSection::TRASH)
        ListRequests::bulk(dispatcher_, events::BulkEditEvent::DELETE, full_->getSelected());
    else
        ListRequests::bulk(dispatcher_, events::BulkEditEvent::MOVE, full_->getSelected(),
                           std::make_shared<Section>(option.id));
}

void ListMainPresenter::addTask(const std::string& title)
{
    ListRequests::quickAdd(dispatcher_, full_.get(), title);
}

void ListMainPresenter::goBack()
{
    ListRequests::goBack(dispatcher_);
}

void ListMainPresenter::print()
{
    ListRequests::print(dispatcher_, view_);
}

void ListMainPresenter::navigationChangeHandler(platform::events::Event&)
{
    // The check spares listeners an EDIT_MODE_CHANGED on each navigation outside edit mode;
    // orderHandler has no such check and announces every time.
    if (editState() == PUSH)
        setEditMode(false);
}

void ListMainPresenter::orderHandler(platform::events::Event&)
{
    setEditMode(false);
}

void ListMainPresenter::announce(const char* type)
{
    platform::events::Event changed(type);
    dispatchEvent(changed);
}

void ListMainPresenter::announceSelectedValues()
{
    // Needed when the whole filter object is swapped, as all seven chosen values may then differ
    // at once.
    for (const char* type :
         {SELECTED_PERSON_CHANGED, SELECTED_CONTEXT_CHANGED, SELECTED_FLAG_CHANGED, SELECTED_ENERGY_CHANGED,
          SELECTED_TIME_CHANGED, SELECTED_TAG_CHANGED, SELECTED_DATE_CHANGED})
        announce(type);
}

} // namespace tivora::ui::views
