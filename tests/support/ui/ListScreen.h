#pragma once

#include <QPoint>
#include <QRgb>
#include <QString>
#include <vector>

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

    // What tells one list screen from another: its title, its bar's colours (top to
    // bottom) and its tasks' titles (none: one task numbered on every row).
    struct Look
    {
        QString title = "Today";
        QRgb barTop = 0x3A6EA5;
        QRgb barBottom = 0x22497E;
        std::vector<QString> titles = {};
    };

    static void build(platform::ui::Stage& stage);
    // The same screen put into `parent`, `width` by `height` pixels, at `u` pixels per
    // pixel of 160 DPI.
    static void fill(platform::ui::DisplayObject& parent, double width, double height, double u, const Look& look);
    static double barHeight(double u);
    // The rows' container, and the middle of a row on the stage.
    static platform::ui::DisplayObject& rows(platform::ui::Stage& stage);
    static QPoint rowCentre(platform::ui::Stage& stage, int row);
};

} // namespace tivora::testing::ui
