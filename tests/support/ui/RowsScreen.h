#pragma once

#include <memory>
#include <vector>

namespace tivora::model {
class Task;
} // namespace tivora::model

namespace tivora::ui {
class FutureDate;
} // namespace tivora::ui

namespace tivora::ui::views {
class FutureRenderer;
class TaskSimpleRenderer;
} // namespace tivora::ui::views

namespace tivora::testing::ui {

class StageHarness;

// The task lists' cells and rows on the app's sheet: a Future strip of four days (the
// past with 3 tasks, today chosen with 2, a day without tasks and a day with 12), and
// under it a row of each kind: open with notes, done, overdue, in edit mode, with its
// insert button, an inbox row with its source and a pressed phone inbox row; then the
// phone's two-line rows: with details, done, overdue, flagged and repeating, in edit
// mode and pressed, a wide row with its overdue pill and a trash row.
struct RowsScreen
{
    enum RowName {
        OPEN,
        DONE,
        OVERDUE,
        EDITING,
        INSERTING,
        INBOX,
        PRESSED,
        NARROW,
        NARROW_DONE,
        NARROW_OVERDUE,
        NARROW_FLAGGED,
        NARROW_EDITING,
        NARROW_PRESSED,
        WIDE_OVERDUE,
        TRASH
    };

    std::vector<std::shared_ptr<tivora::ui::FutureDate>> days;
    std::vector<tivora::ui::views::FutureRenderer*> cells;
    std::vector<std::shared_ptr<model::Task>> tasks;
    // In RowName order.
    std::vector<tivora::ui::views::TaskSimpleRenderer*> rows;

    static RowsScreen build(StageHarness& harness);
};

} // namespace tivora::testing::ui
