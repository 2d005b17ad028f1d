#include "ui/views/taskEdit/TimeEditOptions.h"

#include "model/constants/NavigationSection.h"
#include "model/constants/Time.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

namespace {

std::vector<TaskToggleEdit::Choice> timeChoices()
{
    std::vector<TaskToggleEdit::Choice> choices;
    for (std::uint32_t code : {model::Time::QUICK, model::Time::MEDIUM, model::Time::LONG, model::Time::CUSTOM})
        choices.push_back({code, QString::fromStdString(model::Time::getLabel(code).value_or(""))});
    return choices;
}

} // namespace

TimeEditOptions::TimeEditOptions()
    : TaskToggleEdit(model::NavigationSection::TIME_EDIT_OPTIONS, "Time", TaskEditPresenter::TIME_CHANGED,
                     std::make_unique<components::ToggleGroup>(), timeChoices())
{}

int TimeEditOptions::read(const TaskEditPresenter& model) const
{
    return model.selectedTimeIndex();
}

void TimeEditOptions::save(TaskEditPresenter& model, std::uint32_t code)
{
    model.saveTime(code);
}

void TimeEditOptions::revert(TaskEditPresenter& model)
{
    model.revertTime();
}

void TimeEditOptions::tapped(int before)
{
    int now = toggleBar()->selectedIndex();
    bool onCustom = now == CUSTOM_INDEX || (now == components::ToggleGroup::NONE_SELECTED && before == CUSTOM_INDEX);
    if (!onCustom)
        return;
    model()->goTo(model::NavigationSection::TIME_EDIT_CUSTOM);
    toggleBar()->setSelectedIndex(CUSTOM_INDEX);
}

} // namespace tivora::ui::views
