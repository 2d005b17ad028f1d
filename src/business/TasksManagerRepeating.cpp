// The repeating-task work of TasksManager: masters, occurrence dates written ahead,
// the occurrence horizon, due occurrences, and the steps a save of a master or of an
// occurrence takes.
#include <algorithm>
#include <chrono>

#include "business/TasksManager.h"
#include "events/RecurringDateEvent.h"
#include "events/RecurringTaskEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::business {

namespace {

using model::ChangeResult;
using model::Recurrence;
using model::RecurrenceDate;
using model::Task;
using platform::date::TimePoint;

constexpr std::chrono::hours oneDay{24};
// Dates are written this far ahead of the last one written, and a rule reset covers as much.
constexpr int MONTHS_AHEAD = 6;
// How far the horizon moves each time the Future strip reaches it.
constexpr int HORIZON_STEP_MONTHS = 5;

bool hasText(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

// The rule of a task as a change result's item: a copy, since a task replaces its rule
// object whenever it takes over another task's values.
std::shared_ptr<const model::ISyncable> ruleOf(const Task& task)
{
    return std::make_shared<Recurrence>(task.recurrence());
}

void dispatchDate(platform::events::EventDispatcher& dispatcher, const std::optional<std::string>& masterId,
                  const std::optional<std::string>& userId, TimePoint day)
{
    auto date = std::make_shared<RecurrenceDate>();
    date->setTaskId(masterId);
    date->setUserId(userId);
    date->setOccurrenceDate(day);
    events::RecurringDateEvent request(events::RecurringDateEvent::ADD, date);
    dispatcher.dispatchEvent(request);
}

// The dates a reset writes: about six months of them, or the one first date of a rule
// that starts on completion.
std::vector<std::any> resetDates(const Recurrence& rule, TimePoint today, TimePoint endOn)
{
    std::vector<std::any> dates;
    if (!rule.startOnCompletion()) {
        for (auto day : rule.getOccurenceDates(today, endOn))
            dates.emplace_back(day);
    } else if (rule.startOn()) {
        if (auto first = rule.getFirstOccurence(*rule.startOn()))
            dates.emplace_back(*first);
    }
    return dates;
}

bool onlyMaxDateAdded(const std::vector<std::string>& differences)
{
    return differences.size() == 1 && differences.front() == "maxDateAdded";
}

} // namespace

void TasksManager::makeRepeating(Task& task)
{
    const TimePoint today = platform::date::todayDayValue();
    auto& rule = task.recurrence();
    const TimePoint from = rule.startOn().value_or(today);
    // A rule with no date from its start keeps that start: every master has one.
    rule.setStartOn(rule.getFirstOccurence(from).value_or(from));
    rule.setTaskId(task.id());
    // The first writing of dates ahead starts at the first occurrence, or today.
    rule.setMaxDateAdded(std::max(*rule.startOn(), today) - oneDay);

    task.setRecurringTaskId(task.id());
    task.setIsRecurringMaster(true);
    task.setIsToday(false);
    task.setIsDone(false);
    task.setIsArchived(false);
    task.setIsDeleted(false);
    task.setDueDate(std::nullopt);
    task.setScheduleDate(std::nullopt);
    task.setIsProcessed(true);
}

std::vector<data::TaskDAO::MasterDates>
TasksManager::createRepeatingDates(const std::vector<std::shared_ptr<Recurrence>>& rules) const
{
    std::vector<data::TaskDAO::MasterDates> items;
    for (const auto& rule : rules) {
        if (!rule)
            continue;
        data::TaskDAO::MasterDates item{rule->taskId().value_or(""), rule->userId().value_or(""), {}};
        if (const auto& last = rule->maxDateAdded()) {
            const TimePoint to = platform::date::startOfLocalDay(platform::date::addMonths(*last, MONTHS_AHEAD));
            // Every date after the last one written, the rest of its week, month or year
            // included: the last written date often lies inside a period.
            item.dates = rule->getOccurenceDatesAfter(*last, to);
            // Six months without a date (a yearly rule, one every eight months) would keep
            // the rule at the same last date at every top-up: the next date is written
            // however far ahead it lies.
            if (item.dates.empty()) {
                item.dates = rule->getOccurenceDatesAfter(*last, std::nullopt, 1);
                item.dates.resize(std::min<std::size_t>(item.dates.size(), 1));
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<data::TaskDAO::MasterDates> TasksManager::repeatingDateItems(const RecurrenceDate& date)
{
    if (!date.taskId() || !date.occurrenceDate())
        return {};
    return {{*date.taskId(), date.userId().value_or(""), {*date.occurrenceDate()}}};
}

TasksManager::Results TasksManager::repeatingDatesCreated(const data::BatchResult& answer) const
{
    Results results;
    for (const auto& entry : answer) {
        if (!entry.data || entry.data->empty())
            continue;
        if (entry.id == "date_added") {
            ChangeResult created(ChangeResult::CREATE);
            created.newItem = std::make_shared<RecurrenceDate>(entry.rowsAs<RecurrenceDate>()->front()->id());
            results.push_back(std::move(created));
        } else if (entry.id == "max_date_change") {
            const auto row = entry.rowsAs<Recurrence>()->front();
            auto before = std::make_shared<Recurrence>();
            before->setTaskId(row->taskId());
            auto after = std::make_shared<Recurrence>();
            after->setTaskId(row->taskId());
            after->setMaxDateAdded(row->maxDateAdded());
            ChangeResult moved(ChangeResult::UPDATE);
            moved.oldItem = before;
            moved.newItem = after;
            results.push_back(std::move(moved));
        } else if (entry.id == "deleted_tasks") {
            const auto rows = entry.rowsAs<Task>();
            for (const auto& row : *rows) {
                auto gone = std::make_shared<Task>();
                gone->setId(row->id());
                ChangeResult deleted(ChangeResult::DELETE);
                deleted.oldItem = gone;
                results.push_back(std::move(deleted));
            }
        } else if (entry.id == "deleted_dates") {
            const auto rows = entry.rowsAs<RecurrenceDate>();
            for (const auto& row : *rows) {
                ChangeResult deleted(ChangeResult::DELETE);
                deleted.oldItem = std::make_shared<RecurrenceDate>(row->id());
                results.push_back(std::move(deleted));
            }
        }
    }
    return results;
}

void TasksManager::statsRequested(const SectionPtr& section)
{
    if (!section || section->id() != model::NavigationSection::FUTURE)
        return;
    auto day = section->futureDate();
    if (!day || day->date() < maxDateAdded_)
        return;
    // Moved before the request goes out, so a second request for the day sends nothing.
    maxDateAdded_ = platform::date::addMonths(maxDateAdded_, HORIZON_STEP_MONTHS);
    events::RecurringTaskEvent request(events::RecurringTaskEvent::EXTEND_DATES);
    request.startOn = maxDateAdded_;
    appDispatcher_.dispatchEvent(request);
}

void TasksManager::createOccurrencies(const Tasks& tasks)
{
    for (const auto& task : tasks) {
        events::TaskEvent request(events::TaskEvent::ADD_OCCURRENCE, task);
        appDispatcher_.dispatchEvent(request);
    }
}

ChangeResult TasksManager::occurrenceAdded(const TaskPtr& task) const
{
    ChangeResult result(ChangeResult::DELETE);
    result.oldItem = std::make_shared<RecurrenceDate>(task ? task->id() : std::nullopt);
    return result;
}

void TasksManager::repeatingAdded()
{
    held_.byDay.clear();
    announce(FUTURE_CHANGED);
}

void TasksManager::updateOccurrences(const std::vector<TaskPtr>& items, const Rows& instances)
{
    if (items.size() < 2 || !items[0] || !items[1] || !instances)
        return;
    const Task& master = *items[1];
    const auto fields = items[0]->getDifferences(master);
    if (fields.empty())
        return;
    for (const auto& occurrence : *instances) {
        if (!occurrence || !occurrence->id())
            continue;
        // Held as it is stored, so that its save comes back as an update.
        if (!heldTask(*occurrence->id()))
            held_.hold(std::make_shared<Task>(*occurrence));
        for (const auto& name : fields)
            if (name != "isRecurringMaster")
                if (auto value = Task::fields().get(master, name))
                    Task::fields().set(*occurrence, name, *value);
        events::TaskEvent request(events::TaskEvent::SAVE, occurrence);
        appDispatcher_.dispatchEvent(request);
    }
}

void TasksManager::masterDeleted(Rows& tasks)
{
    if (!tasks)
        return;
    for (auto& task : *tasks) {
        if (!task)
            continue;
        auto detached = std::make_shared<Task>(task.get(), true);
        detached->setRecurringTaskId(std::nullopt);
        detached->setOccurrenceDate(std::nullopt);
        task = std::move(detached);
    }
}

void TasksManager::dispatchNextOnCompletion(const Task& task)
{
    if (!task.isDone() || !task.isRecurringInstance() || !task.recurrence().startOnCompletion())
        return;
    const TimePoint today = platform::date::todayDayValue();
    const TimePoint base = std::max(today, task.scheduleDate().value_or(today));
    // Counted from the later of today and the day it was scheduled for: a period that
    // began before the day after it is skipped whole.
    Recurrence rule = task.recurrence();
    rule.setStartOn(base);
    const auto next = rule.getOccurenceDates(base + oneDay, std::nullopt, 1);
    if (!next.empty())
        dispatchDate(appDispatcher_, task.recurringTaskId(), task.userId(), next.front());
}

void TasksManager::ruleStep(const TaskPtr& oldCopy, const TaskPtr& held, const Task& given, Results& results)
{
    if (!held->isRecurringMaster() || !hasText(held->recurrence().type()))
        return;
    // Copies: the events below reach handlers that may change the held task.
    const Recurrence rule = held->recurrence();
    const Recurrence oldRule = oldCopy->recurrence();
    ChangeResult result(ChangeResult::UPDATE);
    result.oldItem = ruleOf(*oldCopy);
    result.newItem = ruleOf(*held);

    if (!hasText(oldRule.type())) {
        result.changeType = ChangeResult::CREATE;
        const auto& start = given.recurrence().startOn();
        if (rule.startOnCompletion() && start)
            if (auto first = given.recurrence().getFirstOccurence(*start))
                dispatchDate(appDispatcher_, given.recurringTaskId(), given.userId(), *first);
    }
    // An empty type counts as a rule that was there; none as no rule at all.
    if (oldRule.type()) {
        const auto differences = rule.getDifferences(oldRule);
        if (!differences.empty() && !onlyMaxDateAdded(differences)) {
            const TimePoint today = platform::date::todayDayValue();
            events::RecurringTaskEvent reset(events::RecurringTaskEvent::RESET);
            reset.taskId = held->id();
            reset.userId = held->userId();
            reset.startOn = today;
            reset.endOn = platform::date::addMonths(today, MONTHS_AHEAD);
            reset.items = resetDates(rule, today, *reset.endOn);
            appDispatcher_.dispatchEvent(reset);
        }
    }
    results.push_back(std::move(result));
}

void TasksManager::instancesStep(const TaskPtr& oldCopy, const TaskPtr& held)
{
    if (!held->isRecurringMaster())
        return;
    events::RecurringTaskEvent request(events::RecurringTaskEvent::UPDATE_INSTANCES);
    request.taskId = held->id();
    request.userId = held->userId();
    request.startOn = platform::date::todayDayValue();
    request.items = {std::any(oldCopy), std::any(held)};
    appDispatcher_.dispatchEvent(request);
}

} // namespace tivora::business
