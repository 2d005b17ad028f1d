#pragma once

#include <memory>
#include <string>

#include "model/vos/Task.h"
#include "model/vos/lists/TaskList.h"
#include "platform/binding/Property.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::ui::views {

// What the presenters of the archives and the trash share: one list shown as it comes,
// with no filters and no ordering, and an edit mode for their own bulk actions. Their
// change events are announced on themselves.
class PlainListPresenter : public platform::events::EventDispatcher
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;
    using TaskListPtr = std::shared_ptr<model::TaskList>;

    static constexpr const char* ITEMS_CHANGED = "itemsChanged";
    static constexpr const char* ITEMS_EXIST_CHANGED = "itemsExistChanged";
    static constexpr const char* EDIT_STATE_CHANGED = "editStateChanged";
    static constexpr const char* EDIT_MODE_CHANGED = "editModeChanged";
    static constexpr const char* PULL = "pull";
    static constexpr const char* PUSH = "push";

    ~PlainListPresenter() override;
    PlainListPresenter(const PlainListPresenter&) = delete;
    PlainListPresenter& operator=(const PlainListPresenter&) = delete;

    const TaskListPtr& items() const { return items_; }
    // Another list is observed from now on; "itemsChanged" is announced in any case.
    void setItems(TaskListPtr list);
    bool showList() const { return items_ && !items_->empty(); }
    bool showInlineHelp() const { return items_ && items_->empty(); }
    // "pull" or "push".
    const std::string& editState() const { return editState_.get(); }
    // As on the other lists: every task editable or not, none selected; leaving also
    // announces "editModeChanged".
    void setEditMode(bool on);
    void taskSelected(const TaskPtr& task);
    void goBack();
    // A navigation: ends edit mode when it is on.
    void navigationChangeHandler(platform::events::Event& event);

protected:
    // Borrowed; outlives the presenter.
    explicit PlainListPresenter(platform::events::EventDispatcher& dispatcher);
    platform::events::EventDispatcher& dispatcher() { return dispatcher_; }
    // The selected tasks, none without a list.
    std::vector<TaskPtr> selected() const;

private:
    void announce(const char* type);

    platform::events::EventDispatcher& dispatcher_;
    TaskListPtr items_;
    platform::binding::Property<std::string> editState_;
    platform::events::Subscription itemsSubscription_;
};

} // namespace tivora::ui::views
