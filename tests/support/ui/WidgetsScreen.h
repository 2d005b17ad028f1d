#pragma once

#include <vector>

namespace tivora::ui::renderers {
class Counter;
} // namespace tivora::ui::renderers

namespace tivora::widgets {
class BasicSkin;
class BulkEditBar;
class DueCheckBox;
class ProgressIndicator;
class SlidePopup;
class Switcher;
class TrashBulkEditBar;
} // namespace tivora::widgets

namespace tivora::testing::ui {

class StageHarness;

// The small widgets on the app's sheet and the phone style set, as a list screen in
// edit mode shows them: the slide-down strip at the top with a message too long for
// it, the counters of the menu rows (open, overdue, both, each also selected), an
// overdue pill, the three done boxes, the switch off and on, the spinner, the Trash
// bar, and at the bottom the bulk bar with its move targets open above it. The popup
// layer lives on the stage as long as the screen.
struct WidgetsScreen
{
    widgets::SlidePopup* strip = nullptr;
    std::vector<tivora::ui::renderers::Counter*> counters;
    widgets::BasicSkin* pill = nullptr;
    std::vector<widgets::DueCheckBox*> boxes;
    std::vector<widgets::Switcher*> switches;
    widgets::ProgressIndicator* spinner = nullptr;
    widgets::TrashBulkEditBar* trashBar = nullptr;
    widgets::BulkEditBar* bar = nullptr;

    static WidgetsScreen build(StageHarness& harness);
};

} // namespace tivora::testing::ui
