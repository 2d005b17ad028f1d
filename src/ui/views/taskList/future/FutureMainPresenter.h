#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/vos/Task.h"
#include "model/vos/lists/TaskList.h"
#include "platform/events/EventDispatcher.h"
#include "ui/model/FutureDate.h"
#include "ui/model/FutureDatesList.h"
#include "ui/model/Section.h"

namespace tivora::ui::views {

// The Future screen's presenter: the strip of days, the day chosen on it and that
// day's list. It has no filters and no edit mode. Its change events are announced on
// itself.
class FutureMainPresenter final : public platform::events::EventDispatcher
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;
    using TaskListPtr = std::shared_ptr<model::TaskList>;
    using DayPtr = std::shared_ptr<FutureDate>;
    using DaysPtr = std::shared_ptr<FutureDatesList>;
    using SectionPtr = std::shared_ptr<Section>;

    // Spelled so, unlike the other list presenters' "tasksChanged".
    static constexpr const char* TASKS_CHANGE = "tasksChange";
    static constexpr const char* DATES_CHANGED = "datesChanged";
    static constexpr const char* ITEM_SELECTED_CHANGED = "itemSelectedChanged";
    static constexpr const char* ITEMS_EXIST_CHANGED = "itemsExistChanged";

    // Borrowed; outlives the presenter.
    explicit FutureMainPresenter(platform::events::EventDispatcher& dispatcher);
    ~FutureMainPresenter() override;
    FutureMainPresenter(const FutureMainPresenter&) = delete;
    FutureMainPresenter& operator=(const FutureMainPresenter&) = delete;

    // The chosen day's list; none until it is loaded.
    const TaskListPtr& tasks() const { return tasks_; }
    void setTasks(TaskListPtr list);
    // The strip. A new strip keeps the chosen day by its id.
    const DaysPtr& dates() const { return dates_; }
    void setDates(DaysPtr days);
    const DayPtr& selectedDate() const { return selectedDate_; }
    // The chosen day's list is known and empty.
    bool showInlineHelp() const { return tasks_ && tasks_->empty(); }

    // The first visit of the Future screen (no day in the section, no list yet) chooses
    // the strip's first day.
    void setCurrentSection(SectionPtr section);
    const SectionPtr& currentSection() const { return currentSection_; }
    // Asks for the screen of `day`, unless it is already the chosen one.
    void selectDay(const DayPtr& day);
    void taskSelected(const TaskPtr& task);
    // Quick add on the chosen day; a blank title, or no list, adds none.
    void addTask(const std::string& title);
    void goBack();

private:
    void announce(const char* type);

    platform::events::EventDispatcher& dispatcher_;
    TaskListPtr tasks_;
    DaysPtr dates_;
    DayPtr selectedDate_;
    SectionPtr currentSection_;
    platform::events::Subscription tasksSubscription_;
};

} // namespace tivora::ui::views
