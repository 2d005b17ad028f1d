/*
 * Offers three flags and "None" as a grid of tiles, and recomputes the tile width each time the
 * screen is given its size.
 */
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
    std::vector<TaskToggleEdit::Choice> choices = TaskToggleEdit::labelled(
        {model::Flag::TYPE_A, model::Flag::TYPE_B, model::Flag::TYPE_C}, &model::Flag::getLabel);
    // Appended last, so it sits at index 3, after the flags at 0 to 2.
    choices.push_back({model::Flag::NONE, "None"});
    return choices;
}

} // namespace

FlagEdit::FlagEdit()
    : TaskToggleEdit(
          model::NavigationSection::FLAG_EDIT, "Flag", TaskEditPresenter::FLAG_CHANGED,
          {&TaskEditPresenter::selectedFlagIndex, &TaskEditPresenter::saveFlag, &TaskEditPresenter::revertFlag},
          std::make_unique<components::ToggleTileGroup>(), flagChoices())
{}

void FlagEdit::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    // The cast relies on the constructor handing the base a `ToggleTileGroup`.
    auto* grid = static_cast<components::ToggleTileGroup*>(toggleBar());
    // Rounded down to whole units: a width of 333 with two columns gives 266.4 / 2 = 133.2, so
    // 133.
    const double tileWidth = std::floor(width * GRID_WIDTH / grid->columnCount);
    for (platform::ui::LightElement* tile : grid->elements())
        tile->setWidth(tileWidth);
    // Called after the tiles have their widths, so the base sizes the screen with the new values.
    TaskToggleEdit::setLayoutBoundsSize(width, height, postLayoutTransform);
}

} // namespace tivora::ui::views
