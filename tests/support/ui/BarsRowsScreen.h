#pragma once

#include <vector>

namespace tivora::components {
class InputTopBar;
class ToggleGroup;
class ToggleTileGroup;
namespace raw {
class DrillDownMenuItem;
class EditMenuItem;
class TopBarBase;
} // namespace raw
} // namespace tivora::components

namespace tivora::platform::ui {
class TextInput;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {

class StageHarness;

// The pieces screens are assembled from, one under the other on a stage twice the
// phone's height, in the app's sheet and the phone style set: the four top bars with
// long titles, the quick-add bar, edit rows with cut values and a settings row, both
// toggle groups with a choice, a focused input and one with an error.
struct BarsRowsScreen
{
    std::vector<components::raw::TopBarBase*> bars;
    components::InputTopBar* quickAdd = nullptr;
    std::vector<components::raw::EditMenuItem*> rows;
    components::raw::DrillDownMenuItem* settingsRow = nullptr;
    components::ToggleGroup* toggles = nullptr;
    components::ToggleTileGroup* tiles = nullptr;
    platform::ui::TextInput* focused = nullptr;
    platform::ui::TextInput* withError = nullptr;

    static BarsRowsScreen build(StageHarness& harness);
};

} // namespace tivora::testing::ui
