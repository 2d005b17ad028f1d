#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/RowMapping.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "model/vos/User.h"
#include "navigators/NavigatorManagerBase.h"
#include "platform/binding/Property.h"
#include "platform/date/Clock.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/RunLoop.h"
#include "ui/model/Section.h"

namespace tivora::shell {

// What every screen shares: the current section with its back history and the back
// key's exit flag, the current list (the bucket), the menu's state, the task being
// edited and the one selected, and the first-use flag. It stamps the user's id on what
// is about to be stored, asks for every menu counter, and runs the daily processing on
// the first look at the clock on a new local day: just after each midnight, and when
// the app comes back to the foreground. Every change of the current section also
// drives the view containers. Requests go out on the application dispatcher; the
// change events are announced on the manager itself.
class GlobalStateManager : public platform::events::EventDispatcher, public navigators::NavigatorManagerBase
{
public:
    using SectionPtr = std::shared_ptr<ui::Section>;
    using TaskPtr = std::shared_ptr<model::Task>;
    using ProjectsIndex = std::shared_ptr<const std::map<std::string, std::shared_ptr<model::Project>>>;
    using ContextsIndex = std::shared_ptr<const std::map<std::string, std::shared_ptr<model::Context>>>;
    using TagsIndex = std::shared_ptr<const std::map<std::string, std::shared_ptr<model::Tag>>>;

    static constexpr const char* CURRENT_SECTION_CHANGED = "currentSectionChanged";
    static constexpr const char* CURRENT_BUCKET_CHANGED = "currentBucketChanged";
    static constexpr const char* MENU_STATE_CHANGED = "menuStateChanged";
    static constexpr const char* EDITABLE_TASK_CHANGED = "editableTaskChanged";
    static constexpr const char* SELECTED_TASK_CHANGED = "selectedTaskChanged";
    static constexpr const char* IS_FIRST_TIME_CHANGED = "isFirstTimeChanged";
    static constexpr const char* MENU_MAIN = "menu-main";
    // The midnight timer fires this long after local midnight.
    static constexpr std::int64_t MIDNIGHT_DELAY_MS = 10;

    // Both borrowed; they outlive the manager.
    GlobalStateManager(platform::events::EventDispatcher& dispatcher, platform::loop::RunLoop& loop);
    ~GlobalStateManager() override;
    GlobalStateManager(const GlobalStateManager&) = delete;
    GlobalStateManager& operator=(const GlobalStateManager&) = delete;

    // The section shown; announced after every change and every step back. Changed in
    // place by the bucket rule and by the Future day rule.
    const SectionPtr& currentSection() const { return currentSection_.get(); }
    const platform::binding::Property<SectionPtr>& currentSectionProperty() const { return currentSection_; }
    // The same as sectionChanged.
    void setCurrentSection(SectionPtr section) { sectionChanged(std::move(section)); }
    // Makes `section` current; the object already current, or none, is ignored.
    void sectionChanged(SectionPtr section);
    // Steps back in the history; with fewer than two entries nothing happens.
    void goBack();
    // The sections that a step back returns to, the current one last.
    const std::vector<SectionPtr>& history() const { return history_; }
    // True exactly while the history holds one entry; re-read on "currentSectionChanged".
    bool exitApplicationOnBackKey() const { return exitApplicationOnBackKey_; }
    void setExitApplicationOnBackKey(bool exit) { exitApplicationOnBackKey_ = exit; }
    // While false, the task card is not pushed on the history.
    bool storeCardInHistory() const { return storeCardInHistory_; }
    void setStoreCardInHistory(bool store) { storeCardInHistory_ = store; }

    // The list section last shown; screens that show no list leave it as it is.
    const SectionPtr& currentBucket() const { return currentBucket_.get(); }
    const platform::binding::Property<SectionPtr>& currentBucketProperty() const { return currentBucket_; }

    const std::string& menuState() const { return menuState_.get(); }
    const platform::binding::Property<std::string>& menuStateProperty() const { return menuState_; }
    // Sets the menu's state and announces it.
    void updateMenuState(std::string state);

    const TaskPtr& editableTask() const { return editableTask_.get(); }
    const platform::binding::Property<TaskPtr>& editableTaskProperty() const { return editableTask_; }
    // Sets the task and announces it, also when it is the one held.
    void setEditableTask(TaskPtr task);
    const TaskPtr& selectedTask() const { return selectedTask_.get(); }
    const platform::binding::Property<TaskPtr>& selectedTaskProperty() const { return selectedTask_; }
    void setSelectedTask(TaskPtr task);
    // The account's data were replaced: no task is selected any more.
    void resetData();

    // True while no task row exists.
    bool isFirstTime() const { return isFirstTime_.get(); }
    const platform::binding::Property<bool>& isFirstTimeProperty() const { return isFirstTime_; }
    // The rows of the count of all task rows: the first row's total becomes the task
    // count; without rows the count stays. Announces "isFirstTimeChanged" in every case.
    void setTaskCount(const data::Records& rows);

    // The current user, whose id is stamped on what is stored; held by reference, so a
    // later change of its id is stamped too. Replaced only by another object.
    void setCurrentUser(std::shared_ptr<const model::User> user);
    // Sets the item's userId to the current user's id; without a user nothing changes.
    template <typename T>
    requires requires(T& item) { item.setUserId(std::optional<std::string>{}); }
    void setUser(T& item) const
    {
        if (user_)
            item.setUserId(user_->id());
    }
    template <typename T> void setUser(const std::shared_ptr<T>& item) const
    {
        if (item)
            setUser(*item);
    }
    // The same for every element of a list.
    template <typename List> void setUserToCollection(const List& items) const
    {
        for (const auto& item : items)
            setUser(item);
    }

    // The groupings by id, kept for whoever is given this manager.
    void setProjects(ProjectsIndex projects) { projects_ = std::move(projects); }
    void setContexts(ContextsIndex contexts) { contexts_ = std::move(contexts); }
    void setTags(TagsIndex tags) { tags_ = std::move(tags); }

    // Asks for every menu counter: one "NavigationEvent.GET_STATS" per section, in the
    // order of the main menu's rows.
    void startData();
    // Arms the midnight timer: once, 10 ms after the next local midnight, and again
    // after each firing.
    void setupTimers();
    // The day-change check: on a local calendar day other than that of the last
    // refresh, archives, repeats, counts and refreshes the date-dependent lists.
    void refreshData();
    // The app came back to the foreground.
    void awake() { refreshData(); }
    // The app went to the background: nothing to do.
    void sleep() {}

protected:
    const SectionPtr& navigatedSection() const override { return currentSection_.get(); }

private:
    bool entersHistory(const ui::Section& section) const;
    void rememberFutureDay(ui::Section& section);
    void applyBucketRule();
    void announce(const char* type);
    void armMidnightTimer();
    void midnightTimerFired();

    platform::events::EventDispatcher& dispatcher_;
    platform::loop::RunLoop& loop_;
    platform::binding::Property<SectionPtr> currentSection_;
    platform::binding::Property<SectionPtr> currentBucket_;
    platform::binding::Property<std::string> menuState_;
    platform::binding::Property<TaskPtr> editableTask_;
    platform::binding::Property<TaskPtr> selectedTask_;
    platform::binding::Property<bool> isFirstTime_;
    bool exitApplicationOnBackKey_ = true;
    bool storeCardInHistory_ = true;
    std::vector<SectionPtr> history_;
    // The item of the last Future section that had a day.
    std::any futureDay_;
    std::int64_t taskCount_ = 0;
    std::shared_ptr<const model::User> user_;
    ProjectsIndex projects_;
    ContextsIndex contexts_;
    TagsIndex tags_;
    platform::date::TimePoint lastRefresh_;
    std::optional<platform::loop::TimerId> midnightTimer_;
};

} // namespace tivora::shell
