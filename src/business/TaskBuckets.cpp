/*
 * Turns the state of a task and the clock into the sections that file it and the notices shown for
 * its changes. One search collects each matching section for lists and counters; the other stops
 * at the first match, and the update notice compares that match before and after a save. In both,
 * the order of the tests is part of the result. Future days become cells through one conversion,
 * and nothing is kept between calls.
 */
#include "business/TaskBuckets.h"

#include <utility>

#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"

namespace tivora::business {

namespace {

using model::Task;
using NS = model::NavigationSection;
using platform::date::TimePoint;

struct Notice
{
    const char* section;
    const char* text;
};

// The notice of a task added, by the bucket that decides it.
constexpr Notice addedNotices[] = {
    {NS::INBOX, "Task added to the Inbox"},
    {NS::NEXT, "Task added to the Next list"},
    {NS::TODAY, "Task added to Today"},
    {NS::WAITING, "Task added to the Waiting list"},
    {NS::BACKBURNER, "Task added to the Back Burner"},
    {NS::FUTURE, "Task added"},
    {NS::PROJECTS, "Task added to the selected project"},
    {NS::CONTEXTS, "Task added to the selected context"},
    {NS::TAGS, "Task added to the selected tag"},
    {NS::ARCHIVES, "Task added to the Archives"},
    {NS::TRASH, "Task added to the Trash"},
    // The system's own text, misspelt as it always was.
    {NS::REPEATING, "Task has beed added to Repeating"},
};

// The notice of a task saved into another bucket; any bucket not listed gives UPDATED.
constexpr Notice movedNotices[] = {
    {NS::INBOX, "Task updated and moved to the Inbox"},
    {NS::NEXT, "Task updated and moved to the Next list"},
    {NS::TODAY, "Task updated and moved to Today"},
    {NS::FUTURE, "Task updated and moved to Future"},
    {NS::WAITING, "Task updated and moved to the Waiting list"},
    {NS::BACKBURNER, "Task updated and moved to the Back Burner"},
    {NS::REPEATING, "Task is now a Master Repeating task"},
};
constexpr const char* UPDATED = "Task updated";

bool hasText(const Task::Text& text)
{
    return text && !text->empty();
}

bool isFiled(const Task& task)
{
    return !task.isArchived() && !task.isDeleted();
}

TaskBuckets::SectionPtr section(const char* id, std::any item = {})
{
    // Without `item` the section stands for the whole group; otherwise it carries a project,
    // context or tag id, or a Future cell.
    return std::make_shared<ui::Section>(std::string(id), std::move(item));
}

bool onOrBefore(const Task::Date& day, TimePoint limit)
{
    // A missing day never matches. Both sides must be of one kind, day values or local midnights,
    // as a plain comparison cannot tell them apart.
    return day && *day <= limit;
}

} // namespace

std::vector<TaskBuckets::SectionPtr> TaskBuckets::findMatchingBuckets(const Task& task)
{
    // Tested before the deleted flag, so a deleted master is still filed under repeating here,
    // whereas findUniqueBucket puts it in the trash.
    if (task.isRecurringMaster())
        return {section(NS::REPEATING)};

    const TimePoint today = platform::date::todayDayValue();
    std::vector<SectionPtr> out;
    if (!task.isProcessed() && isFiled(task))
        out.push_back(section(NS::INBOX));
    // Overdue tasks belong to today too. A processed, filed task due yesterday in project "p1"
    // gives today, then future with the past cell, then the project, with next after today if
    // isNext holds.
    if ((task.isToday() || onOrBefore(task.dueDate(), today) || onOrBefore(task.scheduleDate(), today)) &&
        isFiled(task))
        out.push_back(section(NS::TODAY));
    if (task.isNext(today))
        out.push_back(section(NS::NEXT));
    if (task.assignedToId() && isFiled(task))
        out.push_back(section(NS::WAITING));
    if (task.isDelayed() && isFiled(task))
        out.push_back(section(NS::BACKBURNER));
    if ((task.dueDate() || task.scheduleDate()) && isFiled(task))
        // A task with both dates is filed under its schedule day.
        out.push_back(futureSection(task.scheduleDate() ? *task.scheduleDate() : *task.dueDate()));
    if (hasText(task.projectId()) && isFiled(task))
        out.push_back(section(NS::PROJECTS, *task.projectId()));
    if (hasText(task.contextId()) && isFiled(task))
        out.push_back(section(NS::CONTEXTS, *task.contextId()));
    if (isFiled(task))
        for (auto& tagId : task.tagsArray())
            if (!tagId.empty())
                out.push_back(section(NS::TAGS, std::move(tagId)));
    if (task.isArchived() && !task.isDeleted())
        out.push_back(section(NS::ARCHIVES));
    if (task.isDeleted())
        out.push_back(section(NS::TRASH));
    return out;
}

TaskBuckets::SectionPtr TaskBuckets::findUniqueBucket(const Task& task)
{
    // This search compares the task's local dates with the local start of today, not the day
    // values that findMatchingBuckets works with.
    const TimePoint startOfToday = platform::date::startOfLocalDay(platform::date::now());
    if (task.isDeleted())
        return section(NS::TRASH);
    if (!task.isProcessed())
        return section(NS::INBOX);
    if (task.isRecurringMaster())
        return section(NS::REPEATING);
    if (task.isDelayed())
        return section(NS::BACKBURNER);
    // The first rule that holds wins: a processed task that is next and also due today counts as
    // next, although findMatchingBuckets can file it in both.
    if (task.isNext())
        return section(NS::NEXT);
    if (task.isToday() || onOrBefore(task.localDueDate(), startOfToday) ||
        onOrBefore(task.localScheduleDate(), startOfToday))
        return section(NS::TODAY);
    if (task.assignedToId())
        return section(NS::WAITING);
    if (task.dueDate() || task.scheduleDate())
        return section(NS::FUTURE);
    if (hasText(task.projectId()))
        return section(NS::PROJECTS, *task.projectId());
    // A processed task with nothing but a context or tags ends here, and getUpdatedTaskMessage
    // then falls back to the plain notice.
    return nullptr;
}

std::vector<TaskBuckets::SectionPtr> TaskBuckets::findMatchingDates(const Task& task)
{
    std::vector<SectionPtr> out;
    if (task.dueDate())
        out.push_back(futureSection(*task.dueDate()));
    if (task.scheduleDate())
        out.push_back(futureSection(*task.scheduleDate()));
    // Once the task has a date, the today mark adds no cell of its own.
    if (out.empty() && task.isToday())
        out.push_back(section(NS::FUTURE, ui::FutureDate::makeToday(platform::date::now())));
    return out;
}

std::string TaskBuckets::getUpdatedTaskMessage(const Task& held, const Task& updated)
{
    if (held.isDone() != updated.isDone())
        return "";
    auto before = findUniqueBucket(held);
    auto after = findUniqueBucket(updated);
    const auto beforeId = before ? before->id() : std::nullopt;
    const auto afterId = after ? after->id() : std::nullopt;
    // Only the ids are compared, so a move from project "p1" to "p2" reads as a plain update, and
    // so does a move into no bucket.
    if (beforeId == afterId || !afterId)
        return UPDATED;
    for (const auto& notice : movedNotices)
        if (*afterId == notice.section)
            return notice.text;
    return UPDATED;
}

std::optional<std::string> TaskBuckets::addedMessage(const std::string& sectionId)
{
    for (const auto& notice : addedNotices)
        if (sectionId == notice.section)
            return std::string(notice.text);
    return std::nullopt;
}

std::shared_ptr<ui::FutureDate> TaskBuckets::dayOf(TimePoint day)
{
    const TimePoint now = platform::date::now();
    // `day` must be a day value as well: a time later on the same day would fail the equality test
    // and get a day cell instead of today's.
    const TimePoint today = platform::date::dayValue(now);
    if (day == today)
        return ui::FutureDate::makeToday(now);
    if (day < today)
        return ui::FutureDate::makePast(now);
    return ui::FutureDate::makeDay(platform::date::localMidnightOfDayValue(day));
}

TaskBuckets::SectionPtr TaskBuckets::futureSection(TimePoint day)
{
    return section(NS::FUTURE, dayOf(day));
}

} // namespace tivora::business
