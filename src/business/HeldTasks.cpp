/*
 * Keeps one Task object per id and builds the task lists out of those shared objects, so a change
 * to a task shows in the lists that hold it. Incoming rows pass through useDictionary, then become
 * a list stored by bucket or item id and registered under its section key. Item titles are read
 * from the indexes when a list is built, so the indexes must be set first; later names arrive
 * through the rename methods.
 */
#include "business/HeldTasks.h"

#include "model/constants/NavigationSection.h"

namespace tivora::business {

namespace {

using NS = model::NavigationSection;

// Gives an empty title when the index is not set, the id is unknown, the entry is null or the item
// has no name.
template <typename T> std::string nameIn(const HeldTasks::Index<T>& index, const std::string& id)
{
    if (!index)
        return "";
    auto found = index->find(id);
    if (found == index->end() || !found->second)
        return "";
    return found->second->name().value_or("");
}

void removeFrom(model::TaskList* list, const HeldTasks::TaskPtr& task)
{
    if (!list)
        return;
    // Asks for the position afresh after each removal, since positions shift, and stops once the
    // list no longer finds the task.
    while (auto index = list->getItemIndex(task))
        list->removeItemAt(*index);
}

} // namespace

HeldTasks::TaskPtr HeldTasks::task(const std::string& id) const
{
    auto found = allTasks_.find(id);
    return found == allTasks_.end() ? nullptr : found->second;
}

void HeldTasks::hold(const TaskPtr& task)
{
    // Lists already built keep the earlier instance; the new one is used by lists built from now
    // on. A task without an id is ignored.
    if (task && task->id())
        allTasks_[*task->id()] = task;
}

// A held id wins over its row, whose values are dropped: with A held, a fresh copy of A and a new
// B come back as the held A and B, and B is held from then on. Two rows of one new id both end as
// the first.
HeldTasks::Tasks HeldTasks::useDictionary(Rows rows)
{
    if (!rows)
        return {};
    for (auto& row : *rows) {
        // Null rows and rows without an id cannot be keyed, so they stay in the result unshared.
        if (!row || !row->id())
            continue;
        auto [held, inserted] = allTasks_.try_emplace(*row->id(), row);
        if (!inserted)
            row = held->second;
    }
    return std::move(*rows);
}

template <typename L>
std::shared_ptr<L> HeldTasks::holdItemList(ById<L>& lists, const char* sectionId, const std::string& itemId, Rows rows,
                                           const std::optional<std::string>& user)
{
    auto list = std::make_shared<L>(useDictionary(std::move(rows)), sectionId, user);
    lists[itemId] = list;
    // The map entry and the registration share one list, so building it again for the same id
    // replaces both, while clearing the map leaves the registered one.
    registerList(sectionId + itemId, list);
    return list;
}

void HeldTasks::holdProjectList(const std::string& projectId, Rows rows, const std::optional<std::string>& user)
{
    auto list = holdItemList(byProject, NS::PROJECTS, projectId, std::move(rows), user);
    list->setProjectId(projectId);
    list->setProjectName(nameIn(projects, projectId));
}

void HeldTasks::holdContextList(const std::string& contextId, Rows rows, const std::optional<std::string>& user)
{
    auto list = holdItemList(byContext, NS::CONTEXTS, contextId, std::move(rows), user);
    list->setContextId(contextId);
    list->setContextName(nameIn(contexts, contextId));
}

void HeldTasks::holdTagList(const std::string& tagId, Rows rows, const std::optional<std::string>& user)
{
    auto list = holdItemList(byTag, NS::TAGS, tagId, std::move(rows), user);
    list->setTagId(tagId);
    list->setTagName(nameIn(tags, tagId));
}

void HeldTasks::holdDayList(const std::shared_ptr<ui::FutureDate>& day, Rows rows,
                            const std::optional<std::string>& user)
{
    holdItemList(byDay, NS::FUTURE, day->id(), std::move(rows), user)->setDate(day);
}

void HeldTasks::holdSearchList(const std::string& text, Rows rows, const std::optional<std::string>& user)
{
    // Replaces the last search, while lists of earlier texts stay registered under their own keys.
    search = std::make_shared<model::TaskList>(useDictionary(std::move(rows)), NS::SEARCH, user);
    registerList(NS::SEARCH + text, search);
}

HeldTasks::ListPtr HeldTasks::registered(const std::string& key) const
{
    auto found = listsBySection_.find(key);
    return found == listsBySection_.end() ? nullptr : found->second;
}

void HeldTasks::registerList(const std::string& key, ListPtr list)
{
    listsBySection_[key] = std::move(list);
}

std::vector<HeldTasks::ListPtr> HeldTasks::bucketLists() const
{
    std::vector<ListPtr> lists;
    for (ListPtr list :
         std::initializer_list<ListPtr>{next, today, inbox, waiting, archives, delayed, trash, repeating})
        if (list)
            lists.push_back(std::move(list));
    return lists;
}

std::vector<HeldTasks::ListPtr> HeldTasks::listsConcerning(const model::Task& before, const model::Task& after) const
{
    auto lists = bucketLists();
    if (auto list = find(byProject, before.projectId()))
        lists.push_back(list);
    // Skipped when the project is unchanged, otherwise its list would come twice: p1 to p1 gives
    // one list, p1 to p2 gives both if held.
    if (after.projectId() != before.projectId())
        if (auto list = find(byProject, after.projectId()))
            lists.push_back(list);
    if (auto list = find(byContext, before.contextId()))
        lists.push_back(list);
    if (after.contextId() != before.contextId())
        if (auto list = find(byContext, after.contextId()))
            lists.push_back(list);
    for (const auto& [id, list] : byDay)
        lists.push_back(list);
    for (const auto& [id, list] : byTag)
        lists.push_back(list);
    return lists;
}

std::vector<HeldTasks::ListPtr> HeldTasks::everyList() const
{
    auto lists = bucketLists();
    auto append = [&lists](const auto& byId) {
        for (const auto& [id, list] : byId)
            lists.push_back(list);
    };
    append(byProject);
    append(byContext);
    append(byTag);
    append(byDay);
    return lists;
}

// The task must not be null and must still carry the project, context and tags it is listed under,
// because these ids pick the lists to search; call it before changing them.
void HeldTasks::removeEverywhere(const TaskPtr& task)
{
    for (const auto& list : bucketLists())
        removeFrom(list.get(), task);
    for (const auto& [id, list] : byDay)
        removeFrom(list.get(), task);
    removeFrom(find(byProject, task->projectId()).get(), task);
    removeFrom(find(byContext, task->contextId()).get(), task);
    for (const auto& tagId : task->tagsArray())
        removeFrom(find(byTag, std::optional<std::string>(tagId)).get(), task);
}

void HeldTasks::renameProject(const model::Project& project)
{
    // The first test keeps a project without an id from matching tasks that have none, as two
    // empty optionals compare equal.
    for (const auto& [id, task] : allTasks_)
        if (task->projectId() && task->projectId() == project.id())
            task->setProjectName(project.name());
    if (auto list = find(byProject, project.id()))
        list->setProjectName(project.name());
}

void HeldTasks::renameContext(const model::Context& context)
{
    for (const auto& [id, task] : allTasks_)
        if (task->contextId() && task->contextId() == context.id())
            task->setContextName(context.name());
    if (auto list = find(byContext, context.id()))
        list->setContextName(context.name());
}

void HeldTasks::renameContact(const model::Contact& contact)
{
    for (const auto& [id, task] : allTasks_)
        if (task->assignedToId() && task->assignedToId() == contact.id())
            task->setAssignedName(contact.name());
}

void HeldTasks::renameTag(const model::Tag& tag)
{
    if (auto list = find(byTag, tag.id()))
        list->setTagName(tag.name());
}

// Tasks stay in the dictionary, so lists loaded again reuse the same objects.
void HeldTasks::dropDateLists()
{
    today.reset();
    next.reset();
    waiting.reset();
    byProject.clear();
    byContext.clear();
    byTag.clear();
    byDay.clear();
}

void HeldTasks::clear()
{
    inbox.reset();
    today.reset();
    next.reset();
    waiting.reset();
    archives.reset();
    delayed.reset();
    trash.reset();
    repeating.reset();
    search.reset();
    currentDay.reset();
    byDay.clear();
    byProject.clear();
    byTag.clear();
    byContext.clear();
    // Without this, the next account's rows with a known id would be swapped for the earlier
    // account's tasks.
    allTasks_.clear();
}

} // namespace tivora::business
