#pragma once

namespace tivora::platform::ui {
class ButtonBar;
class LayoutGroup;
class List;
class TextInput;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {

class StageHarness;

// The fixture "components": the framework's controls in the app's style sheet, as
// a screen holds them: a button bar with its middle button selected, a list of ten
// tasks taller than its box (its last row shown cut off) with one selected, an input
// that shows its prompt and one that holds text and the focus.
struct ComponentScreen
{
    struct Parts
    {
        platform::ui::LayoutGroup* column;
        platform::ui::ButtonBar* bar;
        platform::ui::List* list;
        platform::ui::TextInput* promptInput;
        platform::ui::TextInput* focusedInput;
    };

    static constexpr int ROWS = 10;
    // How many rows the list's box shows: the last one cut in half.
    static constexpr double ROWS_SHOWN = 4.5;

    static Parts build(StageHarness& harness);
};

} // namespace tivora::testing::ui
