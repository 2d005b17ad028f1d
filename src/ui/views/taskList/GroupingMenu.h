#pragma once

#include <QPointer>

#include "components/PromptList.h"
#include "components/raw/TopBarList.h"
#include "model/interfaces/ILateInjection.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/SkinnableContainer.h"
#include "shell/MenuPresenter.h"

namespace tivora::ui::views {

// The first level of the project, context and tag screens: "Back" above one menu row
// per grouping with its counters, or the empty text while there is none. A tap on a
// row opens that grouping's task list; "Back" returns to the main menu. The rows are
// the shared menu presenter's, which the screen gets after its stack's first slide-in.
class GroupingMenu : public platform::ui::SkinnableContainer, public model::ILateInjection
{
    TIVORA_STYLE_TYPE(GroupingMenu, SkinnableContainer)

public:
    static constexpr const char* LIST_STYLE = "menuList";

    ~GroupingMenu() override;

    shell::MenuPresenter* model() const { return model_; }
    // Borrowed: the shared presenter outlives the screen.
    void setModel(shell::MenuPresenter* model);
    bool injected() const override { return injected_; }
    void setInjected(bool injected) override { injected_ = injected; }

    components::raw::TopBarList* topBar() const { return topBar_; }

protected:
    // Named `name`, titled `title`; `empty` shows while the presenter has no rows.
    GroupingMenu(const char* name, const char* title, const char* empty);

    components::PromptList* rows() const { return list_; }

private:
    // What tells one grouping from the others.
    virtual const shell::MenuPresenter::RowsPtr& rowsOf(const shell::MenuPresenter& model) const = 0;
    virtual const char* rowsChanged() const = 0;
    virtual void select(shell::MenuPresenter& model, const shell::MenuPresenter::Row& row) const = 0;

    void showRows();
    void tapped();

    shell::MenuPresenter* model_ = nullptr;
    bool injected_ = false;
    shell::MenuPresenter::RowsPtr shownRows_;
    QPointer<components::raw::TopBarList> topBar_;
    QPointer<components::PromptList> list_;
    platform::events::Subscription back_;
    platform::events::Subscription taps_;
    platform::events::Subscription rowsChanged_;
};

} // namespace tivora::ui::views
