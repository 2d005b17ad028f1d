/*
 * Keeps a screen in step with its presenter: `setModel` drops the old subscriptions, stores the
 * new pointer and calls `modelChanged`, which subscribes again and shows the values at once. The
 * refreshes set up there go through `showLoaded`, so they reach `show` only while a task is
 * loaded.
 */
#include "ui/views/taskEdit/EditScreen.h"

#include <utility>

#include "platform/ui/layouts/VerticalLayout.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

using components::raw::TopBarBase;

EditScreen::EditScreen(const char* name, const QString& title, const char* changeEvent) : changeEvent_(changeEvent)
{
    setName(name);
    setStyleName("editScreen");
    auto column = std::make_unique<platform::ui::VerticalLayout>();
    column->setGap(0);
    column->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    setLayout(std::move(column));
    auto bar = std::make_unique<components::raw::TopBarEdit>();
    bar->setTitle(title);
    topBar_ = addElement(std::move(bar));
    barButtons_.push_back(topBar_->listen(TopBarBase::DONE, [this](platform::events::Event&) {
        if (model_)
            done();
    }));
    barButtons_.push_back(topBar_->listen(TopBarBase::CANCEL, [this](platform::events::Event&) {
        if (model_)
            cancel();
    }));
}

EditScreen::~EditScreen() = default;

void EditScreen::setModel(TaskEditPresenter* model)
{
    if (model == model_)
        return;
    // Cleared before `modelChanged` adds new ones, so subscriptions to two presenters never mix; a
    // null model leaves the list empty.
    watched_.clear();
    model_ = model;
    if (model_)
        modelChanged(*model_);
}

void EditScreen::modelChanged(TaskEditPresenter&)
{
    watch(TaskEditPresenter::TASK_CHANGED, [this] { showLoaded(); });
    if (changeEvent_)
        watch(changeEvent_, [this] { showLoaded(); });
    showLoaded();
}

void EditScreen::showLoaded()
{
    // With no task yet nothing is drawn; the TASK_CHANGED watch calls this again later.
    if (model_->task())
        show();
}

void EditScreen::watch(const char* type, std::function<void()> show)
{
    watched_.push_back(model_->listen(type, [show = std::move(show)](platform::events::Event&) { show(); }));
}

void EditScreen::updateDisplayList(double width, double height)
{
    LayoutGroup::updateDisplayList(width, height);
    platform::ui::Graphics& g = graphics();
    g.clear();
    platform::ui::StyleValue fill = getStyle("backgroundColor");
    // Checked after `clear`, so a style that has gone missing also removes the earlier fill.
    if (fill.isMissing())
        return;
    g.beginFill(fill.color());
    g.drawRect(0, 0, width, height);
    g.endFill();
}

} // namespace tivora::ui::views
