#include <QImage>
#include <QRect>
#include <optional>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "support/ui/Pixels.h"
#include "support/ui/RowsScreen.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/Counter.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"

namespace tivora::testing::ui {
namespace {

class RowsPicture : public ::testing::TestWithParam<int>
{};

QRect cellBox(const tivora::ui::views::FutureRenderer& cell)
{
    return QRect(static_cast<int>(cell.x()), static_cast<int>(cell.y()), static_cast<int>(cell.getLayoutBoundsWidth()),
                 static_cast<int>(cell.getLayoutBoundsHeight()));
}

// At each density: the chosen day stands on another bar than its neighbours, every
// label's ink and every badge stay inside their cell, and the day without tasks shows
// no badge; and the strip matches its golden picture.
TEST_P(RowsPicture, FutureCells)
{
    const int dpi = GetParam();
    StageHarness harness(dpi);
    RowsScreen screen = RowsScreen::build(harness);
    QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    writeShot("Rows", "future", dpi, picture);

    ASSERT_EQ(screen.cells.size(), 4u);
    const QRect past = cellBox(*screen.cells[0]);
    const QRect today = cellBox(*screen.cells[1]);
    const int probeY = past.center().y();
    EXPECT_FALSE(near(colorAt(picture, past.center().x(), probeY), colorAt(picture, today.center().x(), probeY), 8))
        << describe(colorAt(picture, past.center().x(), probeY));

    for (tivora::ui::views::FutureRenderer* cell : screen.cells) {
        const QRect box = cellBox(*cell);
        const platform::ui::TextField& label = *cell->labelDisplay();
        const QRect field = label.mapRectToScene(label.contentRect()).toAlignedRect();
        std::optional<QRect> ink = inkBox(picture, field, colorAt(picture, field.left(), field.top()), 64);
        ASSERT_TRUE(ink) << label.text().toStdString();
        EXPECT_TRUE(box.contains(*ink)) << label.text().toStdString();
        if (tivora::ui::renderers::Counter* counter = cell->counter()) {
            const QRect badge = counter->boundsIn(nullptr).toAlignedRect();
            EXPECT_TRUE(box.adjusted(0, 0, 1, 1).contains(badge)) << label.text().toStdString();
        }
    }
    EXPECT_EQ(screen.cells[2]->counter(), nullptr);
    const GoldenComparison golden = compareWithGolden("Rows", "future", dpi, picture);
    EXPECT_TRUE(golden.matches) << golden.detail;
}

INSTANTIATE_TEST_SUITE_P(Densities, RowsPicture, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::testing::ui
