/*
 * Binds the shared task-list screen to a concrete presenter type at compile time. The compile-time
 * checks test which calls P offers, so a presenter lacking one still compiles and a default or a
 * no-op takes its place. The base class reads state through shown() and sends user actions through
 * the other overrides. Those actions use the model without a null test and rely on the base's
 * handlers to check presenter() first.
 */
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "ui/views/taskList/PlainListPresenter.h"
#include "ui/views/taskList/TaskListScreen.h"

namespace tivora::ui::views {

// A task-list screen with its presenter `P`: asks the presenter what it offers (the
// archives' and the trash's lists are their `items`; the Future presenter has no edit
// mode; the search presenter searches where the others add tasks).
template <typename P> class TaskListScreenOf : public TaskListScreen
{
public:
    using Presenter = P;

    P* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(P* model)
    {
        // Setting the same presenter again changes nothing; null is accepted and detaches the
        // screen.
        if (model == model_)
            return;
        // The pointer is stored first, because presenterChanged() reads it back through
        // presenter() and shown().
        model_ = model;
        presenterChanged();
    }
    platform::events::EventDispatcher* presenter() const override { return model_; }

protected:
    using TaskListScreen::TaskListScreen;

    Shown shown() const override
    {
        Shown shown;
        // Without a model the defaults stand: no list, no help, the pull state and an empty title.
        if (!model_)
            return shown;
        if constexpr (std::is_base_of_v<PlainListPresenter, P>)
            shown.tasks = model_->items();
        else
            shown.tasks = model_->tasks();
        shown.inlineHelp = model_->showInlineHelp();
        // A presenter without editState() leaves the snapshot at pull.
        if constexpr (requires(const P& p) { p.editState(); })
            shown.editState = model_->editState();
        if constexpr (requires(const P& p) { p.itemName(); })
            shown.title = model_->itemName();
        return shown;
    }
    bool showMove() const override
    {
        // A presenter without showMove() counts as allowing moves; for one that has it, a missing
        // model counts as no.
        if constexpr (requires(const P& p) { p.showMove(); })
            return model_ && model_->showMove();
        return true;
    }
    std::vector<ActionOption> moveOptions() const override
    {
        if constexpr (requires(const P& p) { p.moveOptions(); })
            if (model_)
                return model_->moveOptions();
        return {};
    }

    void goBack() override { model_->goBack(); }
    void setEditMode(bool on) override
    {
        if constexpr (requires(P & p) { p.setEditMode(on); })
            model_->setEditMode(on);
    }
    void submit(const std::string& text) override
    {
        // The check for search() comes first, so a presenter offering both calls would search and
        // not add.
        if constexpr (requires(P & p) { p.search(text); })
            model_->search(text);
        else if constexpr (requires(P & p) { p.addTask(text); })
            model_->addTask(text);
    }
    void open(const TaskPtr& task) override { model_->taskSelected(task); }
    void moveTasks(const ActionOption& option) override
    {
        if constexpr (requires(P & p) { p.moveTasks(option); })
            model_->moveTasks(option);
    }
    void putBack() override
    {
        if constexpr (requires(P & p) { p.undelete(); })
            model_->undelete();
    }
    void emptyTrash() override
    {
        if constexpr (requires(P & p) { p.empty(); })
            model_->empty();
    }

private:
    P* model_ = nullptr;
};

} // namespace tivora::ui::views
