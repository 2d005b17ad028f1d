#pragma once

#include <QPoint>

namespace tivora::platform::ui {
class DisplayObject;
class Stage;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {

// The fixture "list-screen": what a task list is made of, in the display list's
// primitives: a bar with a title, then twelve rows, each a background, a title and
// a second line of text, an icon and a count badge.
struct ListScreen
{
    static constexpr int ROWS = 12;

    static void build(platform::ui::Stage& stage);
    // The rows' container, and the middle of a row on the stage.
    static platform::ui::DisplayObject& rows(platform::ui::Stage& stage);
    static QPoint rowCentre(platform::ui::Stage& stage, int row);
};

} // namespace tivora::testing::ui
