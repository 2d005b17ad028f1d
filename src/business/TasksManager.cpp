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

constexpr const char* VIRTUAL = "VIRTUAL";

// How a save changed a task, decided once in this order.
enum class Change { Done, Order, Update };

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
    if (isGrouping(*bucket->id()))
        return std::make_shared<ui::Section>(bucket->id());
    return bucket;
}

bool isCounted(const std::string& sectionId)
{
    return sectionId != NS::ARCHIVES && sectionId != NS::TRASH;
}

template <typename T> std::string nameIn(const TasksManager::Index<T>& index, const std::string& id)
{
    if (!index)
        return "";
    auto found = index->find(id);
    if (found == index->end() || !found->second)
        return "";
    return found->second->name().value_or("");
}

template <typename Map> typename Map::mapped_type findIn(const Map& map, const std::optional<std::string>& key)
{
    if (!key)
        return nullptr;
    auto found = map.find(*key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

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
    currentSection_ = *section;
    announce(changeEventOf(section->id().value_or("")));
}

// Bucket lists ------------------------------------------------------------------------

std::shared_ptr<model::TodayList> TasksManager::todayTasks()
{
    return readBucket(today_, events::TaskCollectionEvent::GET_TODAY);
}
std::shared_ptr<model::InboxList> TasksManager::inboxTasks()
{
    return readBucket(inbox_, events::TaskCollectionEvent::GET_INBOX);
}
std::shared_ptr<model::NextList> TasksManager::nextTasks()
{
    return readBucket(next_, events::TaskCollectionEvent::GET_NEXT);
}
std::shared_ptr<model::WaitingList> TasksManager::waitingTasks()
{
    return readBucket(waiting_, events::TaskCollectionEvent::GET_WAITING);
}
std::shared_ptr<model::RepeatingList> TasksManager::repeatingTasks()
{
    return readBucket(repeating_, events::TaskCollectionEvent::GET_REPEATING);
}
std::shared_ptr<model::ArchiveList> TasksManager::archivedTasks()
{
    return readBucket(archives_, events::TaskCollectionEvent::GET_ARCHIVED);
}
std::shared_ptr<model::TrashList> TasksManager::trashedTasks()
{
    return readBucket(trash_, events::TaskCollectionEvent::GET_DELETED);
}
std::shared_ptr<model::DelayedList> TasksManager::delayedTasks()
{
    return readBucket(delayed_, events::TaskCollectionEvent::GET_DELAYED);
}

void TasksManager::setTodayTasks(Rows rows)
{
    buildBucket(today_, std::move(rows), NS::TODAY, TODAY_CHANGED);
}
void TasksManager::setInboxTasks(Rows rows)
{
    buildBucket(inbox_, std::move(rows), NS::INBOX, INBOX_CHANGED);
}
void TasksManager::setNextTasks(Rows rows)
{
    buildBucket(next_, std::move(rows), NS::NEXT, NEXT_CHANGED);
}
void TasksManager::setWaitingTasks(Rows rows)
{
    buildBucket(waiting_, std::move(rows), NS::WAITING, WAITING_CHANGED);
}
void TasksManager::setRepeatingTasks(Rows rows)
{
    buildBucket(repeating_, std::move(rows), NS::REPEATING, REPEATING_CHANGED);
}
void TasksManager::setArchivedTasks(Rows rows)
{
    buildBucket(archives_, std::move(rows), NS::ARCHIVES, ARCHIVES_CHANGED);
}
void TasksManager::setTrashedTasks(Rows rows)
{
    buildBucket(trash_, std::move(rows), NS::TRASH, TRASHED_CHANGED);
}
void TasksManager::setDelayedTasks(Rows rows)
{
    buildBucket(delayed_, std::move(rows), NS::BACKBURNER, DELAYED_CHANGED);
}

template <typename L>
std::shared_ptr<L> TasksManager::readBucket(const std::shared_ptr<L>& list, const char* loadRequest)
{
    // No request is remembered as under way: every read of a list not held asks again.
    if (!list)
        requestLoad(loadRequest);
    return list;
}

template <typename L>
std::shared_ptr<L> TasksManager::buildBucket(std::shared_ptr<L>& list, Rows rows, const char* id,
                                             const char* changeEvent)
{
    list = std::make_shared<L>(useDictionary(std::move(rows)), std::string(id), userId());
    registerList(id, list);
    announce(changeEvent);
    return list;
}

// Lists of one item ---------------------------------------------------------------------

std::shared_ptr<model::ProjectList> TasksManager::projectTasks()
{
    return readItemList<model::ProjectList>(tasksByProject_, NS::PROJECTS, NS::PROJECT_TASKS,
                                            events::TaskCollectionEvent::GET_PROJECT);
}
std::shared_ptr<model::ContextList> TasksManager::contextTasks()
{
    return readItemList<model::ContextList>(tasksByContext_, NS::CONTEXTS, NS::CONTEXT_TASKS,
                                            events::TaskCollectionEvent::GET_CONTEXT);
}
std::shared_ptr<model::TagList> TasksManager::tagTasks()
{
    return readItemList<model::TagList>(tasksByTag_, NS::TAGS, NS::TAG_TASKS, events::TaskCollectionEvent::GET_TAG);
}

template <typename L, typename Map>
std::shared_ptr<L> TasksManager::readItemList(const Map& lists, const char* id, const char* pageId,
                                              const char* loadRequest)
{
    if (!currentSection_ || !currentSection_->hasItem())
        return nullptr;
    const auto& sectionId = currentSection_->id();
    if (sectionId != id && sectionId != pageId)
        return nullptr;
    const auto item = currentSection_->itemText();
    if (auto held = findIn(lists, item))
        return held;
    requestLoad(loadRequest, *item);
    return nullptr;
}

std::shared_ptr<model::FutureList> TasksManager::futureTasks()
{
    if (!currentSection_ || currentSection_->id() != NS::FUTURE)
        return nullptr;
    if (!currentSection_->hasItem())
        return currentFutureTasks_;
    auto day = currentSection_->futureDate();
    if (!day)
        return nullptr;
    if (auto held = findIn(tasksByDate_, day->id())) {
        currentFutureTasks_ = held;
        return held;
    }
    requestLoad(events::TaskCollectionEvent::GET_FUTURE, day);
    return nullptr;
}

void TasksManager::setProjectTasks(const std::string& projectId, Rows rows)
{
    auto list = std::make_shared<model::ProjectList>(useDictionary(std::move(rows)), NS::PROJECTS, userId());
    list->setProjectId(projectId);
    list->setProjectName(nameIn(projects_, projectId));
    tasksByProject_[projectId] = list;
    registerList(NS::PROJECTS + projectId, list);
    announce(PROJECT_CHANGED);
}

void TasksManager::setContextTasks(const std::string& contextId, Rows rows)
{
    auto list = std::make_shared<model::ContextList>(useDictionary(std::move(rows)), NS::CONTEXTS, userId());
    list->setContextId(contextId);
    list->setContextName(nameIn(contexts_, contextId));
    tasksByContext_[contextId] = list;
    registerList(NS::CONTEXTS + contextId, list);
    announce(CONTEXT_CHANGED);
}

void TasksManager::setTagTasks(const std::string& tagId, Rows rows)
{
    auto list = std::make_shared<model::TagList>(useDictionary(std::move(rows)), NS::TAGS, userId());
    list->setTagId(tagId);
    list->setTagName(nameIn(tags_, tagId));
    tasksByTag_[tagId] = list;
    registerList(NS::TAGS + tagId, list);
    announce(TAG_CHANGED);
}

void TasksManager::setFutureTasks(const DayPtr& day, Rows rows)
{
    if (!day)
        return;
    auto list = std::make_shared<model::FutureList>(useDictionary(std::move(rows)), NS::FUTURE, userId());
    list->setDate(day);
    tasksByDate_[day->id()] = list;
    registerList(NS::FUTURE + day->id(), list);
    announce(FUTURE_CHANGED);
}

std::string TasksManager::setSearchTasks(const std::string& text, Rows rows)
{
    const bool found = rows && !rows->empty();
    search_ = std::make_shared<model::TaskList>(useDictionary(std::move(rows)), NS::SEARCH, userId());
    registerList(NS::SEARCH + text, search_);
    announce(SEARCH_CHANGED);
    return found ? "" : NO_SEARCH_RESULTS;
}

std::shared_ptr<model::TaskList> TasksManager::currentSectionTasks()
{
    if (!currentSection_)
        return currentTasks_;
    const std::string key = currentSection_->id().value_or("") + currentSection_->itemText().value_or("");
    if (auto found = findIn(listsBySection_, key))
        currentTasks_ = found;
    return currentTasks_;
}

TasksManager::TaskPtr TasksManager::heldTask(const std::string& id) const
{
    auto found = allTasks_.find(id);
    return found == allTasks_.end() ? nullptr : found->second;
}

TasksManager::Tasks TasksManager::useDictionary(Rows rows)
{
    if (!rows)
        return {};
    for (auto& row : *rows) {
        if (!row || !row->id())
            continue;
        auto [held, inserted] = allTasks_.try_emplace(*row->id(), row);
        if (!inserted)
            row = held->second;
    }
    return std::move(*rows);
}

void TasksManager::registerList(const std::string& key, std::shared_ptr<model::TaskList> list)
{
    listsBySection_[key] = std::move(list);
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

std::vector<std::shared_ptr<model::TaskList>> TasksManager::heldBucketLists() const
{
    std::vector<std::shared_ptr<model::TaskList>> lists;
    for (std::shared_ptr<model::TaskList> list : std::initializer_list<std::shared_ptr<model::TaskList>>{
             next_, today_, inbox_, waiting_, archives_, delayed_, trash_, repeating_})
        if (list)
            lists.push_back(std::move(list));
    return lists;
}

std::shared_ptr<model::TaskList> TasksManager::listOfBucket(const ui::Section& section)
{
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
        return findIn(tasksByDate_, item);
    if (id == NS::PROJECTS)
        return findIn(tasksByProject_, item);
    if (id == NS::CONTEXTS)
        return findIn(tasksByContext_, item);
    if (id == NS::TAGS)
        return findIn(tasksByTag_, item);
    if (id == NS::ARCHIVES)
        return archivedTasks();
    if (id == NS::TRASH)
        return trashedTasks();
    if (id == NS::REPEATING)
        return repeatingTasks();
    return nullptr;
}

void TasksManager::removeFromList(model::TaskList* list, const TaskPtr& task)
{
    if (!list)
        return;
    while (auto index = list->getItemIndex(task))
        list->removeItemAt(*index);
}

ChangeResult TasksManager::taskAdded(const TaskPtr& task, bool silent)
{
    ChangeResult result(ChangeResult::CREATE);
    result.newItem = task;
    if (!task)
        return result;
    if (task->id())
        allTasks_[*task->id()] = task;

    bool filedInFuture = false;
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
    if (filedInFuture)
        requestStats(NS::FUTURE);
    return result;
}

TasksManager::Results TasksManager::taskUpdated(const TaskPtr& task, bool sideEffects)
{
    if (!task)
        return {};
    auto held = heldTask(task->id().value_or(""));
    auto days = TaskBuckets::findMatchingDates(*task);
    auto lists = heldBucketLists();
    if (!held)
        return {taskAdded(task, true)};

    const std::string message = TaskBuckets::getUpdatedTaskMessage(*held, *task);
    auto oldCopy = std::make_shared<Task>(*held);
    for (auto& day : TaskBuckets::findMatchingDates(*oldCopy))
        days.push_back(std::move(day));
    held->copyFrom(*task);

    if (auto list = findIn(tasksByProject_, oldCopy->projectId()))
        lists.push_back(list);
    if (held->projectId() != oldCopy->projectId())
        if (auto list = findIn(tasksByProject_, held->projectId()))
            lists.push_back(list);
    if (auto list = findIn(tasksByContext_, oldCopy->contextId()))
        lists.push_back(list);
    if (held->contextId() != oldCopy->contextId())
        if (auto list = findIn(tasksByContext_, held->contextId()))
            lists.push_back(list);
    for (const auto& [id, list] : tasksByDate_)
        lists.push_back(list);
    for (const auto& [id, list] : tasksByTag_)
        lists.push_back(list);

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

    for (const char* id : {NS::NEXT, NS::TODAY, NS::INBOX, NS::WAITING, NS::FUTURE, NS::PROJECTS, NS::CONTEXTS,
                           NS::TAGS, NS::BACKBURNER, NS::REPEATING})
        requestStats(id);
    for (const auto& day : days)
        requestStats(day);

    Results results;
    ChangeResult first(oldCopy->version() == VIRTUAL ? ChangeResult::CREATE : ChangeResult::UPDATE);
    first.oldItem = oldCopy;
    first.newItem = held;
    first.message = message;
    results.push_back(std::move(first));
    if (oldCopy->occurrenceDate()) {
        // The occurrence date this task was made from is used up.
        ChangeResult dateUsed(ChangeResult::DELETE);
        dateUsed.oldItem = std::make_shared<model::RecurrenceDate>(oldCopy->id());
        results.push_back(std::move(dateUsed));
    }
    if (sideEffects)
        ruleStep(oldCopy, held, *task, results);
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
    result.oldItem = std::make_shared<Task>(held ? *held : *task);
    if (!held)
        return result;

    for (const auto& list : heldBucketLists())
        removeFromList(list.get(), held);
    for (const auto& [id, list] : tasksByDate_)
        removeFromList(list.get(), held);
    removeFromList(findIn(tasksByProject_, held->projectId()).get(), held);
    removeFromList(findIn(tasksByContext_, held->contextId()).get(), held);
    for (const auto& tagId : held->tagsArray())
        removeFromList(findIn(tasksByTag_, std::optional<std::string>(tagId)).get(), held);

    for (const auto& bucket : TaskBuckets::findMatchingBuckets(*held))
        if (isCounted(*bucket->id()))
            requestStats(counterOf(bucket));
    requestStats(NS::FUTURE);
    return result;
}

} // namespace tivora::business
