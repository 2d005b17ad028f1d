#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/RowMapping.h"
#include "model/vos/Contact.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "model/vos/lists/ArchiveList.h"
#include "model/vos/lists/ContextList.h"
#include "model/vos/lists/DelayedList.h"
#include "model/vos/lists/FutureList.h"
#include "model/vos/lists/InboxList.h"
#include "model/vos/lists/NextList.h"
#include "model/vos/lists/ProjectList.h"
#include "model/vos/lists/RepeatingList.h"
#include "model/vos/lists/TagList.h"
#include "model/vos/lists/TaskList.h"
#include "model/vos/lists/TodayList.h"
#include "model/vos/lists/TrashList.h"
#include "model/vos/lists/WaitingList.h"
#include "ui/model/FutureDate.h"

namespace tivora::business {

// What the tasks manager holds, and only it uses: one Task object per id, shared by
// every list that shows it; the lists (each none until it is loaded), also by the
// section key they were registered under; and the groupings' indexes their titles are
// read from. It asks for nothing and announces nothing: the manager does.
class HeldTasks
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;
    using Tasks = std::vector<TaskPtr>;
    using Rows = data::Rows<model::Task>;
    template <typename T> using Index = std::shared_ptr<const std::map<std::string, std::shared_ptr<T>>>;
    template <typename L> using ById = std::map<std::string, std::shared_ptr<L>>;
    using ListPtr = std::shared_ptr<model::TaskList>;

    // The held instance of an id, or none.
    TaskPtr task(const std::string& id) const;
    // From now on the instance of its id.
    void hold(const TaskPtr& task);
    // Swaps each row for the held instance of its id, or holds it.
    Tasks useDictionary(Rows rows);

    // Builds a bucket list from the rows into `list` and registers it under `sectionId`.
    template <typename L>
    void holdBucket(std::shared_ptr<L>& list, Rows rows, const char* sectionId, const std::optional<std::string>& user)
    {
        list = std::make_shared<L>(useDictionary(std::move(rows)), std::string(sectionId), user);
        registerList(sectionId, list);
    }
    // The list of one item, titled from the indexes, held by the item's id and registered.
    void holdProjectList(const std::string& projectId, Rows rows, const std::optional<std::string>& user);
    void holdContextList(const std::string& contextId, Rows rows, const std::optional<std::string>& user);
    void holdTagList(const std::string& tagId, Rows rows, const std::optional<std::string>& user);
    void holdDayList(const std::shared_ptr<ui::FutureDate>& day, Rows rows, const std::optional<std::string>& user);
    void holdSearchList(const std::string& text, Rows rows, const std::optional<std::string>& user);

    // The list registered under a section's id and item text; none when there is none.
    ListPtr registered(const std::string& key) const;
    // The held one of `lists` under `id`; none for no id.
    template <typename L> static std::shared_ptr<L> find(const ById<L>& lists, const std::optional<std::string>& id)
    {
        if (!id)
            return nullptr;
        auto found = lists.find(*id);
        return found == lists.end() ? nullptr : found->second;
    }

    // The held bucket lists among Next, Today, Inbox, Waiting, Archives, Back Burner,
    // Trash and Repeating, in that order.
    std::vector<ListPtr> bucketLists() const;
    // The held lists a change of a task from `before` to `after` may concern: the
    // buckets, the lists of its old and new project and context, and every day and tag list.
    std::vector<ListPtr> listsConcerning(const model::Task& before, const model::Task& after) const;
    // Every held list a change of a task may reach: the buckets and every project,
    // context, tag and day list.
    std::vector<ListPtr> everyList() const;
    // Takes the held instance out of every list that holds it.
    void removeEverywhere(const TaskPtr& task);

    // Renames reach the names shown on held tasks and the titles of held lists.
    void renameProject(const model::Project& project);
    void renameContext(const model::Context& context);
    void renameContact(const model::Contact& contact);
    void renameTag(const model::Tag& tag);

    // A new day: the lists that depend on the date go.
    void dropDateLists();
    // Another account: every list and every task go; the registrations by section stay
    // until lists of the same keys replace them.
    void clear();

    std::shared_ptr<model::TodayList> today;
    std::shared_ptr<model::InboxList> inbox;
    std::shared_ptr<model::NextList> next;
    std::shared_ptr<model::WaitingList> waiting;
    std::shared_ptr<model::RepeatingList> repeating;
    std::shared_ptr<model::ArchiveList> archives;
    std::shared_ptr<model::TrashList> trash;
    std::shared_ptr<model::DelayedList> delayed;
    ById<model::ProjectList> byProject;
    ById<model::ContextList> byContext;
    ById<model::TagList> byTag;
    ById<model::FutureList> byDay;
    // The day list found last, the last search's list, and the list of the current
    // section found last.
    std::shared_ptr<model::FutureList> currentDay;
    ListPtr search;
    ListPtr current;

    Index<model::Project> projects;
    Index<model::Context> contexts;
    Index<model::Tag> tags;

private:
    void registerList(const std::string& key, ListPtr list);
    // Builds the list of one item of `sectionId`, holds it in `lists` and registers it.
    template <typename L>
    std::shared_ptr<L> holdItemList(ById<L>& lists, const char* sectionId, const std::string& itemId, Rows rows,
                                    const std::optional<std::string>& user);

    std::unordered_map<std::string, TaskPtr> allTasks_;
    std::unordered_map<std::string, ListPtr> listsBySection_;
};

} // namespace tivora::business
