/*
 * Sets up the shared toggle screen with three energy values in rising order, labelled by
 * `Energy::getLabel`, and with the presenter members that read, save and revert the selected
 * index.
 */
#include "ui/views/taskEdit/EnergyEdit.h"

#include "model/constants/Energy.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

EnergyEdit::EnergyEdit()
    : TaskToggleEdit(
          model::NavigationSection::ENERGY_EDIT, "Energy", TaskEditPresenter::ENERGY_CHANGED,
          {&TaskEditPresenter::selectedEnergyIndex, &TaskEditPresenter::saveEnergy, &TaskEditPresenter::revertEnergy},
          std::make_unique<components::ToggleGroup>(),
          labelled({model::Energy::LOW, model::Energy::MEDIUM, model::Energy::HIGH}, &model::Energy::getLabel))
{}

} // namespace tivora::ui::views
