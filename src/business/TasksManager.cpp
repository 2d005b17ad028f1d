/*
 * Serves task lists on demand and carries each reported change into them. A read that finds no
 * list sends a load request; the matching setter builds the list in held_ and then announces it,
 * so listeners read again. Lists of one item depend on the current section, which must be set
 * first. For a changed task, TaskBuckets names the sections, held_ supplies the shared instance
 * and its lists, and requestStats asks for the counters. The change methods return results that
 * describe the change, and an update relies on a copy taken before the held task is overwritten.
 */
#include "business/TasksManager.h"

#include <utility>

#include "business/TaskBuckets.h"
#include "events/NavigationEvent.h"
#include "events/TaskCollectionEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::business {

namespace {

using model::ChangeResult;
using model::Task;
using NS = model::NavigationSection;

// A held task with this version is reported by taskUpdated as created rather than updated.
constexpr const char* VIRTUAL = "VIRTUAL";

// How a save changed a task, decided once in this order.
enum class Change { Done, Order, Update };

// Two sections without an item match, and one with an item never matches one without. Items of
// different or unknown kinds count as different, so setCurrentSection announces the change rather
// than missing it.
bool sameItem(const ui::Section& a, const ui::Section& b)
{
    if (!a.hasItem() || !b.hasItem())
        return a.hasItem() == b.hasItem();
    if (const auto* text = std::any_cast<std::string>(&a.itemId()))
        if (const auto* other = std::any_cast<std::string>(&b.itemId()))
            return *text == *other;
    if (auto day = a.futureDate())
        return day == b.futureDate();
    return false;
}

// A grouping and its task page share one event, because readItemList accepts either id for the
// same lists. Any section not named here, the inbox for instance, gives the general event.
const char* changeEventOf(const std::string& sectionId)
{
    if (sectionId == NS::PROJECTS || sectionId == NS::PROJECT_TASKS)
        return TasksManager::PROJECT_CHANGED;
    if (sectionId == NS::CONTEXTS || sectionId == NS::CONTEXT_TASKS)
        return TasksManager::CONTEXT_CHANGED;
    if (sectionId == NS::TAGS || sectionId == NS::TAG_TASKS)
        return TasksManager::TAG_CHANGED;
    if (sectionId == NS::FUTURE)
        return TasksManager::FUTURE_CHANGED;
    return TasksManager::SECTION_CHANGED;
}

bool isGrouping(const std::string& sectionId)
{
    return sectionId == NS::PROJECTS || sectionId == NS::CONTEXTS || sectionId == NS::TAGS;
}

// The counter request of a matching bucket: groupings ask for their menu total.
TaskBuckets::SectionPtr counterOf(const TaskBuckets::SectionPtr& bucket)
{
    // Dropping the item makes requests equal: a task with tags "a" and "b" asks twice for the tags
    // total, which requestStats merges only while counters are held back.
    if (isGrouping(*bucket->id()))
        return std::make_shared<ui::Section>(bucket->id());
    return bucket;
}

// Archives and trash still get list changes, but no counter request.
bool isCounted(const std::string& sectionId)
{
    return sectionId != NS::ARCHIVES && sectionId != NS::TRASH;
}

} // namespace

// The dispatcher is kept by reference and must outlive the manager. The occurrence horizon starts
// five months after the moment of construction.
TasksManager::TasksManager(platform::events::EventDispatcher& appDispatcher)
    : appDispatcher_(appDispatcher), maxDateAdded_(platform::date::addMonths(platform::date::now(), 5))
{}

TasksManager::~TasksManager() = default;

void TasksManager::setUser(std::shared_ptr<model::User> user)
{
    if (user != user_)
        user_ = std::move(user);
}

void TasksManager::setCurrentSection(const SectionPtr& section)
{
    if (!section)
        return;
    if (currentSection_ && currentSection_->id() == section->id() && sameItem(*currentSection_, *section))
        return;
    // Stored before the event goes out, so a listener that reads a list from its handler already
    // gets the one of the new section.
    currentSection_ = *section;
    announce(changeEventOf(section->id().value_or("")));
}

// Bucket lists ------------------------------------------------------------------------

std::shared_ptr<model::TodayList> TasksManager::todayTasks()
{
    return readBucket(held_.today, events::TaskCollectionEvent::GET_TODAY);
}
std::shared_ptr<model::InboxList> TasksManager::inboxTasks()
{
    return readBucket(held_.inbox, events::TaskCollectionEvent::GET_INBOX);
}
std::shared_ptr<model::NextList> TasksManager::nextTasks()
{
    return readBucket(held_.next, events::TaskCollectionEvent::GET_NEXT);
}
std::shared_ptr<model::WaitingList> TasksManager::waitingTasks()
{
    return readBucket(held_.waiting, events::TaskCollectionEvent::GET_WAITING);
}
std::shared_ptr<model::RepeatingList> TasksManager::repeatingTasks()
{
    return readBucket(held_.repeating, events::TaskCollectionEvent::GET_REPEATING);
}
std::shared_ptr<model::ArchiveList> TasksManager::archivedTasks()
{
    return readBucket(held_.archives, events::TaskCollectionEvent::GET_ARCHIVED);
}
std::shared_ptr<model::TrashList> TasksManager::trashedTasks()
{
    return readBucket(held_.trash, events::TaskCollectionEvent::GET_DELETED);
}
std::shared_ptr<model::DelayedList> TasksManager::delayedTasks()
{
    return readBucket(held_.delayed, events::TaskCollectionEvent::GET_DELAYED);
}

void TasksManager::setTodayTasks(Rows rows)
{
    buildBucket(held_.today, std::move(rows), NS::TODAY, TODAY_CHANGED);
}
void TasksManager::setInboxTasks(Rows rows)
{
    buildBucket(held_.inbox, std::move(rows), NS::INBOX, INBOX_CHANGED);
}
void TasksManager::setNextTasks(Rows rows)
{
    buildBucket(held_.next, std::move(rows), NS::NEXT, NEXT_CHANGED);
}
void TasksManager::setWaitingTasks(Rows rows)
{
    buildBucket(held_.waiting, std::move(rows), NS::WAITING, WAITING_CHANGED);
}
void TasksManager::setRepeatingTasks(Rows rows)
{
    buildBucket(held_.repeating, std::move(rows), NS::REPEATING, REPEATING_CHANGED);
}
void TasksManager::setArchivedTasks(Rows rows)
{
    buildBucket(held_.archives, std::move(rows), NS::ARCHIVES, ARCHIVES_CHANGED);
}
void TasksManager::setTrashedTasks(Rows rows)
{
    buildBucket(held_.trash, std::move(rows), NS::TRASH, TRASHED_CHANGED);
}
void TasksManager::setDelayedTasks(Rows rows)
{
    buildBucket(held_.delayed, std::move(rows), NS::BACKBURNER, DELAYED_CHANGED);
}

template <typename L>
std::shared_ptr<L> TasksManager::readBucket(const std::shared_ptr<L>& list, const char* loadRequest)
{
    // No request is remembered as under way: every read of a list not held asks again.
    if (!list)
        requestLoad(loadRequest);
    // `list` refers to the held member itself, so a list built while the request was being
    // dispatched is already returned here.
    return list;
}

template <typename L>
void TasksManager::buildBucket(std::shared_ptr<L>& list, Rows rows, const char* id, const char* changeEvent)
{
    // `list` is the held member passed by reference, so the new list must be in place before the
    // event makes listeners read it.
    held_.holdBucket(list, std::move(rows), id, userId());
    announce(changeEvent);
}

// Lists of one item ---------------------------------------------------------------------

std::shared_ptr<model::ProjectList> TasksManager::projectTasks()
{
    return readItemList<model::ProjectList>(held_.byProject, NS::PROJECTS, NS::PROJECT_TASKS,
                                            events::TaskCollectionEvent::GET_PROJECT);
}
std::shared_ptr<model::ContextList> TasksManager::contextTasks()
{
    return readItemList<model::ContextList>(held_.byContext, NS::CONTEXTS, NS::CONTEXT_TASKS,
                                            events::TaskCollectionEvent::GET_CONTEXT);
}
std::shared_ptr<model::TagList> TasksManager::tagTasks()
{
    return readItemList<model::TagList>(held_.byTag, NS::TAGS, NS::TAG_TASKS, events::TaskCollectionEvent::GET_TAG);
}

template <typename L>
std::shared_ptr<L> TasksManager::readItemList(const HeldTasks::ById<L>& lists, const char* id, const char* pageId,
                                              const char* loadRequest)
{
    // With the project section current and item "p1", the list under "p1" is returned, or
    // requested with "p1" and none given. Another section, or one without an item, gives none and
    // sends no request.
    if (!currentSection_ || !currentSection_->hasItem())
        return nullptr;
    const auto& sectionId = currentSection_->id();
    if (sectionId != id && sectionId != pageId)
        return nullptr;
    const auto item = currentSection_->itemText();
    if (auto held = HeldTasks::find(lists, item))
        return held;
    requestLoad(loadRequest, *item);
    return nullptr;
}

std::shared_ptr<model::FutureList> TasksManager::futureTasks()
{
    if (!currentSection_ || currentSection_->id() != NS::FUTURE)
        return nullptr;
    if (!currentSection_->hasItem())
        return held_.currentDay;
    auto day = currentSection_->futureDate();
    if (!day)
        return nullptr;
    if (auto held = HeldTasks::find(held_.byDay, day->id())) {
        // Remembered only when found: while another day is loading, this read gives none and the
        // earlier day stays the one shown for a section without an item.
        held_.currentDay = held;
        return held;
    }
    requestLoad(events::TaskCollectionEvent::GET_FUTURE, day);
    return nullptr;
}

void TasksManager::setProjectTasks(const std::string& projectId, Rows rows)
{
    held_.holdProjectList(projectId, std::move(rows), userId());
    announce(PROJECT_CHANGED);
}

void TasksManager::setContextTasks(const std::string& contextId, Rows rows)
{
    held_.holdContextList(contextId, std::move(rows), userId());
    announce(CONTEXT_CHANGED);
}

void TasksManager::setTagTasks(const std::string& tagId, Rows rows)
{
    held_.holdTagList(tagId, std::move(rows), userId());
    announce(TAG_CHANGED);
}

void TasksManager::setFutureTasks(const DayPtr& day, Rows rows)
{
    // Without a day there is no key to hold the list under, so the rows are dropped and nothing is
    // announced.
    if (!day)
        return;
    held_.holdDayList(day, std::move(rows), userId());
    announce(FUTURE_CHANGED);
}

std::string TasksManager::setSearchTasks(const std::string& text, Rows rows)
{
    // Must be worked out before the rows are moved into held_ on the next step.
    const bool found = rows && !rows->empty();
    held_.holdSearchList(text, std::move(rows), userId());
    announce(SEARCH_CHANGED);
    return found ? "" : NO_SEARCH_RESULTS;
}

std::shared_ptr<model::TaskList> TasksManager::currentSectionTasks()
{
    if (!currentSection_)
        return held_.current;
    // The key is the section id followed directly by the item text. If no list is registered under
    // it, the last one found is returned, so a caller can get the previous section's list until
    // the new one is registered.
    const std::string key = currentSection_->id().value_or("") + currentSection_->itemText().value_or("");
    if (auto found = held_.registered(key))
        held_.current = found;
    return held_.current;
}

TasksManager::TaskPtr TasksManager::heldTask(const std::string& id) const
{
    return held_.task(id);
}

std::optional<std::string> TasksManager::userId() const
{
    return user_ ? user_->id() : std::nullopt;
}

void TasksManager::announce(const char* type)
{
    platform::events::Event event(type);
    dispatchEvent(event);
}

void TasksManager::requestLoad(const char* type, std::any item)
{
    events::TaskCollectionEvent request(type);
    request.itemId = std::move(item);
    appDispatcher_.dispatchEvent(request);
}

void TasksManager::requestStats(const SectionPtr& section)
{
    // While counters are held back, requests are compared by their text and the first of each is
    // kept in order: next, today, next is held as next, today. Otherwise each request goes out at
    // once, repeats included.
    if (heldCounters_) {
        const std::string key = section->toString();
        for (const auto& held : *heldCounters_)
            if (held->toString() == key)
                return;
        heldCounters_->push_back(section);
        return;
    }
    events::NavigationEvent request(events::NavigationEvent::GET_STATS);
    request.section = section;
    appDispatcher_.dispatchEvent(request);
}

void TasksManager::requestStats(const char* sectionId)
{
    requestStats(std::make_shared<ui::Section>(std::string(sectionId)));
}

// Changes of one task -------------------------------------------------------------------

std::shared_ptr<model::TaskList> TasksManager::listOfBucket(const ui::Section& section)
{
    // Reading a bucket goes through its getter, so a list not held yet is requested. Day, project,
    // context and tag lists are only looked up: one that was never opened has nothing to update
    // and loads when first read.
    const std::string id = section.id().value_or("");
    const auto item = section.itemText();
    if (id == NS::INBOX)
        return inboxTasks();
    if (id == NS::NEXT)
        return nextTasks();
    if (id == NS::TODAY)
        return todayTasks();
    if (id == NS::WAITING)
        return waitingTasks();
    if (id == NS::BACKBURNER)
        return delayedTasks();
    if (id == NS::FUTURE)
        return HeldTasks::find(held_.byDay, item);
    if (id == NS::PROJECTS)
        return HeldTasks::find(held_.byProject, item);
    if (id == NS::CONTEXTS)
        return HeldTasks::find(held_.byContext, item);
    if (id == NS::TAGS)
        return HeldTasks::find(held_.byTag, item);
    if (id == NS::ARCHIVES)
        return archivedTasks();
    if (id == NS::TRASH)
        return trashedTasks();
    if (id == NS::REPEATING)
        return repeatingTasks();
    return nullptr;
}

ChangeResult TasksManager::taskAdded(const TaskPtr& task, bool silent)
{
    ChangeResult result(ChangeResult::CREATE);
    result.newItem = task;
    if (!task)
        return result;
    // Held before any list is touched, so a list built later from rows finds this instance instead
    // of making a second one.
    held_.hold(task);

    bool filedInFuture = false;
    // For a processed task due today in project "p1" the notices of today, future and the project
    // follow one another, and the project's remains.
    for (const auto& bucket : TaskBuckets::findMatchingBuckets(*task)) {
        const std::string& id = *bucket->id();
        // The last matching bucket names the notice.
        if (auto message = TaskBuckets::addedMessage(id))
            result.message = std::move(message);
        if (auto list = listOfBucket(*bucket))
            list->push(task, silent);
        if (isCounted(id))
            requestStats(counterOf(bucket));
        filedInFuture = filedInFuture || id == NS::FUTURE;
    }
    // The bucket in the loop asked for the counter of its day only; this asks for the section as a
    // whole.
    if (filedInFuture)
        requestStats(NS::FUTURE);
    return result;
}

// Pass a separate object, not the held instance itself: old and new state would then be the same,
// and no change of done state or priority could be seen.
TasksManager::Results TasksManager::taskUpdated(const TaskPtr& task, bool sideEffects)
{
    if (!task)
        return {};
    auto held = heldTask(task->id().value_or(""));
    auto days = TaskBuckets::findMatchingDates(*task);
    // A task not held has no earlier state to compare, so it is taken as a silent addition and the
    // steps for repeating tasks below are skipped.
    if (!held)
        return {taskAdded(task, true)};

    // The notice and the copy must both be taken before copyFrom, which overwrites the only
    // earlier state.
    const std::string message = TaskBuckets::getUpdatedTaskMessage(*held, *task);
    auto oldCopy = std::make_shared<Task>(*held);
    // The days of the old state are counted again too: a due date moved from the 3rd to the 5th
    // changes both cells.
    for (auto& day : TaskBuckets::findMatchingDates(*oldCopy))
        days.push_back(std::move(day));
    // Copied in place, so the lists sharing this instance show the new values without having the
    // object exchanged.
    held->copyFrom(*task);
    const auto lists = held_.listsConcerning(*oldCopy, *held);

    // Exactly one kind is chosen. If a save changes both the done state and the priority, lists
    // hear only of the done state.
    Change change = Change::Update;
    if (oldCopy->isDone() != held->isDone()) {
        change = Change::Done;
        for (const auto& list : lists)
            list->taskDoneUpdated(held);
        if (sideEffects)
            dispatchNextOnCompletion(*task);
    } else if (oldCopy->priority() != held->priority()) {
        change = Change::Order;
        for (const auto& list : lists)
            list->taskOrderUpdated(held);
    } else {
        for (const auto& list : lists)
            list->taskUpdated(held);
    }

    // These ten totals are requested on each update, without working out which of them the change
    // touched.
    for (const char* id : {NS::NEXT, NS::TODAY, NS::INBOX, NS::WAITING, NS::FUTURE, NS::PROJECTS, NS::CONTEXTS,
                           NS::TAGS, NS::BACKBURNER, NS::REPEATING})
        requestStats(id);
    for (const auto& day : days)
        requestStats(day);

    Results results;
    // The version comes from the copy, since the held task already carries the saved one. This
    // result goes first; those of the used date and the rule step follow it.
    ChangeResult first(oldCopy->version() == VIRTUAL ? ChangeResult::CREATE : ChangeResult::UPDATE);
    first.oldItem = oldCopy;
    first.newItem = held;
    first.message = message;
    results.push_back(std::move(first));
    if (oldCopy->occurrenceDate()) {
        // The occurrence date this task was made from is used up.
        ChangeResult dateUsed(ChangeResult::DELETE);
        // The date is identified by the id of the task itself.
        dateUsed.oldItem = std::make_shared<model::RecurrenceDate>(oldCopy->id());
        results.push_back(std::move(dateUsed));
    }
    if (sideEffects)
        ruleStep(oldCopy, held, *task, results);
    // Runs only when neither the done state nor the priority changed, and does so without regard
    // to `sideEffects`.
    if (change == Change::Update)
        instancesStep(oldCopy, held);
    return results;
}

ChangeResult TasksManager::taskDeleted(const TaskPtr& task)
{
    ChangeResult result(ChangeResult::DELETE);
    if (!task)
        return result;
    auto held = heldTask(task->id().value_or(""));
    // A copy of the held state is preferred to the caller's, and later changes to either object do
    // not reach the result. A task not held still yields a result, but touches no list or counter.
    result.oldItem = std::make_shared<Task>(held ? *held : *task);
    if (!held)
        return result;

    // `held` keeps the task alive after its removal, as its buckets are still needed for the
    // counters below.
    held_.removeEverywhere(held);

    for (const auto& bucket : TaskBuckets::findMatchingBuckets(*held))
        if (isCounted(*bucket->id()))
            requestStats(counterOf(bucket));
    // Asked for even if the task had no date, in addition to the counter of its own day.
    requestStats(NS::FUTURE);
    return result;
}

} // namespace tivora::business
