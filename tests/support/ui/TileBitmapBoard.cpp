/*
 * Lays out one cell for each cut, two in a row, with a checkerboard, the enlarged bitmap and a
 * label. The bitmap is sized in canvas pixels first and scaled afterwards, so the slicing happens
 * at the small size and the result is only magnified.
 */
#include "support/ui/TileBitmapBoard.h"

#include <algorithm>
#include <memory>

#include "core/TileBitmap.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "support/ui/CutPicture.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

using platform::ui::DisplayObject;

const std::vector<TileBitmapBoard::Cut>& TileBitmapBoard::cuts()
{
    static const std::vector<Cut> all = {
        {"picture", std::nullopt, 0, 0},
        {"[1, 1, 4, 4] 8 x 7", std::vector<int>{1, 1, 4, 4}, 8, 7},
        {"[1, -1, 4, -1] 8 x 7", std::vector<int>{1, -1, 4, -1}, 8, 7},
        {"[-1, -1, -1, 3] 8 x 8", std::vector<int>{-1, -1, -1, 3}, 8, 8},
        {"[-1, 2, -1, -1] 8 x 7", std::vector<int>{-1, 2, -1, -1}, 8, 7},
        {"[2, -1, 2, -1] 9 x 5", std::vector<int>{2, -1, 2, -1}, 9, 5},
        {"[2, 1, 3, 4] 3 x 2", std::vector<int>{2, 1, 3, 4}, 3, 2},
        {"no cut 7 x 6", std::nullopt, 7, 6},
    };
    return all;
}

namespace {

// Light and lighter squares, one a canvas pixel, under a canvas of that size.
std::unique_ptr<platform::ui::Shape> checkerboard(int width, int height, double scale)
{
    auto board = std::make_unique<platform::ui::Shape>();
    platform::ui::Graphics& g = board->graphics();
    g.beginFill(0xFFFFFF);
    g.drawRect(0, 0, width * scale, height * scale);
    g.endFill();
    g.beginFill(0xDDE2E8);
    // Odd rows start one square further right, which makes the pattern: with a width of 3, row 0
    // fills squares 0 and 2, row 1 only square 1.
    for (int y = 0; y < height; ++y)
        for (int x = (y % 2); x < width; x += 2)
            g.drawRect(x * scale, y * scale, scale, scale);
    g.endFill();
    g.lineStyle(1, 0x9AA5B1);
    // The line is centred half a pixel outside the canvas, so its one pixel of width frames the
    // canvas without covering its edge squares.
    g.drawRect(-0.5, -0.5, width * scale + 1, height * scale + 1);
    return board;
}

} // namespace

void TileBitmapBoard::build(StageHarness& harness)
{
    platform::ui::Stage& stage = harness.stage();
    stage.setColor(0xF5F7FA);
    double unit = stage.densityClass() == 320 ? 2 : stage.densityClass() == 240 ? 1.5 : 1;
    double scale = 10 * unit;
    // A cell has room for the widest canvas, 9 pixels, and the tallest, 8, plus a gap and the
    // label. A larger cut in cuts() needs these numbers raised, or cells overlap.
    double cellWidth = 9 * scale + 24 * unit;
    double cellHeight = 8 * scale + 30 * unit;
    int index = 0;
    for (const Cut& cut : cuts()) {
        auto cell = std::make_unique<DisplayObject>();
        // At unit 1 a cell is 114 by 110, so index 3 lands in column 1 of row 1, at 130, 122.
        cell->setPos(16 * unit + (index % 2) * cellWidth, 12 * unit + (index / 2) * cellHeight);
        auto picture = std::make_unique<core::TileBitmap>(CutPicture::make(), cut.slices);
        picture->setLayoutBoundsSize(cut.width, cut.height);
        // The board takes its size from the finished bitmap and not from the cut, since the first
        // entry asks for 0 by 0.
        int width = picture->bitmapData()->width();
        int height = picture->bitmapData()->height();
        cell->addChild(checkerboard(width, height, scale));
        picture->setScaleX(scale);
        picture->setScaleY(scale);
        cell->addChild(std::move(picture));

        auto label = std::make_unique<platform::ui::TextField>();
        platform::ui::TextFormat format;
        format.size = 11 * unit;
        format.color = 0x52606D;
        label->setDefaultTextFormat(format);
        label->setAutoSize(platform::ui::TextField::AutoSize::Left);
        label->setText(cut.label);
        label->setPos(-2, height * scale + 3 * unit);
        cell->addChild(std::move(label));
        stage.content().addChild(std::move(cell));
        ++index;
    }
}

} // namespace tivora::testing::ui
