/*
 * Renders a time picker screen and a day strip screen to images at three densities and checks the
 * pixels against the positions the widgets report. Each test builds its own harness and screen,
 * and passes the picture to writeShot before its first assertion, so a failing check does not cost
 * the shot. Distances are given for density 160 and scaled by dpi / 160.0. A picture is a
 * snapshot, so the time picker is rendered again after the flick.
 */
#include <QImage>
#include <QRect>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "support/ui/DayCell.h"
#include "support/ui/DayStripScreen.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "support/ui/TimePickerScreen.h"
#include "widgets/HorizontalInfinityList.h"
#include "widgets/TimePickerMobile.h"
#include "widgets/Wheel.h"
#include "widgets/WheelPicker.h"

namespace tivora::testing::ui {
namespace {

class WheelsPicture : public ::testing::TestWithParam<int>
{};

// The custom time page at 1 day 2 hours 30 min: each wheel's chosen entry inside the
// band, its ink centred; each divider one gap right of its wheel. Then the days wheel
// thrown, on its way.
TEST_P(WheelsPicture, TimePicker)
{
    const int dpi = GetParam();
    StageHarness harness(dpi);
    TimePickerScreen::Parts parts = TimePickerScreen::build(harness);
    QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    writeShot("WheelsPicture", "time-picker", dpi, picture);

    widgets::TimePickerMobile& picker = *parts.picker;
    EXPECT_EQ(picker.selectedTime(), TimePickerScreen::SHOWN_MINUTES);
    for (widgets::Wheel* wheel : {picker.days(), picker.hours(), picker.minutes()}) {
        SCOPED_TRACE(*wheel->selectedItem());
        const QRectF band = wheel->mapRectToScene(wheel->selectionBand());
        // toAlignedRect rounds the band outward to whole pixels, so two rows are cut at the top
        // and bottom to keep its edges from counting as ink.
        const QRect area = band.toAlignedRect().adjusted(0, 2, 0, -2);
        // The background is read from the picture itself, near the right end at mid height, so
        // this spot must stay free of text.
        const Rgb face = colorAt(picture, area.right() - 2, area.center().y());
        std::optional<QRect> ink = inkBox(picture, area, face, 64);
        ASSERT_TRUE(ink);
        // QRect::bottom() is the last row inside, hence the + 1: ink on rows 10 to 19 gives (10 +
        // 19 + 1) / 2.0 = 15, the middle of ten rows.
        EXPECT_NEAR((ink->top() + ink->bottom() + 1) / 2.0, band.center().y(), 1);
    }
    EXPECT_EQ(*picker.days()->selectedItem(), "1 day");
    EXPECT_EQ(*picker.hours()->selectedItem(), "2 hours");
    EXPECT_EQ(*picker.minutes()->selectedItem(), "30 min");

    widgets::WheelPicker& wheels = *picker.wheelPicker();
    const double gap = 4 * dpi / 160.0;
    ASSERT_EQ(wheels.dividers().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const widgets::SparkScroller& wheel = *wheels.wheels()[i];
        const double edge = wheel.x() + wheel.getLayoutBoundsWidth() + gap;
        bool found = false;
        // The order of the dividers does not matter, but the match is exact: at 240 the divider
        // must stand precisely 6 px past the wheel's right edge.
        for (const auto& divider : wheels.dividers())
            found = found || divider->x() == edge;
        EXPECT_TRUE(found) << i;
    }

    TimePickerScreen::flick(harness, parts);
    QImage thrown = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    writeShot("WheelsPicture", "time-picker-thrown", dpi, thrown);
    // Entry 1 rests at exactly one row step, so a greater position shows the wheel has turned
    // beyond "1 day".
    EXPECT_GT(picker.days()->verticalScrollPosition(), picker.days()->rowStep());
}

// The Future days: "PAST" with its red badge, "TODAY", the chosen day's blue tile.
TEST_P(WheelsPicture, DayStrip)
{
    const int dpi = GetParam();
    StageHarness harness(dpi);
    DayStripScreen::Parts parts = DayStripScreen::build(harness);
    QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    writeShot("WheelsPicture", "future-strip", dpi, picture);

    const double cell = 80 * dpi / 160.0;
    // Index 3 is read below, so the test stops here if fewer than four cells exist.
    ASSERT_GE(parts.strip->cellsInUse().size(), 4u);
    auto& past = dynamic_cast<DayCell&>(*parts.strip->cellsInUse()[0]);
    auto& today = dynamic_cast<DayCell&>(*parts.strip->cellsInUse()[1]);
    auto& chosen = dynamic_cast<DayCell&>(*parts.strip->cellsInUse()[3]);
    EXPECT_EQ(past.label(), "PAST");
    EXPECT_EQ(today.label(), "TODAY");
    EXPECT_TRUE(chosen.selected());
    EXPECT_FALSE(today.selected());
    EXPECT_EQ(chosen.x(), 3 * cell);

    const QPointF pastCorner = past.mapToScene(QPointF(0, 0));
    // Left of the badge's number, inside its disc.
    const int badgeX = static_cast<int>(pastCorner.x() + cell - 18 * dpi / 160.0);
    // At 240 the cell is 120 px wide, so the sample lies 120 - 27 = 93 px right of the cell's
    // corner and 18 px below it.
    const int badgeY = static_cast<int>(pastCorner.y() + 12 * dpi / 160.0);
    const Rgb badge = colorAt(picture, badgeX, badgeY);
    EXPECT_GT(badge.r, 180) << describe(badge);
    EXPECT_LT(badge.g, 110) << describe(badge);
    const QPointF chosenCorner = chosen.mapToScene(QPointF(0, 0));
    const Rgb tile = colorAt(picture, static_cast<int>(chosenCorner.x() + 6 * dpi / 160.0),
                             static_cast<int>(chosenCorner.y() + 24 * dpi / 160.0));
    EXPECT_TRUE(near(tile, {0x2B, 0x6C, 0xB0}, 8)) << describe(tile);
}

INSTANTIATE_TEST_SUITE_P(Densities, WheelsPicture, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::testing::ui
