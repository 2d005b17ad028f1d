/*
 * Draws one tall screen of day cells and task rows into an image, once per density, and checks the
 * drawn pixels against the live objects. The fixture builds the screen and renders it before each
 * test body, so the tests take positions and states from the objects and colours from the finished
 * picture. Anything changed on an object inside a test would no longer show in that picture. Scene
 * coordinates serve directly as pixel coordinates.
 */
#include <QImage>
#include <QRect>
#include <optional>

#include <gtest/gtest.h>

#include "platform/ui/Density.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "support/ui/Pixels.h"
#include "support/ui/RowsScreen.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"
#include "ui/renderers/Counter.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"
#include "ui/views/taskList/renderers/RowPressHighlight.h"
#include "ui/views/taskList/renderers/TaskRenderer.h"
#include "ui/views/taskList/renderers/TaskSimpleRenderer.h"

namespace tivora::testing::ui {
namespace {

using tivora::ui::views::TaskSimpleRenderer;

class RowsPicture : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // The screen has to be built before the stage is rendered, since the picture is a still
        // image and does not follow later changes.
        screen = RowsScreen::build(harness);
        picture = platform::ui::renderToImage(harness.stage(), harness.stage().size());
        // Written before the test body runs, so the shot is there to look at even when a check
        // below fails.
        writeShot("Rows", "rows", GetParam(), picture);
    }

    // Twice the phone's height: every row kind under the day strip.
    StageHarness harness{GetParam(),
                         QSize(platform::ui::phoneSizeOf(platform::ui::densityClassOf(GetParam())).width(),
                               2 * platform::ui::phoneSizeOf(platform::ui::densityClassOf(GetParam())).height())};
    // Declared after the harness and therefore destroyed before it.
    RowsScreen screen;
    QImage picture;
};

// Cuts position and size down to whole pixels separately: x 10.6 and width 20.9 give columns 10 to
// 29. The position is the object's own x and y, unmapped, so it matches the picture only while the
// parent sits at the picture's origin.
QRect boxOf(const platform::ui::DisplayObject& object, double width, double height)
{
    return QRect(static_cast<int>(object.x()), static_cast<int>(object.y()), static_cast<int>(width),
                 static_cast<int>(height));
}

// Rounds outwards, so pixels that the object covers only partly are included: 10.6 to 20.2 becomes
// columns 10 to 20.
QRect sceneBox(const platform::ui::DisplayObject& object)
{
    return object.mapRectToScene(object.boundingRect()).toAlignedRect();
}

// The chosen day stands on another bar than its neighbours, every label's ink and
// every badge stay inside their cell, and the day without tasks shows no badge.
TEST_P(RowsPicture, FutureCells)
{
    // Stops the test here on a wrong count, because the cells are read by index below.
    ASSERT_EQ(screen.cells.size(), 4u);
    const auto cellBox = [](const tivora::ui::views::FutureRenderer& cell) {
        return boxOf(cell, cell.getLayoutBoundsWidth(), cell.getLayoutBoundsHeight());
    };
    const QRect past = cellBox(*screen.cells[0]);
    const QRect today = cellBox(*screen.cells[1]);
    const int probeY = past.center().y();
    EXPECT_FALSE(near(colorAt(picture, past.center().x(), probeY), colorAt(picture, today.center().x(), probeY), 8))
        << describe(colorAt(picture, past.center().x(), probeY));

    for (tivora::ui::views::FutureRenderer* cell : screen.cells) {
        const QRect box = cellBox(*cell);
        const platform::ui::TextField& label = *cell->labelDisplay();
        const QRect field = label.mapRectToScene(label.contentRect()).toAlignedRect();
        // The background is read from the picture at the label's top left corner, so the same
        // check works on both colours of bar; it relies on that corner being free of ink.
        std::optional<QRect> ink = inkBox(picture, field, colorAt(picture, field.left(), field.top()), 64);
        ASSERT_TRUE(ink) << label.text().toStdString();
        EXPECT_TRUE(box.contains(*ink)) << label.text().toStdString();
        if (tivora::ui::renderers::Counter* counter = cell->counter()) {
            const QRect badge = counter->boundsIn(nullptr).toAlignedRect();
            // The cell's box is cut down while the badge's is rounded outwards, hence the extra
            // pixel at the right and bottom. A badge ending with its cell at 53.3 reaches column
            // 53, but a cell starting at 0 ends at column 52.
            EXPECT_TRUE(box.adjusted(0, 0, 1, 1).contains(badge)) << label.text().toStdString();
        }
    }
    EXPECT_EQ(screen.cells[2]->counter(), nullptr);
}

// Each row's title ink stays inside the room its layout gave it; the overdue row's done
// box is drawn in red; the edit-mode row shows its selection box where the done box
// was; the inserting row shows its button at the right edge; the pressed row is filled
// with the pressed colour.
TEST_P(RowsPicture, TaskRows)
{
    ASSERT_EQ(screen.rows.size(), 15u);
    for (TaskSimpleRenderer* row : screen.rows) {
        const platform::ui::TextField& title = *row->textField();
        const QRect field = title.mapRectToScene(title.contentRect()).toAlignedRect();
        const Rgb paper = colorAt(picture, field.left(), field.top());
        std::optional<QRect> ink = inkBox(picture, field, paper, 64);
        ASSERT_TRUE(ink) << title.text().toStdString();
        // The title's x is relative to its row and is compared with picture columns, which holds
        // for rows starting at the left edge.
        const double roomEnd = row->textField()->x() + row->availableLayoutWidth();
        EXPECT_LE(ink->right(), roomEnd + 1) << title.text().toStdString();
        EXPECT_GE(ink->left(), static_cast<int>(title.x())) << title.text().toStdString();
    }

    const TaskSimpleRenderer& overdue = *screen.rows[RowsScreen::OVERDUE];
    ASSERT_TRUE(overdue.checkBox()->due());
    std::optional<QRect> red = inkBox(picture, sceneBox(*overdue.checkBox()->currentIcon()), Rgb{0xFF, 0xFF, 0xFF}, 48);
    ASSERT_TRUE(red);
    bool redInk = false;
    // Walks the middle line of the icon's ink and stops at the first red pixel, so an icon with an
    // empty centre is still recognised by its sides.
    for (int x = red->left(); x <= red->right() && !redInk; ++x)
        redInk = near(colorAt(picture, x, red->center().y()), Rgb{0xD6, 0x45, 0x45}, 40);
    EXPECT_TRUE(redInk);

    const TaskSimpleRenderer& editing = *screen.rows[RowsScreen::EDITING];
    EXPECT_FALSE(editing.checkBox()->isVisible());
    EXPECT_TRUE(editing.editCheckBox()->isVisible());
    // Equality with the end position means the slide has finished.
    EXPECT_EQ(editing.editCheckBox()->x(), editing.editCheckBoxLayoutXEnd());

    const TaskSimpleRenderer& inserting = *screen.rows[RowsScreen::INSERTING];
    ASSERT_NE(inserting.insertButton(), nullptr);
    const platform::ui::DisplayObject& insert = *inserting.insertButton();
    // The button's place is relative to its row, so the row's y is added.
    const QRect button(static_cast<int>(insert.x()), static_cast<int>(inserting.y() + insert.y()),
                       static_cast<int>(inserting.insertButton()->getLayoutBoundsWidth()),
                       static_cast<int>(inserting.insertButton()->getLayoutBoundsHeight()));
    EXPECT_LE(button.right(), harness.stage().size().width());
    EXPECT_TRUE(inkBox(picture, button, Rgb{0xFF, 0xFF, 0xFF}, 48));

    const TaskSimpleRenderer& pressed = *screen.rows[RowsScreen::PRESSED];
    const int probeX = harness.stage().size().width() / 2;
    const int probeY = static_cast<int>(pressed.y() + 2);
    EXPECT_TRUE(near(colorAt(picture, probeX, probeY), Rgb{0xCF, 0xDA, 0xE8}, 2))
        << describe(colorAt(picture, probeX, probeY));
    // The same spot on an unpressed row must differ, otherwise a background shared by all rows
    // would pass as the highlight.
    EXPECT_FALSE(near(colorAt(picture, probeX, static_cast<int>(screen.rows[RowsScreen::INBOX]->y() + 2)),
                      Rgb{0xCF, 0xDA, 0xE8}, 2));
}

// The two-line rows: the overdue date is written in red inside its box, the others in
// grey; the wide row's overdue date is a pill; the pressed row is filled.
TEST_P(RowsPicture, DetailRows)
{
    using tivora::ui::views::TaskRenderer;
    // The cast is unchecked, so only names of rows that really are TaskRenderer may be passed.
    auto dateOf = [this](RowsScreen::RowName name) {
        return static_cast<TaskRenderer*>(screen.rows[name])->dateField();
    };
    platform::ui::TextField* overdue = dateOf(RowsScreen::NARROW_OVERDUE);
    ASSERT_NE(overdue, nullptr);
    const QRect field = overdue->mapRectToScene(overdue->contentRect()).toAlignedRect();
    std::optional<QRect> ink = inkBox(picture, field, Rgb{0xFF, 0xFF, 0xFF}, 64);
    ASSERT_TRUE(ink);
    EXPECT_TRUE(field.adjusted(-1, -1, 1, 1).contains(*ink));
    bool red = false;
    // Searches the whole ink for one pixel close to the full text colour, as smoothed glyph edges
    // blend with the paper.
    for (int y = ink->top(); y <= ink->bottom() && !red; ++y)
        for (int x = ink->left(); x <= ink->right() && !red; ++x)
            red = near(colorAt(picture, x, y), Rgb{0xA4, 0x1D, 0x23}, 12);
    EXPECT_TRUE(red);
    // Compares the fields' set colour rather than pixels; the mask drops the top byte and keeps
    // red, green and blue.
    for (RowsScreen::RowName grey : {RowsScreen::NARROW, RowsScreen::NARROW_DONE})
        EXPECT_EQ(dateOf(grey)->textColor() & 0xFFFFFF, 0x777E89u);

    auto* wide = static_cast<TaskRenderer*>(screen.rows[RowsScreen::WIDE_OVERDUE]);
    ASSERT_NE(wide->pill(), nullptr);
    EXPECT_EQ(wide->dateField(), nullptr);

    const TaskSimpleRenderer& pressed = *screen.rows[RowsScreen::NARROW_PRESSED];
    // Probes near the bottom right corner, so a highlight covering only the upper or left part of
    // the row fails.
    const int probeY = static_cast<int>(pressed.y() + pressed.getPreferredBoundsHeight() - 4);
    EXPECT_TRUE(near(colorAt(picture, harness.stage().size().width() - 4, probeY), Rgb{0xCF, 0xDA, 0xE8}, 2));
}

TEST_P(RowsPicture, MatchesItsGolden)
{
    const GoldenComparison golden = compareWithGolden("Rows", "rows", GetParam(), picture);
    EXPECT_TRUE(golden.matches) << golden.detail;
}

INSTANTIATE_TEST_SUITE_P(Densities, RowsPicture, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::testing::ui
