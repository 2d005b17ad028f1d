#include "ui/views/taskEdit/FlagEdit.h"

#include <cmath>

#include "components/ToggleTileGroup.h"
#include "model/constants/Flag.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

namespace {

// The grid's share of the screen's width.
constexpr double GRID_WIDTH = 0.8;

std::vector<TaskToggleEdit::Choice> flagChoices()
{
    std::vector<TaskToggleEdit::Choice> choices;
    for (std::uint32_t code : {model::Flag::TYPE_A, model::Flag::TYPE_B, model::Flag::TYPE_C})
        choices.push_back({code, QString::fromStdString(model::Flag::getLabel(code).value_or(""))});
    choices.push_back({model::Flag::NONE, "None"});
    return choices;
}

} // namespace

FlagEdit::FlagEdit()
    : TaskToggleEdit(model::NavigationSection::FLAG_EDIT, "Flag", TaskEditPresenter::FLAG_CHANGED,
                     std::make_unique<components::ToggleTileGroup>(), flagChoices())
{}

void FlagEdit::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    auto* grid = static_cast<components::ToggleTileGroup*>(toggleBar());
    const double tileWidth = std::floor(width * GRID_WIDTH / grid->columnCount);
    for (platform::ui::LightElement* tile : grid->elements())
        tile->setWidth(tileWidth);
    TaskToggleEdit::setLayoutBoundsSize(width, height, postLayoutTransform);
}

int FlagEdit::read(const TaskEditPresenter& model) const
{
    return model.selectedFlagIndex();
}

void FlagEdit::save(TaskEditPresenter& model, std::uint32_t code)
{
    model.saveFlag(code);
}

void FlagEdit::revert(TaskEditPresenter& model)
{
    model.revertFlag();
}

} // namespace tivora::ui::views
