/*
 * Moves a task between rows, lists and sync, and tells listeners when it changes. Static tables
 * tie names to accessors: one holds the stored fields, a second adds joined names and write-only
 * rule fields for rows, and a third gives readProperty flags and derived values as well. Many
 * setters compare, store and then announce, while copying writes the members directly. A task owns
 * exactly one repeat rule, never null once constructed; setId, setVersion and setRecurrence pass
 * the task's id and version on to it. Due and schedule dates are day values, which the derived
 * labels compare with the current local day.
 */
#include "model/vos/Task.h"

#include "model/vos/NotesMarkup.h"
#include "platform/date/DateText.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::model {

namespace {
using platform::fields::Field;
using platform::fields::field;
using platform::fields::FieldTable;
using platform::fields::Value;
namespace date = platform::date;

// The bucket labels of filedInLabel.
constexpr std::string_view TRASH = "Trash";
constexpr std::string_view MASTER_TASK = "MASTER TASK";
constexpr std::string_view INBOX = "Inbox";
constexpr std::string_view TODAY = "Today";
constexpr std::string_view TODAY_OVERDUE = "Today (overdue)";
constexpr std::string_view TODAY_PAST_SCHEDULED = "Today (past scheduled)";
constexpr std::string_view NEXT = "Next";
constexpr std::string_view WAITING = "Waiting";
constexpr std::string_view BACKBURNER = "Backburner";
// Ends in a space because the bracketed part is appended straight after it: "Future " and "(due
// Today)" make "Future (due Today)".
constexpr std::string_view FUTURE = "Future ";
constexpr std::string_view DUE_TODAY = "(due Today)";
constexpr std::string_view DUE_ON = "(due on ";
constexpr std::string_view SCHEDULED_TODAY = "(scheduled Today)";
constexpr std::string_view SCHEDULED_FOR = "(scheduled for ";
constexpr std::string_view PAST = "Past";
constexpr std::string_view PROJECTS = "Projects";

// The listener registry is keyed by std::string: these spare a conversion per set.
const std::string& taskChangeType()
{
    static const std::string type = Task::TASK_CHANGE;
    return type;
}

const std::string& editableChangeType()
{
    static const std::string type = Task::EDITABLE_CHANGE;
    return type;
}

const std::string& insertableChangeType()
{
    static const std::string type = Task::INSERTABLE_CHANGE;
    return type;
}

const std::string& tagsChangedType()
{
    static const std::string type = Task::TAGS_CHANGED;
    return type;
}

std::string defaultShortDate(date::TimePoint localDate)
{
    return date::formatDate(localDate, "M/D/YY");
}

Task::ShortDateFormatter& shortDateFormatter()
{
    // One formatter serves the whole process. It is returned by reference so that
    // setShortDateFormatter can replace it.
    static Task::ShortDateFormatter formatter = defaultShortDate;
    return formatter;
}

// A write-only field: rows fill it, nothing reads it back. A NULL column (a task outside
// any series, joined with no rule) leaves the rule's value as it is.
template <typename A> Field<Task> writeOnly(std::string name, void (Task::*setter)(A))
{
    using V = std::remove_cvref_t<A>;
    // Some setters take a const reference and some a plain value; stripping both gives the bare
    // type that the field type and the conversion need.
    return Field<Task>{std::move(name), platform::fields::detail::fieldTypeOf<V>(), [](const Task&) { return Value{}; },
                       [setter](Task& task, const Value& v) {
                           if (!platform::fields::isNull(v))
                               (task.*setter)(platform::fields::detail::fromValue<V>(v));
                       }};
}

template <typename R> Field<Task> readOnly(std::string name, R (Task::*getter)() const)
{
    // The setter does nothing, so writing a derived value by name is dropped without changing the
    // task.
    return Field<Task>{std::move(name), platform::fields::detail::fieldTypeOf<R>(),
                       [getter](const Task& task) { return platform::fields::detail::asValue((task.*getter)()); },
                       [](Task&, const Value&) {}};
}

std::vector<Field<Task>> joinedFields()
{
    // Returned by value, so that fields() and readableFields() can each move the entries into a
    // table of their own.
    return {
        field("projectName", &Task::projectName, &Task::setProjectName),
        field("contextName", &Task::contextName, &Task::setContextName),
        field("assignedName", &Task::assignedName, &Task::setAssignedName),
        field("sourceName", &Task::sourceName, &Task::setSourceName),
        field("availableMaster", &Task::availableMaster, &Task::setAvailableMaster),
    };
}

// Everything readProperty answers: the stored and joined fields, the list-editing flags
// and the derived values.
const FieldTable<Task>& readableFields()
{
    static const FieldTable<Task> table = [] {
        // Starts from a copy, since the stored table itself must keep to the store's columns.
        std::vector<Field<Task>> fields = Task::storedFields().fields();
        for (auto& f : joinedFields())
            fields.push_back(std::move(f));
        // The write-only rule fields are left out, so names such as "frequency" have no entry
        // here.
        std::vector<Field<Task>> more = {
            field("selected", &Task::selected, &Task::setSelected),
            field("editable", &Task::editable, &Task::setEditable),
            field("insertable", &Task::insertable, &Task::setInsertable),
            field("localDueDate", &Task::localDueDate, &Task::setLocalDueDate),
            field("localScheduleDate", &Task::localScheduleDate, &Task::setLocalScheduleDate),
            readOnly("entityType", &Task::entityType),
            readOnly("isRecurring", &Task::isRecurring),
            readOnly("isRecurringInstance", &Task::isRecurringInstance),
            readOnly("masterExists", &Task::masterExists),
            readOnly<bool>("isNext", &Task::isNext),
            readOnly<std::string>("filedInLabel", &Task::filedInLabel),
            readOnly("htmlDescription", &Task::htmlDescription),
        };
        for (auto& f : more)
            fields.push_back(std::move(f));
        return FieldTable<Task>(std::move(fields));
    }();
    return table;
}

template <auto Getter> bool differs(const Task& a, const Task& b)
{
    // The getter is a template argument, so each property gets a plain function of its own that
    // fits the pointer in Comparison.
    return (a.*Getter)() != (b.*Getter)();
}

// Pairs a reported name with its test. A plain function pointer, unlike std::function, lets the
// table below be constexpr.
struct Comparison
{
    const char* name;
    bool (*differs)(const Task&, const Task&);
};

// The compared properties in the order their names are reported; dates compare by
// instant, and none differs from any value, the empty text included.
constexpr Comparison comparisons[] = {
    {"assignedToId", differs<&Task::assignedToId>},
    {"isShared", differs<&Task::isShared>},
    {"contextId", differs<&Task::contextId>},
    {"customTime", differs<&Task::customTime>},
    {"description", differs<&Task::description>},
    {"energy", differs<&Task::energy>},
    {"flag", differs<&Task::flag>},
    {"isDone", differs<&Task::isDone>},
    {"isProcessed", differs<&Task::isProcessed>},
    {"isToday", differs<&Task::isToday>},
    {"priority", differs<&Task::priority>},
    {"projectId", differs<&Task::projectId>},
    {"tags", differs<&Task::tags>},
    {"time", differs<&Task::time>},
    {"title", differs<&Task::title>},
    {"isArchived", differs<&Task::isArchived>},
    {"isDelayed", differs<&Task::isDelayed>},
    {"isDeleted", differs<&Task::isDeleted>},
    {"isRecurringMaster", differs<&Task::isRecurringMaster>},
    {"recurringTaskId", differs<&Task::recurringTaskId>},
    {"assignedOn", differs<&Task::assignedOn>},
    {"doneOn", differs<&Task::doneOn>},
    {"dueDate", differs<&Task::dueDate>},
    {"scheduleDate", differs<&Task::scheduleDate>},
    {"occurrenceDate", differs<&Task::occurrenceDate>},
};

bool hasText(const Task::Text& text)
{
    // None and the empty text both count as no text here, whereas the comparisons above tell them
    // apart.
    return text && !text->empty();
}

void appendLabel(std::string& out, std::string_view label)
{
    // The comma goes in front of every label but the first, so callers need not know which labels
    // came before.
    if (!out.empty())
        out += ',';
    out += label;
}

void appendDatedFuture(std::string& out, std::string_view prefix, date::TimePoint day)
{
    // Only this first piece goes through appendLabel; the rest extends the same label without a
    // comma. A due day written as 3/15/25 gives "Future (due on 3/15/25)".
    appendLabel(out, FUTURE);
    out += prefix;
    // The formatter takes a local date, so the day value is turned into a local midnight first.
    out += shortDateFormatter()(date::localMidnightOfDayValue(day));
    out += ')';
}

Task::Date localMidnightOf(const Task::Date& day)
{
    if (!day)
        return std::nullopt;
    return date::localMidnightOfDayValue(*day);
}

Task::Date dayValueOf(const Task::Date& local)
{
    // The way back from a local date to the stored day value; none stays none, which clears the
    // day.
    if (!local)
        return std::nullopt;
    return date::dayValue(*local);
}
} // namespace

// Starts with an empty rule because setId, setVersion and the rule setters dereference recurrence_
// without a check.
Task::Task() : recurrence_(std::make_unique<Recurrence>()) {}

Task::Task(const Task& other) : EventDispatcher(other), ISyncable(other)
{
    // recurrence_ is still null at this point, as the default constructor has not run. assignFrom
    // creates the rule and calls no setter that would dereference the null pointer.
    assignFrom(other);
}

Task::Task(const Task* source, [[maybe_unused]] bool unselected) : Task()
{
    // Without a source, the delegated constructor has already made a complete new task.
    if (source)
        assignFrom(*source);
}

Task::~Task() = default;

const FieldTable<Task>& Task::storedFields()
{
    // The entries write through the setters, so filling "id" or "version" reaches the rule too. A
    // new field also needs a line in assignFrom, and one in comparisons if getDifferences should
    // report it.
    static const FieldTable<Task> table = {
        field("id", &Task::id, &Task::setId),
        field("title", &Task::title, &Task::setTitle),
        field("description", &Task::description, &Task::setDescription),
        field("priority", &Task::priority, &Task::setPriority),
        field("customTime", &Task::customTime, &Task::setCustomTime),
        field("time", &Task::time, &Task::setTime),
        field("energy", &Task::energy, &Task::setEnergy),
        field("contextId", &Task::contextId, &Task::setContextId),
        field("assignedToId", &Task::assignedToId, &Task::setAssignedToId),
        field("assignedOn", &Task::assignedOn, &Task::setAssignedOn),
        field("projectId", &Task::projectId, &Task::setProjectId),
        field("flag", &Task::flag, &Task::setFlag),
        field("scheduleDate", &Task::scheduleDate, &Task::setScheduleDate),
        field("dueDate", &Task::dueDate, &Task::setDueDate),
        field("tags", &Task::tags, &Task::setTags),
        field("isProcessed", &Task::isProcessed, &Task::setIsProcessed),
        field("isToday", &Task::isToday, &Task::setIsToday),
        field("isDelayed", &Task::isDelayed, &Task::setIsDelayed),
        field("isArchived", &Task::isArchived, &Task::setIsArchived),
        field("isDeleted", &Task::isDeleted, &Task::setIsDeleted),
        field("isShared", &Task::isShared, &Task::setIsShared),
        field("isDone", &Task::isDone, &Task::setIsDone),
        field("doneOn", &Task::doneOn, &Task::setDoneOn),
        field("isDirty", &Task::isDirty, &Task::setIsDirty),
        field("lastModifiedOn", &Task::lastModifiedOn, &Task::setLastModifiedOn),
        field("version", &Task::version, &Task::setVersion),
        field("userId", &Task::userId, &Task::setUserId),
        field("sourceId", &Task::sourceId, &Task::setSourceId),
        field("createdOn", &Task::createdOn, &Task::setCreatedOn),
        field("recurringTaskId", &Task::recurringTaskId, &Task::setRecurringTaskId),
        field("occurrenceDate", &Task::occurrenceDate, &Task::setOccurrenceDate),
        field("isRecurringMaster", &Task::isRecurringMaster, &Task::setIsRecurringMaster),
    };
    return table;
}

const FieldTable<Task>& Task::fields()
{
    static const FieldTable<Task> table = [] {
        // Stored, joined and rule fields go in one after another, so a single joined row can fill
        // both the task and its embedded rule.
        std::vector<Field<Task>> fields = storedFields().fields();
        for (auto& f : joinedFields())
            fields.push_back(std::move(f));
        std::vector<Field<Task>> rule = {
            writeOnly("recurrenceType", &Task::setRecurrenceType),
            writeOnly("frequency", &Task::setFrequency),
            writeOnly("interval", &Task::setInterval),
            writeOnly("startOn", &Task::setStartOn),
            writeOnly("endOn", &Task::setEndOn),
            writeOnly("endOnCount", &Task::setEndOnCount),
            writeOnly("daysOfMonth", &Task::setDaysOfMonth),
            writeOnly("daysOfWeek", &Task::setDaysOfWeek),
            writeOnly("daysOfYear", &Task::setDaysOfYear),
            writeOnly("monthsOfYear", &Task::setMonthsOfYear),
            writeOnly("weeksOfYear", &Task::setWeeksOfYear),
            writeOnly("positions", &Task::setPositions),
            writeOnly("startOnCompletion", &Task::setStartOnCompletion),
            writeOnly("maxDateAdded", &Task::setMaxDateAdded),
            writeOnly("nextSchedule", &Task::setNextSchedule),
            writeOnly("lastOccurrenceAdded", &Task::setLastOccurrenceAdded),
            writeOnly("currentCount", &Task::setCurrentCount),
        };
        for (auto& f : rule)
            fields.push_back(std::move(f));
        return FieldTable<Task>(std::move(fields));
    }();
    return table;
}

void Task::setShortDateFormatter(ShortDateFormatter formatter)
{
    // Calling an empty std::function throws std::bad_function_call, so the default takes its place
    // before anything is stored.
    shortDateFormatter() = formatter ? std::move(formatter) : ShortDateFormatter(defaultShortDate);
}

// Copies member by member without the setters, so nothing is announced halfway. The listeners and
// the selected, editable and insertable flags are left alone. Copying a task onto itself works,
// because the new rule is built before the old one is released. A member forgotten here is
// silently missing from copies.
void Task::assignFrom(const Task& other)
{
    id_ = other.id_;
    title_ = other.title_;
    description_ = other.description_;
    priority_ = other.priority_;
    customTime_ = other.customTime_;
    time_ = other.time_;
    energy_ = other.energy_;
    contextId_ = other.contextId_;
    assignedToId_ = other.assignedToId_;
    assignedOn_ = other.assignedOn_;
    projectId_ = other.projectId_;
    flag_ = other.flag_;
    scheduleDate_ = other.scheduleDate_;
    dueDate_ = other.dueDate_;
    tags_ = other.tags_;
    isProcessed_ = other.isProcessed_;
    isToday_ = other.isToday_;
    isDelayed_ = other.isDelayed_;
    isArchived_ = other.isArchived_;
    isDeleted_ = other.isDeleted_;
    isShared_ = other.isShared_;
    isDone_ = other.isDone_;
    doneOn_ = other.doneOn_;
    isDirty_ = other.isDirty_;
    lastModifiedOn_ = other.lastModifiedOn_;
    version_ = other.version_;
    userId_ = other.userId_;
    sourceId_ = other.sourceId_;
    createdOn_ = other.createdOn_;
    recurringTaskId_ = other.recurringTaskId_;
    occurrenceDate_ = other.occurrenceDate_;
    isRecurringMaster_ = other.isRecurringMaster_;

    projectName_ = other.projectName_;
    contextName_ = other.contextName_;
    assignedName_ = other.assignedName_;
    sourceName_ = other.sourceName_;
    availableMaster_ = other.availableMaster_;

    // The rule's own copy, so that no two tasks share a rule; it keeps the task id and
    // version it had in the other task.
    recurrence_ = std::make_unique<Recurrence>(*other.recurrence_);
}

void Task::copyFrom(const Task& other)
{
    // Every member is in place before the event goes out, so a listener sees the finished copy.
    // The event is sent even if both tasks were equal.
    assignFrom(other);
    announce(taskChangeType());
}

std::vector<std::string> Task::getDifferences(const Task& other) const
{
    // Follows the table, so the names come out in a fixed order. Fields outside it, such as
    // version, isDirty and lastModifiedOn, never count as a difference.
    std::vector<std::string> names;
    for (const auto& comparison : comparisons)
        if (comparison.differs(*this, other))
            names.emplace_back(comparison.name);
    return names;
}

std::vector<std::string> Task::getDifferences(const ISyncable& other) const
{
    // Another kind of ISyncable gives an empty list, which is also the answer for an equal task;
    // the result alone does not tell the two cases apart.
    if (const auto* task = dynamic_cast<const Task*>(&other))
        return getDifferences(*task);
    return {};
}

std::optional<TypedValue> Task::readProperty(std::string_view name) const
{
    // Searches the wide table rather than fields(), so flags and derived values are found as well.
    return readField(readableFields(), *this, name);
}

void Task::announce(const std::string& type)
{
    // Rows fill thousands of tasks that nobody listens to yet.
    if (!hasEventListener(type))
        return;
    platform::events::Event event(type);
    dispatchEvent(event);
}

void Task::setId(Text v)
{
    // The rule gets the id before the move, because the text left in v afterwards is unspecified.
    recurrence_->setTaskId(v);
    id_ = std::move(v);
}

void Task::setVersion(Text v)
{
    // The same order as in setId: hand v on first, move it last.
    recurrence_->setVersion(v);
    version_ = std::move(v);
}

void Task::setTitle(Text v)
{
    // The early return keeps equal values silent. It also lets a listener write the same title
    // back without setting off another event.
    if (v == title_)
        return;
    title_ = std::move(v);
    announce(taskChangeType());
}

void Task::setDescription(Text v)
{
    // The description starts as an empty text, so on a new task setting "" is silent while setting
    // none announces a change.
    if (v == description_)
        return;
    description_ = std::move(v);
    announce(taskChangeType());
}

void Task::setCustomTime(std::uint32_t v)
{
    // customTime, time, energy and flag announce a change; priority is set silently in the header.
    if (v == customTime_)
        return;
    customTime_ = v;
    announce(taskChangeType());
}

void Task::setTime(std::uint32_t v)
{
    if (v == time_)
        return;
    time_ = v;
    announce(taskChangeType());
}

void Task::setEnergy(std::uint32_t v)
{
    if (v == energy_)
        return;
    energy_ = v;
    announce(taskChangeType());
}

void Task::setFlag(std::uint32_t v)
{
    if (v == flag_)
        return;
    flag_ = v;
    announce(taskChangeType());
}

// The two days announce on every set: the editor relies on it to redraw after a pick.
void Task::setScheduleDate(Date v)
{
    scheduleDate_ = v;
    announce(taskChangeType());
}

void Task::setDueDate(Date v)
{
    dueDate_ = v;
    announce(taskChangeType());
}

void Task::setTags(Text v)
{
    // Tags have an event of their own and send no TASK_CHANGE, so a view that shows both must
    // listen for both. It goes out on every set, even for an equal text.
    tags_ = std::move(v);
    announce(tagsChangedType());
}

void Task::setIsRecurringMaster(bool v)
{
    // This flag announces its change, unlike isDone, isToday and the other stored flags, whose
    // setters only store.
    if (v == isRecurringMaster_)
        return;
    isRecurringMaster_ = v;
    announce(taskChangeType());
}

void Task::setProjectName(Text v)
{
    // The project, context and assignee names announce a change; sourceName and availableMaster,
    // joined in the same way, are stored silently.
    if (v == projectName_)
        return;
    projectName_ = std::move(v);
    announce(taskChangeType());
}

void Task::setContextName(Text v)
{
    if (v == contextName_)
        return;
    contextName_ = std::move(v);
    announce(taskChangeType());
}

void Task::setAssignedName(Text v)
{
    if (v == assignedName_)
        return;
    assignedName_ = std::move(v);
    announce(taskChangeType());
}

void Task::setEditable(bool v)
{
    // A separate event keeps a switch to editing apart from a change of the task's data.
    if (v == editable_)
        return;
    editable_ = v;
    announce(editableChangeType());
}

void Task::setInsertable(bool v)
{
    // Announces on every set, even for an equal value, unlike setEditable.
    insertable_ = v;
    announce(insertableChangeType());
}

void Task::setRecurrence(std::unique_ptr<Recurrence> rule)
{
    // True when the caller wrapped the pointer of the rule held here. Without the release, the
    // parameter would delete that rule on return and leave recurrence_ dangling. Nothing is
    // announced in this case.
    if (rule.get() == recurrence_.get()) {
        // The rule it already owns: keep the one owner.
        (void)rule.release();
        return;
    }
    // An empty rule stands in for none, which keeps recurrence_ from ever being null.
    if (!rule)
        rule = std::make_unique<Recurrence>();
    // Overwrites whatever id and version the incoming rule had, before a listener can see it.
    rule->setTaskId(id_);
    rule->setVersion(version_);
    recurrence_ = std::move(rule);
    announce(taskChangeType());
}

void Task::setDaysOfMonth(const Text& v)
{
    // writeOnly stops only NULL columns; an empty column arrives as "" and is stopped here. The
    // other list setters do the same.
    if (hasText(v))
        recurrence_->setDaysOfMonthString(v);
}

void Task::setDaysOfWeek(const Text& v)
{
    if (hasText(v))
        recurrence_->setDaysOfWeekString(v);
}

void Task::setDaysOfYear(const Text& v)
{
    if (hasText(v))
        recurrence_->setDaysOfYearString(v);
}

void Task::setMonthsOfYear(const Text& v)
{
    if (hasText(v))
        recurrence_->setMonthsOfYearString(v);
}

void Task::setWeeksOfYear(const Text& v)
{
    if (hasText(v))
        recurrence_->setWeeksOfYearString(v);
}

void Task::setPositions(const Text& v)
{
    if (hasText(v))
        recurrence_->setPositionsString(v);
}

bool Task::isRecurring() const
{
    // The series id alone decides, so a master that carries one counts too; isRecurringInstance
    // takes masters out again.
    return hasText(recurringTaskId_);
}

bool Task::isRecurringInstance() const
{
    return isRecurring() && !isRecurringMaster_;
}

bool Task::masterExists() const
{
    // Depends on a joined field that starts empty, so the answer is false until a row or a setter
    // has filled it.
    return hasText(availableMaster_);
}

bool Task::isNext() const
{
    // With neither date set, the overload never looks at its argument, so a placeholder day saves
    // reading the clock.
    if (!dueDate_ && !scheduleDate_)
        return isNext(TimePoint{});
    return isNext(date::todayDayValue());
}

bool Task::isNext(TimePoint today) const
{
    // The assignee is tested for presence only, so even an empty id keeps the task from being
    // next.
    if (!isProcessed_ || assignedToId_ || isToday_ || isDelayed_ || isArchived_ || isDeleted_ || isRecurringMaster_)
        return false;
    // With today as day 10, a due day of 10 fails here and 12 passes. Due 12 with schedule 9 is
    // then next, and with schedule 11 it is not.
    if (dueDate_ && *dueDate_ <= today)
        return false;
    // A schedule date needs a due date after today: scheduled tasks without one are never next.
    if (scheduleDate_)
        return *scheduleDate_ <= today && dueDate_.has_value();
    return true;
}

std::string Task::filedInLabel() const
{
    // In these cases the overload returns early or has no date to compare, so the clock need not
    // be read.
    if (isDeleted_ || isRecurringMaster_ || (!dueDate_ && !scheduleDate_))
        return filedInLabel(TimePoint{});
    return filedInLabel(date::todayDayValue());
}

std::string Task::filedInLabel(TimePoint today) const
{
    // Deleted goes before master, and either one replaces the whole list of labels instead of
    // joining it.
    if (isDeleted_)
        return std::string(TRASH);
    if (isRecurringMaster_)
        return std::string(MASTER_TASK);

    std::string out;
    // Leaves room for several labels, to spare repeated growth; a longer text still grows as
    // needed.
    out.reserve(64);
    if (!isProcessed_)
        appendLabel(out, INBOX);

    // At most one Today label is added. The flag wins over a past due date, so a processed,
    // flagged and overdue task with nothing else set reads "Today,Past". The schedule date counts
    // only when there is no due date.
    if (isToday_ || (dueDate_ && *dueDate_ == today) || (!dueDate_ && scheduleDate_ && *scheduleDate_ == today))
        appendLabel(out, TODAY);
    else if (dueDate_ && *dueDate_ < today)
        appendLabel(out, TODAY_OVERDUE);
    else if (!dueDate_ && scheduleDate_ && *scheduleDate_ < today)
        appendLabel(out, TODAY_PAST_SCHEDULED);

    // Passes the same day on, so that one text cannot mix two days when midnight falls during the
    // call.
    if (isNext(today))
        appendLabel(out, NEXT);
    if (assignedToId_)
        appendLabel(out, WAITING);
    if (isDelayed_)
        appendLabel(out, BACKBURNER);

    // The due date, when there is one, decides the Future label.
    if (dueDate_) {
        // This comes on top of the Today label: a processed task due today that has a project and
        // nothing else set reads "Today,Future (due Today),Projects".
        if (*dueDate_ == today) {
            appendLabel(out, FUTURE);
            out += DUE_TODAY;
        } else if (*dueDate_ < today) {
            appendLabel(out, PAST);
        } else {
            // With the default formatter, a processed task due on a later 3/15/25 and nothing else
            // set reads "Next,Future (due on 3/15/25)".
            appendDatedFuture(out, DUE_ON, *dueDate_);
        }
    } else if (scheduleDate_) {
        // Reached only without a due date. A processed task scheduled before today, with nothing
        // else set, reads "Today (past scheduled),Past".
        if (*scheduleDate_ == today) {
            appendLabel(out, FUTURE);
            out += SCHEDULED_TODAY;
        } else if (*scheduleDate_ < today) {
            appendLabel(out, PAST);
        } else {
            appendDatedFuture(out, SCHEDULED_FOR, *scheduleDate_);
        }
    }

    // An empty project id counts as no project and adds no label.
    if (hasText(projectId_))
        appendLabel(out, PROJECTS);
    return out;
}

std::string Task::htmlDescription() const
{
    return description_ ? NotesMarkup::toHtml(*description_) : std::string();
}

std::vector<std::string> Task::tagsArray() const
{
    std::vector<std::string> ids;
    // None ends here, while "" enters the loop, finds no comma and yields its one empty id.
    if (!tags_)
        return ids;
    // A view into tags_, which stays unchanged during the loop; each id is copied out as a string
    // of its own.
    std::string_view rest = *tags_;
    for (;;) {
        std::size_t comma = rest.find(',');
        // Once no comma is left, substr takes the whole rest, so the last id is added before the
        // loop ends. "a,b" gives "a" and "b"; "a," gives "a" and an empty id.
        ids.emplace_back(rest.substr(0, comma));
        if (comma == std::string_view::npos)
            return ids;
        rest.remove_prefix(comma + 1);
    }
}

Task::Date Task::localDueDate() const
{
    // Worked out on each call; the task keeps only the day value.
    return localMidnightOf(dueDate_);
}

void Task::setLocalDueDate(Date v)
{
    // Goes through setDueDate, so TASK_CHANGE is announced on every set, even when the day stays
    // the same.
    setDueDate(dayValueOf(v));
}

Task::Date Task::localScheduleDate() const
{
    return localMidnightOf(scheduleDate_);
}

void Task::setLocalScheduleDate(Date v)
{
    // Announces on every set through setScheduleDate, as the due date does.
    setScheduleDate(dayValueOf(v));
}

} // namespace tivora::model
