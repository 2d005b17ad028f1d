#pragma once

#include <QRectF>

namespace tivora::platform::ui {
class List;
class Scroller;
} // namespace tivora::platform::ui

namespace tivora::testing::ui {

class StageHarness;

// The fixture "scroller": a task list screen, a bar with a title above a framework
// list of 200 task rows in its touch scroller, and a flick up the list that leaves it
// throwing: each frame run afterwards shows the throw further on.
struct ScrollerScreen
{
    static constexpr int ROWS = 200;

    struct Parts
    {
        platform::ui::List* list;
        platform::ui::Scroller* scroller;
        // The title bar, on the stage.
        QRectF bar;
    };

    // The screen at rest, laid out.
    static Parts build(StageHarness& harness);
    // A flick up the middle of the list, released at speed.
    static void flick(StageHarness& harness, const Parts& parts);
};

} // namespace tivora::testing::ui
