#include "ui/views/taskEdit/EnergyEdit.h"

#include "model/constants/Energy.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

namespace {

std::vector<TaskToggleEdit::Choice> energyChoices()
{
    std::vector<TaskToggleEdit::Choice> choices;
    for (std::uint32_t code : {model::Energy::LOW, model::Energy::MEDIUM, model::Energy::HIGH})
        choices.push_back({code, QString::fromStdString(model::Energy::getLabel(code).value_or(""))});
    return choices;
}

} // namespace

EnergyEdit::EnergyEdit()
    : TaskToggleEdit(model::NavigationSection::ENERGY_EDIT, "Energy", TaskEditPresenter::ENERGY_CHANGED,
                     std::make_unique<components::ToggleGroup>(), energyChoices())
{}

int EnergyEdit::read(const TaskEditPresenter& model) const
{
    return model.selectedEnergyIndex();
}

void EnergyEdit::save(TaskEditPresenter& model, std::uint32_t code)
{
    model.saveEnergy(code);
}

void EnergyEdit::revert(TaskEditPresenter& model)
{
    model.revertEnergy();
}

} // namespace tivora::ui::views
