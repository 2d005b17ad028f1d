#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/vos/Task.h"
#include "model/vos/lists/TaskList.h"
#include "platform/binding/Property.h"
#include "platform/events/EventDispatcher.h"
#include "shell/CSSEmbeddedAsset.h"
#include "ui/model/TaskFilter.h"
#include "ui/views/taskList/ActionOption.h"
#include "ui/views/taskList/IFilterPresenter.h"

namespace tivora::ui::views {

// The presenter of a screen that shows one list of tasks. It holds the list the task
// manager hands it, shows it through the chosen filters, builds the option lists of the
// seven filters from it, runs edit mode, manual ordering, bulk moves and quick add, and
// turns the screen's actions into requests on the application dispatcher. It keeps no
// task of its own: results come back as changes of the list it observes. Its change
// events are announced on itself.
class ListMainPresenter : public platform::events::EventDispatcher, public IFilterPresenter
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;
    using TaskListPtr = std::shared_ptr<model::TaskList>;
    using TagsIndex = std::map<std::string, TagPtr>;
    using TagsIndexPtr = std::shared_ptr<const TagsIndex>;

    static constexpr const char* TASKS_CHANGED = "tasksChanged";
    static constexpr const char* CONTEXTS_CHANGED = "contextsChanged";
    static constexpr const char* ENERGIES_CHANGED = "energiesChanged";
    static constexpr const char* FLAGS_CHANGED = "flagsChanged";
    static constexpr const char* TIMES_CHANGED = "timesChanged";
    static constexpr const char* TAGS_CHANGED = "tagsChanged";
    static constexpr const char* PEOPLE_CHANGED = "peopleChanged";
    static constexpr const char* DATES_CHANGED = "datesChanged";
    static constexpr const char* SELECTED_CONTEXT_CHANGED = "selectedContextChanged";
    static constexpr const char* SELECTED_ENERGY_CHANGED = "selectedEnergyChanged";
    static constexpr const char* SELECTED_FLAG_CHANGED = "selectedFlagChanged";
    static constexpr const char* SELECTED_TIME_CHANGED = "selectedTimeChanged";
    static constexpr const char* SELECTED_PERSON_CHANGED = "selectedPersonChanged";
    static constexpr const char* SELECTED_TAG_CHANGED = "selectedTagChanged";
    static constexpr const char* SELECTED_DATE_CHANGED = "selectedDateChanged";
    static constexpr const char* ITEMS_EXIST_CHANGED = "itemsExistChanged";
    static constexpr const char* MOVE_CHANGED = "moveChanged";
    static constexpr const char* EDIT_STATE_CHANGED = "editStateChanged";
    static constexpr const char* EDIT_MODE_CHANGED = "editModeChanged";
    // The edit states, named after the two states of the layout that slides the bulk
    // edit bar in and out.
    static constexpr const char* PULL = "pull";
    static constexpr const char* PUSH = "push";

    // Borrowed; outlives the presenter. Hears every "TaskEvent.ORDER" on it from now on.
    explicit ListMainPresenter(platform::events::EventDispatcher& dispatcher);
    ~ListMainPresenter() override;
    ListMainPresenter(const ListMainPresenter&) = delete;
    ListMainPresenter& operator=(const ListMainPresenter&) = delete;

    // Where the icons of the move and order rows are looked up; none gives no icons.
    void setAssets(shell::CSSEmbeddedAsset* assets) { assets_ = assets; }

    // The list as shown: the full list itself while no filter has a value, else a new
    // plain list of the tasks that pass, in the full list's order. None before a list.
    const TaskListPtr& tasks() const { return view_; }
    // Takes `list` as the full list (the old one leaves edit mode and is no longer
    // heard), rebuilds the option lists and the view. The same list again rebuilds too.
    virtual void setTasks(TaskListPtr list);
    // Stores the index the tag rows are made from and rebuilds them.
    void setTagsIndex(TagsIndexPtr index);

    Names* contexts() override { return &contexts_; }
    Codes* energies() override { return &energies_; }
    Codes* flags() override { return &flags_; }
    Codes* times() override { return &times_; }
    Names* people() override { return &people_; }
    Tags* tags() override { return &tags_; }
    Codes* dates() override { return &dates_; }

    Name selectedContext() const override;
    Code selectedEnergy() const override;
    Code selectedFlag() const override;
    Code selectedTime() const override;
    Name selectedPerson() const override;
    TagPtr selectedTag() const override;
    Code selectedDate() const override;
    bool hasFilters() const override { return filter_->hasFilters(); }

    void filterByContext(Name row) override;
    void filterByEnergy(Code row) override;
    void filterByFlag(Code row) override;
    void filterByTime(Code row) override;
    void filterByTag(TagPtr row) override;
    void filterByPerson(Name row) override;
    void filterByDate(Code row) override;
    void resetFilters() override;

    // Whether the full list is known and holds a task, or is known and empty.
    bool showList() const;
    virtual bool showInlineHelp() const;
    virtual bool showMove() const { return true; }
    // "pull" or "push".
    const std::string& editState() const { return editState_.get(); }
    // The move targets of the bulk edit bar, a new array at each read; none here.
    virtual std::vector<ActionOption> moveOptions() const { return {}; }
    // First, Last, Up, Down, Insert after..., a new array at each read.
    std::vector<ActionOption> orderOptions() const;

    // With a task, asks to show it.
    void taskSelected(const TaskPtr& task);
    // Enters or leaves edit mode: every task of the full list editable or not, none
    // selected or insertable; leaving also announces "editModeChanged".
    void setEditMode(bool on) override;
    // First, Last, Up or Down sends the changed copies of the tasks, when any changed;
    // Insert makes the unselected editable tasks shown insertable and sends nothing.
    void orderTasks(const ActionOption& option);
    // The selected tasks go to the option's screen, or to the trash for "trash".
    void moveTasks(const ActionOption& option);
    // Quick add: a new task of the full list with the trimmed title; blank adds none.
    void addTask(const std::string& title);
    void goBack();
    void print();

    // A navigation: ends edit mode when it is on.
    void navigationChangeHandler(platform::events::Event& event);
    // Any "TaskEvent.ORDER": the maps have placed the tasks by now; edit mode ends.
    void orderHandler(platform::events::Event& event);

protected:
    const TaskListPtr& fullList() const { return full_; }
    shell::CSSEmbeddedAsset* assets() const { return assets_; }
    platform::events::EventDispatcher& dispatcher() { return dispatcher_; }
    // The filter the values are chosen in; the multi-list presenter keeps one per item.
    void useFilter(std::shared_ptr<TaskFilter> filter) { filter_ = std::move(filter); }
    void announce(const char* type);
    void announceSelectedValues();

private:
    void refresh();
    void listChanged();
    void rebuildOptions();
    void rebuildTags();

    platform::events::EventDispatcher& dispatcher_;
    shell::CSSEmbeddedAsset* assets_ = nullptr;
    TaskListPtr full_;
    TaskListPtr view_;
    std::shared_ptr<TaskFilter> filter_;
    TagsIndexPtr tagsIndex_;
    Names contexts_;
    Codes energies_;
    Codes flags_;
    Codes times_;
    Names people_;
    Tags tags_;
    Codes dates_;
    platform::binding::Property<std::string> editState_;
    std::vector<platform::events::Subscription> listSubscriptions_;
    platform::events::Subscription orderSubscription_;
};

} // namespace tivora::ui::views
