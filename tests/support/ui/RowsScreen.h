#pragma once

#include <memory>
#include <vector>

namespace tivora::ui {
class FutureDate;
} // namespace tivora::ui

namespace tivora::ui::views {
class FutureRenderer;
} // namespace tivora::ui::views

namespace tivora::testing::ui {

class StageHarness;

// The task lists' cells on the app's sheet: a Future strip of four days, the past with
// 3 tasks, today chosen with 2, a day without tasks and a day with 12.
struct RowsScreen
{
    std::vector<std::shared_ptr<tivora::ui::FutureDate>> days;
    std::vector<tivora::ui::views::FutureRenderer*> cells;

    static RowsScreen build(StageHarness& harness);
};

} // namespace tivora::testing::ui
