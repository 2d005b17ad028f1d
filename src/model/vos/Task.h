#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/vos/ISyncable.h"
#include "model/vos/Recurrence.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/fields/FieldTable.h"

namespace tivora::model {

// One task: the record the store writes, the lists hold and the sync engine exchanges.
// It announces its own change events (see the setters) and owns its repeat rule.
class Task : public platform::events::EventDispatcher, public ISyncable
{
public:
    using Text = std::optional<std::string>;
    using Date = platform::date::OptionalDate;
    using TimePoint = platform::date::TimePoint;
    // Writes the local date of a due or schedule day as the short date of a Future label.
    using ShortDateFormatter = std::function<std::string(TimePoint localDate)>;

    static constexpr const char* TASK_CHANGE = "taskChangeEvent";
    static constexpr const char* EDITABLE_CHANGE = "editableChangeEvent";
    static constexpr const char* INSERTABLE_CHANGE = "insertableChangeEvent";
    static constexpr const char* TAGS_CHANGED = "tagsChanged";

    Task();
    // A copy as copyFrom makes it, without the source's listeners.
    Task(const Task& other);
    // A copy of `source` when there is one, else a new task. `unselected` asks for a copy
    // that starts unselected and not editable, which every copy does anyway.
    explicit Task(const Task* source, bool unselected = false);
    Task& operator=(const Task&) = delete;
    ~Task() override;

    // The 32 stored fields in the store's column order: what the store writes and what travels to the sync service.
    static const platform::fields::FieldTable<Task>& storedFields();
    // Every name a row may fill: the stored fields, the joined names and the write-only rule fields.
    static const platform::fields::FieldTable<Task>& fields();

    // Replaces the short date of filedInLabel; an empty formatter restores the default
    // "M/D/YY" (3/15/25), which is the same on every machine.
    static void setShortDateFormatter(ShortDateFormatter formatter);

    // Takes over the other task's stored and joined fields and a copy of its rule, then
    // announces TASK_CHANGE once. selected, editable and insertable stay as they are.
    void copyFrom(const Task& other);
    std::vector<std::string> getDifferences(const Task& other) const;

    // ISyncable
    std::string entityType() const override { return "TASK"; }
    Text id() const override { return id_; }
    Text version() const override { return version_; }
    std::vector<std::string> getDifferences(const ISyncable& other) const override;
    // Stored, joined, list-editing and derived properties by name.
    std::optional<TypedValue> readProperty(std::string_view name) const override;

    // Stored fields, in column order. Setting id or version also sets the rule's.
    void setId(Text v);
    const Text& title() const { return title_; }
    void setTitle(Text v);
    const Text& description() const { return description_; }
    void setDescription(Text v);
    std::uint32_t priority() const { return priority_; }
    void setPriority(std::uint32_t v) { priority_ = v; }
    std::uint32_t customTime() const { return customTime_; }
    void setCustomTime(std::uint32_t v);
    std::uint32_t time() const { return time_; }
    void setTime(std::uint32_t v);
    std::uint32_t energy() const { return energy_; }
    void setEnergy(std::uint32_t v);
    const Text& contextId() const { return contextId_; }
    void setContextId(Text v) { contextId_ = std::move(v); }
    const Text& assignedToId() const { return assignedToId_; }
    void setAssignedToId(Text v) { assignedToId_ = std::move(v); }
    const Date& assignedOn() const { return assignedOn_; }
    void setAssignedOn(Date v) { assignedOn_ = v; }
    const Text& projectId() const { return projectId_; }
    void setProjectId(Text v) { projectId_ = std::move(v); }
    std::uint32_t flag() const { return flag_; }
    void setFlag(std::uint32_t v);
    const Date& scheduleDate() const { return scheduleDate_; }
    void setScheduleDate(Date v);
    const Date& dueDate() const { return dueDate_; }
    void setDueDate(Date v);
    const Text& tags() const { return tags_; }
    void setTags(Text v);
    bool isProcessed() const { return isProcessed_; }
    void setIsProcessed(bool v) { isProcessed_ = v; }
    bool isToday() const { return isToday_; }
    void setIsToday(bool v) { isToday_ = v; }
    bool isDelayed() const { return isDelayed_; }
    void setIsDelayed(bool v) { isDelayed_ = v; }
    bool isArchived() const { return isArchived_; }
    void setIsArchived(bool v) { isArchived_ = v; }
    bool isDeleted() const { return isDeleted_; }
    void setIsDeleted(bool v) { isDeleted_ = v; }
    bool isShared() const { return isShared_; }
    void setIsShared(bool v) { isShared_ = v; }
    bool isDone() const { return isDone_; }
    void setIsDone(bool v) { isDone_ = v; }
    const Date& doneOn() const { return doneOn_; }
    void setDoneOn(Date v) { doneOn_ = v; }
    bool isDirty() const { return isDirty_; }
    void setIsDirty(bool v) { isDirty_ = v; }
    const Date& lastModifiedOn() const { return lastModifiedOn_; }
    void setLastModifiedOn(Date v) { lastModifiedOn_ = v; }
    void setVersion(Text v);
    const Text& userId() const { return userId_; }
    void setUserId(Text v) { userId_ = std::move(v); }
    const Text& sourceId() const { return sourceId_; }
    void setSourceId(Text v) { sourceId_ = std::move(v); }
    const Date& createdOn() const { return createdOn_; }
    void setCreatedOn(Date v) { createdOn_ = v; }
    const Text& recurringTaskId() const { return recurringTaskId_; }
    void setRecurringTaskId(Text v) { recurringTaskId_ = std::move(v); }
    const Date& occurrenceDate() const { return occurrenceDate_; }
    void setOccurrenceDate(Date v) { occurrenceDate_ = v; }
    bool isRecurringMaster() const { return isRecurringMaster_; }
    void setIsRecurringMaster(bool v);

    // Display fields the list queries join in; never stored, never sent.
    const Text& projectName() const { return projectName_; }
    void setProjectName(Text v);
    const Text& contextName() const { return contextName_; }
    void setContextName(Text v);
    const Text& assignedName() const { return assignedName_; }
    void setAssignedName(Text v);
    const Text& sourceName() const { return sourceName_; }
    void setSourceName(Text v) { sourceName_ = std::move(v); }
    const Text& availableMaster() const { return availableMaster_; }
    void setAvailableMaster(Text v) { availableMaster_ = std::move(v); }

    // Flags of a list in edit mode; never stored, never sent, never copied.
    bool selected() const { return selected_; }
    void setSelected(bool v) { selected_ = v; }
    bool editable() const { return editable_; }
    void setEditable(bool v);
    bool insertable() const { return insertable_; }
    void setInsertable(bool v);

    // The embedded rule, bound to this task's id and version. Setting a rule (none sets
    // an empty one) gives it the task's id and version and announces TASK_CHANGE.
    const Recurrence& recurrence() const { return *recurrence_; }
    Recurrence& recurrence() { return *recurrence_; }
    void setRecurrence(std::unique_ptr<Recurrence> rule);

    // Write-only: a row that carries a rule's fields next to the task's fills the rule.
    // The list setters take the comma-separated row form; none or "" leaves them as they are.
    void setRecurrenceType(Text v) { recurrence_->setType(std::move(v)); }
    void setFrequency(Text v) { recurrence_->setFrequency(std::move(v)); }
    void setInterval(int v) { recurrence_->setInterval(v); }
    void setStartOn(Date v) { recurrence_->setStartOn(v); }
    void setEndOn(Date v) { recurrence_->setEndOn(v); }
    void setEndOnCount(int v) { recurrence_->setEndOnCount(v); }
    void setDaysOfMonth(const Text& v);
    void setDaysOfWeek(const Text& v);
    void setDaysOfYear(const Text& v);
    void setMonthsOfYear(const Text& v);
    void setWeeksOfYear(const Text& v);
    void setPositions(const Text& v);
    void setStartOnCompletion(bool v) { recurrence_->setStartOnCompletion(v); }
    void setMaxDateAdded(Date v) { recurrence_->setMaxDateAdded(v); }
    void setNextSchedule(Date v) { recurrence_->setNextSchedule(v); }
    void setLastOccurrenceAdded(Date v) { recurrence_->setLastOccurrenceAdded(v); }
    void setCurrentCount(int v) { recurrence_->setCurrentCount(v); }

    // Derived values. "Today" is the day value of the current local day, read at each
    // call; the overloads taking `today` let a list compute it once for all its tasks.
    bool isRecurring() const;
    bool isRecurringInstance() const;
    bool masterExists() const;
    bool isNext() const;
    bool isNext(TimePoint today) const;
    // The labels of the buckets the task is filed in, joined by ",".
    std::string filedInLabel() const;
    std::string filedInLabel(TimePoint today) const;
    // The notes escaped, with their links marked up.
    std::string htmlDescription() const;
    // The tag ids: none gives no id, "" one empty id.
    std::vector<std::string> tagsArray() const;
    // The due and schedule days as local midnights; writing takes the local calendar day.
    Date localDueDate() const;
    void setLocalDueDate(Date v);
    Date localScheduleDate() const;
    void setLocalScheduleDate(Date v);

private:
    void assignFrom(const Task& other);
    void announce(const std::string& type);

    Text id_;
    Text title_ = std::string();
    Text description_ = std::string();
    std::uint32_t priority_ = 0;
    std::uint32_t customTime_ = 0;
    std::uint32_t time_ = 0;
    std::uint32_t energy_ = 0;
    Text contextId_;
    Text assignedToId_;
    Date assignedOn_;
    Text projectId_;
    std::uint32_t flag_ = 0;
    Date scheduleDate_;
    Date dueDate_;
    Text tags_;
    bool isProcessed_ = false;
    bool isToday_ = false;
    bool isDelayed_ = false;
    bool isArchived_ = false;
    bool isDeleted_ = false;
    bool isShared_ = false;
    bool isDone_ = false;
    Date doneOn_;
    bool isDirty_ = true;
    Date lastModifiedOn_;
    Text version_;
    Text userId_;
    Text sourceId_;
    Date createdOn_;
    Text recurringTaskId_;
    Date occurrenceDate_;
    bool isRecurringMaster_ = false;

    Text projectName_ = std::string();
    Text contextName_ = std::string();
    Text assignedName_ = std::string();
    Text sourceName_ = std::string();
    Text availableMaster_ = std::string();

    bool selected_ = false;
    bool editable_ = false;
    bool insertable_ = false;

    std::unique_ptr<Recurrence> recurrence_;
};

} // namespace tivora::model
