#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "business/HeldTasks.h"
#include "data/AsyncBatchResultHandler.h"
#include "data/RowMapping.h"
#include "data/TaskDAO.h"
#include "model/vos/ChangeResult.h"
#include "model/vos/Contact.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Recurrence.h"
#include "model/vos/RecurrenceDate.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "model/vos/User.h"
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
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "ui/model/FutureDate.h"
#include "ui/model/Section.h"

namespace tivora::business {

// The one in-memory owner of tasks for the life of the app: one Task object per id,
// shared by every list that shows it, and the lists the screens show (one per bucket,
// per project, context, tag and Future day opened, and the last search), each loaded
// when first read. It follows every change the store reports, asks for the counters
// of the sections concerned and returns the change results that change capture logs.
//
// Its list properties announce their change events on the manager itself; requests
// (loads, counters, saves) go to the app dispatcher. Nothing is locked: everything
// runs on the app thread.
class TasksManager : public platform::events::EventDispatcher
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;
    using Tasks = std::vector<TaskPtr>;
    // The rows of a list query: absent when it matched nothing.
    using Rows = data::Rows<model::Task>;
    using Results = std::vector<model::ChangeResult>;
    using SectionPtr = std::shared_ptr<ui::Section>;
    using DayPtr = std::shared_ptr<ui::FutureDate>;
    template <typename T> using Index = HeldTasks::Index<T>;

    static constexpr const char* TODAY_CHANGED = "todayChanged";
    static constexpr const char* INBOX_CHANGED = "inboxChanged";
    static constexpr const char* NEXT_CHANGED = "nextChanged";
    static constexpr const char* WAITING_CHANGED = "waitingChanged";
    static constexpr const char* REPEATING_CHANGED = "repeatingChanged";
    static constexpr const char* ARCHIVES_CHANGED = "archivesChanged";
    static constexpr const char* TRASHED_CHANGED = "trashedChanged";
    static constexpr const char* DELAYED_CHANGED = "delayedTasksChanged";
    static constexpr const char* PROJECT_CHANGED = "projectChanged";
    static constexpr const char* CONTEXT_CHANGED = "contextChanged";
    static constexpr const char* TAG_CHANGED = "tagChanged";
    static constexpr const char* FUTURE_CHANGED = "futureChanged";
    static constexpr const char* SEARCH_CHANGED = "searchChanged";
    static constexpr const char* SECTION_CHANGED = "sectionChanged";
    static constexpr const char* NO_SEARCH_RESULTS = "No tasks found matching search criteria";

    // Nothing is loaded and nothing requested until a list is read.
    explicit TasksManager(platform::events::EventDispatcher& appDispatcher);
    ~TasksManager() override;

    // Injected state. The user's id is the owner of every list built afterwards.
    void setUser(std::shared_ptr<model::User> user);
    // Announces the one change event of the section's lists when the section differs
    // from the held one in its id or its item.
    void setCurrentSection(const SectionPtr& section);
    const std::optional<ui::Section>& currentSection() const { return currentSection_; }
    // Read for the titles of the grouping lists when they are built.
    void setProjects(Index<model::Project> index) { held_.projects = std::move(index); }
    void setContexts(Index<model::Context> index) { held_.contexts = std::move(index); }
    void setTags(Index<model::Tag> index) { held_.tags = std::move(index); }

    // The bucket lists. While a list is not held every read sends its load request and
    // gives none; the answer comes back through the setter, which builds the list from
    // the rows (each row replaced by the held instance of its id) and announces it.
    std::shared_ptr<model::TodayList> todayTasks();
    std::shared_ptr<model::InboxList> inboxTasks();
    std::shared_ptr<model::NextList> nextTasks();
    std::shared_ptr<model::WaitingList> waitingTasks();
    std::shared_ptr<model::RepeatingList> repeatingTasks();
    std::shared_ptr<model::ArchiveList> archivedTasks();
    std::shared_ptr<model::TrashList> trashedTasks();
    std::shared_ptr<model::DelayedList> delayedTasks();
    void setTodayTasks(Rows rows);
    void setInboxTasks(Rows rows);
    void setNextTasks(Rows rows);
    void setWaitingTasks(Rows rows);
    void setRepeatingTasks(Rows rows);
    void setArchivedTasks(Rows rows);
    void setTrashedTasks(Rows rows);
    void setDelayedTasks(Rows rows);

    // The list of the current section's project, context, tag or Future day; none for
    // another section. A list not held yet is requested with the item.
    std::shared_ptr<model::ProjectList> projectTasks();
    std::shared_ptr<model::ContextList> contextTasks();
    std::shared_ptr<model::TagList> tagTasks();
    // For "future" without a day: the day list found last.
    std::shared_ptr<model::FutureList> futureTasks();
    void setProjectTasks(const std::string& projectId, Rows rows);
    void setContextTasks(const std::string& contextId, Rows rows);
    void setTagTasks(const std::string& tagId, Rows rows);
    void setFutureTasks(const DayPtr& day, Rows rows);

    // The last search's list (none before the first); no load request.
    std::shared_ptr<model::TaskList> searchTasks() const { return held_.search; }
    // Returns the notice: NO_SEARCH_RESULTS when nothing matched, else "".
    std::string setSearchTasks(const std::string& text, Rows rows);

    // The list registered for the current section, or the one found last.
    std::shared_ptr<model::TaskList> currentSectionTasks();

    // After the store wrote one task (with its new version, times and priority).
    model::ChangeResult taskAdded(const TaskPtr& task, bool silent = true);
    // `sideEffects` false (tasks read again after a pull) skips the next on-completion
    // date and the rule step, which only a local save may cause.
    Results taskUpdated(const TaskPtr& task, bool sideEffects = true);
    model::ChangeResult taskDeleted(const TaskPtr& task);

    // Repeating tasks.
    // Makes the task a master of its rule, its first date on or after the rule's start.
    void makeRepeating(model::Task& task);
    // The dates to write ahead for each rule: every date after its last written one up
    // to about six months past it, or the next one when those months hold none. The
    // argument of TaskDAO::insertMultipleDates.
    std::vector<data::TaskDAO::MasterDates>
    createRepeatingDates(const std::vector<std::shared_ptr<model::Recurrence>>& rules) const;
    // The one date of "RecurringDateEvent.ADD" as TaskDAO::insertMultipleDates takes it,
    // so that its answer reports the date and the rule's last date for change capture.
    static std::vector<data::TaskDAO::MasterDates> repeatingDateItems(const model::RecurrenceDate& date);
    // The follower of insertMultipleDates and resetOccurrencies.
    Results repeatingDatesCreated(const data::BatchResult& answer) const;
    // Moves the occurrence horizon when a counter request reaches a Future day past it.
    void statsRequested(const SectionPtr& section);
    platform::date::TimePoint occurrenceHorizon() const { return maxDateAdded_; }
    // The due occurrences: one "TaskEvent.ADD_OCCURRENCE" each, in order.
    void createOccurrencies(const Tasks& tasks);
    // The follower of the insert of a due occurrence: its date row is used up.
    model::ChangeResult occurrenceAdded(const TaskPtr& task) const;
    // Occurrence dates were written: every Future day list loads again.
    void repeatingAdded();
    // Copies the master's changed fields onto its open occurrences and saves each.
    void updateOccurrences(const std::vector<TaskPtr>& items, const Rows& instances);
    // The occurrences of a deleted master become ordinary tasks (copies, in place).
    void masterDeleted(Rows& tasks);

    // Preparers of bulk requests: they replace the elements of the array by changed
    // copies; held instances change only when the saved copies come back.
    void moveTasks(Tasks& tasks, const ui::Section& target);
    static void moveTask(model::Task& task, const ui::Section& target);
    void restoreTasks(Tasks& tasks);
    void projectDeleted(const model::Project& project, Tasks& tasks);
    void contextDeleted(const model::Context& context, Tasks& tasks);
    void contactDeleted(const model::Contact& contact, Tasks& tasks);

    // Requests.
    // The done tasks of the day change, moved to the Archives as held instances.
    void archiveTasks(Rows tasks);
    // Places the selected tasks of the current section's list after `target`.
    void orderTask(const TaskPtr& target);
    // Each task is read again from the database.
    void tasksUpdatedRemotely(const Tasks& tasks);

    // Followers of bulk saves (tasksUpdated: moves, trash, order; tasksRestored: restore)
    // and of pulls. Those of several tasks send each distinct counter request once, after
    // every task is done. Run them only once the save answered without a fault.
    Results tasksUpdated(const Tasks& tasks);
    // As tasksUpdated, without the next on-completion date and the rule step; a master
    // read again still passes its changes on to its open occurrences.
    Results tasksReloaded(const Tasks& tasks);
    Results itemsDeletedRemotely(const std::vector<std::string>& ids);
    // From `holdRemoteCounting` until `releaseRemoteCounting`, the pulled tasks that the
    // two followers above take ask for each counter once, when the hold ends, and the
    // lists held when it began rebuild their filter options once then. A pull of
    // thousands of tasks would otherwise count its lists again after every fetch, each
    // count longer than the one before. Other changes meanwhile count as usual. Each
    // call past the first of its kind does nothing.
    void holdRemoteCounting();
    void releaseRemoteCounting();
    // The restored copies leave the Trash list and join their buckets as new held
    // instances; each yields an update for change capture (the task is no longer deleted).
    Results tasksRestored(const Tasks& tasks);
    Results trashEmptied(const data::BatchResult& answer);

    // Renames keep the names shown on held tasks and the titles of held lists current.
    void projectUpdated(const model::Project& project);
    void contextUpdated(const model::Context& context);
    void contactUpdated(const model::Contact& contact);
    void tagUpdated(const model::Tag& tag);

    // A new day: the date-dependent lists load again.
    void refreshLists();
    // Another account: every list and the cache start empty.
    void switchAccounts();

    // The held instance of an id, or none.
    TaskPtr heldTask(const std::string& id) const;

private:
    template <typename L> std::shared_ptr<L> readBucket(const std::shared_ptr<L>& list, const char* loadRequest);
    template <typename L>
    void buildBucket(std::shared_ptr<L>& list, Rows rows, const char* id, const char* changeEvent);
    template <typename L>
    std::shared_ptr<L> readItemList(const HeldTasks::ById<L>& lists, const char* id, const char* pageId,
                                    const char* loadRequest);

    std::optional<std::string> userId() const;
    void announce(const char* type);
    void requestLoad(const char* type, std::any item = {});
    void requestStats(const SectionPtr& section);
    void requestStats(const char* sectionId);
    // Runs a follower of several tasks, sending each distinct counter request it makes
    // once, when it ends, instead of once per task.
    template <typename Follow> Results countingOnce(Follow follow);
    // Runs `follow` while every held list waits to rebuild its filter options.
    template <typename Follow> Results rebuildingFiltersOnce(Follow follow);
    // As countingOnce, with the counter requests kept for the end of the remote hold
    // while one is open.
    template <typename Follow> Results countingRemotely(Follow follow);
    Results restore(const Tasks& tasks);

    // The list a section of findMatchingBuckets pushes into (reading buckets through
    // their properties), or none.
    std::shared_ptr<model::TaskList> listOfBucket(const ui::Section& section);

    // Repeating steps inside taskUpdated.
    void dispatchNextOnCompletion(const model::Task& task);
    void ruleStep(const TaskPtr& oldCopy, const TaskPtr& held, const model::Task& given, Results& results);
    void instancesStep(const TaskPtr& oldCopy, const TaskPtr& held);

    platform::events::EventDispatcher& appDispatcher_;
    // The occurrence horizon of repeating tasks, in memory only.
    platform::date::TimePoint maxDateAdded_;
    std::shared_ptr<model::User> user_;
    // A copy: the shell changes its one section object in place, so the held section
    // is what was announced last, not that object.
    std::optional<ui::Section> currentSection_;
    HeldTasks held_;
    // The counter requests held back while a follower of several tasks runs.
    std::optional<std::vector<SectionPtr>> heldCounters_;
    // Those of the pulled changes while the remote hold is open, and the lists it holds.
    std::optional<std::vector<SectionPtr>> remoteCounters_;
    std::vector<std::shared_ptr<model::TaskList>> remoteHeldLists_;
};

} // namespace tivora::business
