/*
 * Draws the editor's screens from named fixtures at three densities and checks the pictures as
 * well as the objects behind them. Each test renders a fixture off screen, finds the screen on the
 * stage by its type, maps its parts to pixel boxes and samples colours there. The checks compare
 * colours within one picture, such as a chosen cell with a plain one, so they name no fixed
 * colours. The render must come first, since it is what puts the screen on the stage.
 */
#include <QImage>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "components/ToggleGroup.h"
#include "components/raw/Calendar.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "support/ui/Fixtures.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "ui/views/taskEdit/DueDateEdit.h"
#include "ui/views/taskEdit/FlagEdit.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/time/TimeEditCustom.h"
#include "widgets/TimePickerMobile.h"
#include "widgets/Wheel.h"

namespace tivora::testing::ui {
namespace {

namespace views = tivora::ui::views;

// The box of a display object on the stage, in whole pixels.
QRect boxOf(const platform::ui::DisplayObject& object)
{
    // The box is rounded outwards, so partly covered pixels belong to it: edges at 10.2 and 20.6
    // give the pixel columns 10 to 20.
    return object.mapRectToScene(QRectF(0, 0, object.width(), object.height())).toAlignedRect();
}

// The darkest pixel's grey level in `area`.
int darkest(const QImage& picture, const QRect& area)
{
    // Grey is the whole-number mean of the three channels. The search starts at white, so an empty
    // area gives 255. QRect's bottom() and right() are the last pixels inside, hence the <= in the
    // loops.
    int level = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            Rgb c = colorAt(picture, x, y);
            level = std::min(level, (c.r + c.g + c.b) / 3);
        }
    return level;
}

// Looks at the direct children of the stage's content and returns the first of that type, or null,
// which each test asserts against.
template <typename S> S* screenOn(StageHarness& harness)
{
    platform::ui::DisplayObject& content = harness.stage().content();
    for (int i = 0; i < content.numChildren(); ++i)
        if (auto* screen = dynamic_cast<S*>(content.getChildAt(i)))
            return screen;
    return nullptr;
}

QImage render(StageHarness& harness, const char* fixture)
{
    const Fixture* scene = findFixture(fixture);
    EXPECT_TRUE(scene);
    scene->build(harness);
    // Frames run between building and drawing, so the picture shows the scene after it has been
    // updated.
    harness.advanceFrames(2);
    QImage picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
    writeShot("TaskEdit", fixture, harness.stage().dpi(), picture);
    return picture;
}

// The bar's buttons stand inside the bar (their hit areas may reach beyond).
void expectButtonsInsideTheBar(const components::raw::TopBarBase& bar)
{
    for (const components::raw::Button* button : {bar.leftButton(), bar.rightButton()}) {
        ASSERT_TRUE(button);
        // The layout bounds are measured from the bar's top, so 0 and the bar's own height are the
        // limits.
        EXPECT_GE(button->getLayoutBoundsY(), 0);
        EXPECT_LE(button->getLayoutBoundsY() + button->getLayoutBoundsHeight(), bar.getLayoutBoundsHeight());
    }
}

class EditorPictures : public ::testing::TestWithParam<int>
{};

// Long values are cut with "..." inside their rows, and the disabled project row is
// drawn at half strength: its caption's ink halfway between the others' and the row.
TEST_P(EditorPictures, TheMenuCutsLongValuesAndFadesTheDisabledRow)
{
    StageHarness harness(GetParam());
    QImage picture = render(harness, "editor-menu");
    auto* menu = screenOn<views::TaskEditMenu>(harness);
    ASSERT_TRUE(menu);
    expectButtonsInsideTheBar(*menu->topBar());
    for (int row : {0, 2, 7}) {
        SCOPED_TRACE(row);
        const platform::ui::TextField& value = *menu->row(row)->valueField();
        EXPECT_TRUE(value.text().endsWith("...")) << value.text().toStdString();
        const QRect rowBox = boxOf(*menu->row(row));
        const QRect valueBox = boxOf(value);
        EXPECT_LE(valueBox.right(), rowBox.right());
        EXPECT_GE(valueBox.top(), rowBox.top());
        EXPECT_LE(valueBox.bottom(), rowBox.bottom());
    }
    EXPECT_FALSE(menu->row(1)->enabled());
    const QRect disabled = boxOf(*menu->row(1)->textField());
    const QRect enabled = boxOf(*menu->row(2)->textField());
    // The row's ground colour is taken close to its top left corner, away from the caption.
    const Rgb paper = colorAt(picture, boxOf(*menu->row(2)).left() + 1, boxOf(*menu->row(2)).top() + 2);
    const int background = (paper.r + paper.g + paper.b) / 3;
    const int ink = darkest(picture, enabled);
    // With ink at 40 and a ground of 240 the faded caption should be near 140, and 124 to 156
    // passes. The tolerance leaves room for the smoothing of thin letters.
    EXPECT_NEAR(darkest(picture, disabled), (ink + background) / 2.0, 16);
}

TEST_P(EditorPictures, TheChosenDayIsDrawnSelected)
{
    StageHarness harness(GetParam());
    QImage picture = render(harness, "due-date");
    auto* screen = screenOn<views::DueDateEdit>(harness);
    ASSERT_TRUE(screen);
    expectButtonsInsideTheBar(*screen->topBar());
    const components::raw::ICalendarDate* chosen = nullptr;
    const components::raw::ICalendarDate* plain = nullptr;
    for (components::raw::ICalendarDate* cell : screen->calendar()->dayButtons()) {
        // Hidden cells are passed over, so the cells compared are ones that can be seen in the
        // picture.
        if (!cell->element().isVisible())
            continue;
        if (cell->label() == "19")
            chosen = cell;
        else if (cell->label() == "25")
            plain = cell;
    }
    ASSERT_TRUE(chosen && plain);
    EXPECT_TRUE(chosen->selected());
    EXPECT_FALSE(plain->selected());
    // The chosen day's mark fills much of its cell; a plain cell has its number only.
    auto marked = [&](const components::raw::ICalendarDate& cell) {
        // The cast is there because element() is called on a non-const cell; the cell is just
        // measured.
        const QRect box = boxOf(const_cast<components::raw::ICalendarDate&>(cell).element());
        // The cell's ground is sampled 2 pixels in from its corner, and every pixel that is not
        // near it counts as marked.
        const Rgb ground = colorAt(picture, box.left() + 2, box.top() + 2);
        int count = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                count += near(colorAt(picture, x, y), ground, 24) ? 0 : 1;
        return count;
    };
    // Comparing the two counts keeps the check free of the density: if the plain number covers 100
    // pixels, the chosen cell needs at least 201.
    EXPECT_GT(marked(*chosen), 2 * marked(*plain));
}

TEST_P(EditorPictures, TheChosenFlagTileStandsOut)
{
    StageHarness harness(GetParam());
    QImage picture = render(harness, "flag");
    auto* screen = screenOn<views::FlagEdit>(harness);
    ASSERT_TRUE(screen);
    expectButtonsInsideTheBar(*screen->topBar());
    ASSERT_EQ(screen->toggleBar()->selectedIndex(), 1);
    const auto tiles = screen->toggleBar()->elements();
    // Tile 1 is the green one the fixture selects, and tile 0, the blue one, serves as the plain
    // tile to compare with.
    const QRect green = boxOf(*tiles[1]);
    const QRect blue = boxOf(*tiles[0]);
    EXPECT_EQ(green.width(), blue.width());
    // The grid stands in the middle of the screen.
    EXPECT_NEAR(blue.left(), harness.stage().stageWidth() - 1 - green.right(), 2);
    // Both tiles are sampled at the same relative spot, an eighth of the width in and at
    // mid-height: 10 pixels in for a tile 80 wide.
    const Rgb chosen = colorAt(picture, green.left() + green.width() / 8, green.center().y());
    const Rgb other = colorAt(picture, blue.left() + blue.width() / 8, blue.center().y());
    EXPECT_FALSE(near(chosen, other, 24)) << describe(chosen) << " against " << describe(other);
}

// The task's custom minutes on the wheels, right under the bar and as wide as the
// screen; each chosen entry's ink inside its band.
TEST_P(EditorPictures, TheCustomTimeScreenShowsTheTasksMinutes)
{
    StageHarness harness(GetParam());
    QImage picture = render(harness, "custom-time");
    auto* screen = screenOn<views::TimeEditCustom>(harness);
    ASSERT_TRUE(screen);
    expectButtonsInsideTheBar(*screen->topBar());
    EXPECT_EQ(screen->topBar()->title(), "Custom Time");
    const widgets::TimePickerMobile& picker = *screen->picker();
    EXPECT_EQ(picker.selectedTime(), 1590u);
    const QRect wheels = boxOf(picker);
    EXPECT_EQ(wheels.top(), screen->topBar()->getLayoutBoundsHeight());
    EXPECT_EQ(wheels.left(), 0);
    // right() is the last pixel inside the box, so on a stage 320 wide it must be 319.
    EXPECT_EQ(wheels.right(), harness.stage().stageWidth() - 1);
    // These entries are the task's 1590 minutes taken apart: 1440 + 120 + 30.
    const std::pair<widgets::Wheel*, const char*> chosen[] = {
        {picker.days(), "1 day"}, {picker.hours(), "2 hours"}, {picker.minutes(), "30 min"}};
    for (const auto& [wheel, entry] : chosen) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(wheel->selectedItem(), entry);
        // Two pixels are cut off at the top and bottom, so the band's own edges are not taken for
        // ink.
        const QRect band = wheel->mapRectToScene(wheel->selectionBand()).toAlignedRect().adjusted(0, 2, 0, -2);
        // The background is sampled at the right end of the band, clear of an entry's text, and
        // ink is what differs from it.
        const Rgb face = colorAt(picture, band.right() - 2, band.center().y());
        std::optional<QRect> ink = inkBox(picture, band, face, 64);
        ASSERT_TRUE(ink);
        // The comparisons are strict: ink that touches the first or last row of the trimmed band
        // counts as cut off.
        EXPECT_GT(ink->top(), band.top());
        EXPECT_LT(ink->bottom(), band.bottom());
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, EditorPictures, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::testing::ui
