/*
 * Moves the app between sections and keeps the back history, the exit flag, the view containers
 * and the current bucket in step with the section shown. A new section and a step back take the
 * same path: the section is replaced silently, the dependent state is brought up to date, and the
 * change is announced last. Separately, a timer and the return to the foreground both lead to one
 * day-change check, which sends the daily requests through the dispatcher. The timer runs only
 * once setupTimers has been called.
 */
#include "shell/GlobalStateManager.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "events/NavigationEvent.h"
#include "events/TaskCollectionEvent.h"
#include "model/constants/NavigationSection.h"
#include "platform/date/LocalCalendar.h"
#include "platform/fields/Value.h"

namespace tivora::shell {

namespace {

using S = model::NavigationSection;
using platform::date::TimePoint;

// The sections whose counters the menus show, in the order of the main menu's rows.
constexpr std::array<const char*, 11> COUNTED_SECTIONS = {S::TODAY,         S::NEXT,  S::WAITING,  S::FUTURE,
                                                          S::NOTIFICATIONS, S::INBOX, S::PROJECTS, S::BACKBURNER,
                                                          S::CONTEXTS,      S::TAGS,  S::REPEATING};

// The sections that show a list of tasks and so become the current bucket.
constexpr std::array<std::string_view, 18> BUCKET_SECTIONS = {
    S::ARCHIVES, S::BACKBURNER,    S::FUTURE,   S::INBOX,         S::NEXT,   S::NOTIFICATIONS,
    S::PROJECTS, S::PROJECT_TASKS, S::CONTEXTS, S::CONTEXT_TASKS, S::TAGS,   S::TAG_TASKS,
    S::TODAY,    S::REPEATING,     S::TRASH,    S::WAITING,       S::SEARCH, S::MAIN_VIEW};

// A grouping's list is requested under its own screen id and read everywhere else under
// the grouping's id, with the item kept.
struct Rewrite
{
    std::string_view requested;
    const char* bucket;
};
// Each requested id must also stand in BUCKET_SECTIONS, since applyBucketRule returns before the
// rewrites for a section not listed there.
constexpr std::array<Rewrite, 3> BUCKET_REWRITES = {
    Rewrite{S::PROJECT_TASKS, S::PROJECTS}, Rewrite{S::CONTEXT_TASKS, S::CONTEXTS}, Rewrite{S::TAG_TASKS, S::TAGS}};

// A section without an id matches nothing.
bool isId(const ui::Section& section, std::string_view id)
{
    return section.id() && *section.id() == id;
}

template <std::size_t N> bool isOneOf(const ui::Section& section, const std::array<std::string_view, N>& ids)
{
    return section.id() && std::find(ids.begin(), ids.end(), *section.id()) != ids.end();
}

// Local midnight at the start of the day after the one holding `t`.
TimePoint startOfLocalTomorrow(TimePoint t)
{
    // Goes through calendar fields instead of adding 24 hours, because a clock change can make a
    // local day shorter or longer. On the last day of a month the day runs past its end (32
    // January), so this counts on fromLocalFields to carry it over.
    auto fields = platform::date::localFields(t);
    return platform::date::fromLocalFields({fields.year, fields.month, fields.day + 1});
}

} // namespace

// The current section starts as an empty object, so it can be read before the first navigation;
// the bucket is given no starting section. The last refresh starts at the present time, so a check
// later on the same day does nothing.
GlobalStateManager::GlobalStateManager(platform::events::EventDispatcher& dispatcher, platform::loop::RunLoop& loop)
    : dispatcher_(dispatcher), loop_(loop),
      currentSection_(*this, CURRENT_SECTION_CHANGED, std::make_shared<ui::Section>()),
      currentBucket_(*this, CURRENT_BUCKET_CHANGED), menuState_(*this, MENU_STATE_CHANGED, MENU_MAIN),
      editableTask_(*this, EDITABLE_TASK_CHANGED, std::make_shared<model::Task>()),
      selectedTask_(*this, SELECTED_TASK_CHANGED, std::make_shared<model::Task>()),
      isFirstTime_(*this, IS_FIRST_TIME_CHANGED, true), lastRefresh_(loop.now())
{}

GlobalStateManager::~GlobalStateManager()
{
    // The timer's callback holds this manager's pointer, so it must not fire after destruction.
    if (midnightTimer_)
        loop_.cancelTimer(*midnightTimer_);
}

void GlobalStateManager::sectionChanged(SectionPtr section)
{
    // Compares objects, not contents: another object with the same id and item goes through as a
    // change.
    if (!section || section == currentSection_.get())
        return;
    // Set silently: the change is announced once the history, the containers, the Future
    // day and the bucket agree with it.
    currentSection_.assign(section);
    // Must come before rememberFutureDay: a plain Future section enters the history because it has
    // no item yet, and with the remembered day filled in it would count as a chosen day and be
    // left out.
    if (entersHistory(*section))
        history_.push_back(section);
    // Worked out again on each change, so a value given to setExitApplicationOnBackKey lasts only
    // until the next one.
    exitApplicationOnBackKey_ = history_.size() == 1;
    // Runs before the bucket rule, so the containers get the id as requested, such as
    // PROJECT_TASKS, not the rewritten PROJECTS.
    update(*section);
    rememberFutureDay(*section);
    applyBucketRule();
    currentSection_.announce();
}

// Drops the last entry and shows the one before it. With a history of TODAY and SEARCH and a
// search text on screen, which never entered, the step removes SEARCH and returns to TODAY.
void GlobalStateManager::goBack()
{
    if (history_.size() < 2)
        return;
    history_.pop_back();
    currentSection_.assign(history_.back());
    exitApplicationOnBackKey_ = history_.size() == 1;
    update(*history_.back());
    applyBucketRule();
    currentSection_.announce();
}

bool GlobalStateManager::entersHistory(const ui::Section& section) const
{
    // A chosen day, a search text and a grouping without its item are passing states of
    // the screen already in the history.
    if ((isId(section, S::FUTURE) || isId(section, S::SEARCH)) && section.hasItem())
        return false;
    if ((isId(section, S::PROJECTS) || isId(section, S::CONTEXTS) || isId(section, S::TAGS)) && !section.hasItem())
        return false;
    if (isId(section, S::TASK_VIEW) && !storeCardInHistory_)
        return false;
    return true;
}

// Keeps the day of a Future section that has one and gives it to a later one that has none, so
// reopening Future returns to the last chosen day.
void GlobalStateManager::rememberFutureDay(ui::Section& section)
{
    if (!isId(section, S::FUTURE))
        return;
    if (section.hasItem())
        futureDay_ = section.itemId();
    else if (futureDay_.has_value())
        section.setItemId(futureDay_);
}

void GlobalStateManager::applyBucketRule()
{
    const SectionPtr& section = currentSection_.get();
    if (!isOneOf(*section, BUCKET_SECTIONS))
        return;
    // Bucket, current section and any history entry are the same object, so the new id shows in
    // all of them. Assigning silently and announcing after the loop lets listeners read the final
    // id. No rewrite's result is another's requested id, so at most one applies.
    currentBucket_.assign(section);
    for (const auto& rewrite : BUCKET_REWRITES)
        if (isId(*section, rewrite.requested))
            section->setId(rewrite.bucket);
    currentBucket_.announce();
}

void GlobalStateManager::updateMenuState(std::string state)
{
    menuState_.setAndAnnounce(std::move(state));
}

void GlobalStateManager::setEditableTask(TaskPtr task)
{
    editableTask_.setAndAnnounce(std::move(task));
}

void GlobalStateManager::setSelectedTask(TaskPtr task)
{
    selectedTask_.setAndAnnounce(std::move(task));
}

void GlobalStateManager::resetData()
{
    // Leaves a null pointer, unlike the empty task set at construction, so readers have to cope
    // with both.
    selectedTask_.setAndAnnounce(nullptr);
}

void GlobalStateManager::setTaskCount(const data::Records& rows)
{
    // A first row without "total" counts as 0 tasks. With no rows the old count decides the flag:
    // after a total of 3, an empty result still announces false.
    if (rows && !rows->empty()) {
        const auto& first = rows->front();
        auto total = first.find("total");
        taskCount_ = total == first.end() ? 0 : platform::fields::toInteger(total->second);
    }
    isFirstTime_.setAndAnnounce(taskCount_ == 0);
}

void GlobalStateManager::setCurrentUser(std::shared_ptr<const model::User> user)
{
    if (user != user_)
        user_ = std::move(user);
}

void GlobalStateManager::startData()
{
    for (const char* id : COUNTED_SECTIONS) {
        events::NavigationEvent request(events::NavigationEvent::GET_STATS, false, false, id);
        dispatcher_.dispatchEvent(request);
    }
}

void GlobalStateManager::setupTimers()
{
    // Drops a timer already pending, so that calling this again leaves one armed, not two.
    if (midnightTimer_)
        loop_.cancelTimer(*midnightTimer_);
    armMidnightTimer();
}

void GlobalStateManager::armMidnightTimer()
{
    TimePoint now = loop_.now();
    // At 23:59:50.000 this gives 10,000 ms to midnight plus 10, so 10,010 ms. The margin puts the
    // firing inside the new day; on the old day refreshData would return without doing anything.
    auto delay = platform::date::toMs(startOfLocalTomorrow(now)) - platform::date::toMs(now) + MIDNIGHT_DELAY_MS;
    midnightTimer_ = loop_.startTimer(delay, [this] { midnightTimerFired(); });
}

void GlobalStateManager::midnightTimerFired()
{
    // This timer has fired, so its id is cleared before the refresh, and nothing called from there
    // can try to cancel it.
    midnightTimer_.reset();
    refreshData();
    armMidnightTimer();
}

void GlobalStateManager::refreshData()
{
    TimePoint now = loop_.now();
    // Compares calendar days, not elapsed time: 23:59 to 00:01 counts as a change, 00:01 to 23:59
    // does not. The timer and awake() both pass here, so whichever comes first does the day's
    // work, and several missed days lead to one run.
    if (platform::date::dayValue(now) == platform::date::dayValue(lastRefresh_))
        return;
    // Taken before the requests go out, so a check made while they are handled finds
    // the day done.
    lastRefresh_ = now;
    announce(events::TaskCollectionEvent::PROCESS_ARCHIVES);
    announce(events::TaskCollectionEvent::PROCESS_REPEATING);
    startData();
    announce(events::TaskCollectionEvent::PROCESS_DATE_CHANGE);
}

void GlobalStateManager::announce(const char* type)
{
    events::TaskCollectionEvent request(type);
    dispatcher_.dispatchEvent(request);
}

} // namespace tivora::shell
