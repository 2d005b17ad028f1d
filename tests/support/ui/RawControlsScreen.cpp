/*
 * Lays out a board of raw controls on a harness's stage, from the top down, and hands back
 * pointers to the parts that tests look at. Board keeps the running vertical position: captions,
 * sliders and finished bars move it on, and the next item starts there. Buttons are placed inside
 * a row, in that row's coordinates, and are collected in Parts as they are made. The style set has
 * to be registered before the first control, since buttons are made by style name.
 */
#include "support/ui/RawControlsScreen.h"

#include <QString>
#include <cmath>
#include <limits>
#include <memory>

#include "components/raw/Button.h"
#include "components/raw/Calendar.h"
#include "components/raw/IconButton.h"
#include "components/raw/Slider.h"
#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "styles/BulkEditBarStyles.h"
#include "styles/TopBarEditStyles.h"
#include "styles/TopBarListStyles.h"
#include "styles/TopBarMainStyles.h"
#include "styles/TrashBulkEditBarStyles.h"
#include "support/ui/RawStyleSet.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

namespace {

namespace raw = components::raw;
using platform::ui::DisplayObject;

// Passed as a width or height to leave that side at the control's preferred size. NaN is not equal
// to itself, so it can't be tested for with ==.
constexpr double PREFERRED = std::numeric_limits<double>::quiet_NaN();
constexpr QRgb SCREEN = 0xEEF1F4;
constexpr QRgb CAPTION = 0x52606D;

// Classes other than 320 and 240 count as 1; this is a choice among three steps, not a division by
// 160.
double unitOf(int densityClass)
{
    return densityClass == 320 ? 2 : densityClass == 240 ? 1.5 : 1;
}

// Builds the board from the top down.
class Board
{
public:
    // Holds references to the harness and the parts, so both must outlive the board. Unit and
    // width are read once, so the stage's density and size must be settled before.
    Board(StageHarness& harness, RawControlsScreen::Parts& parts)
        : harness_(harness), parts_(parts), unit_(unitOf(harness.stage().densityClass())),
          width_(harness.stage().stageWidth())
    {}

    // A bar of the style object's picture, height and paddings, with its title.
    DisplayObject& bar(const styles::ComponentStyles& style, const QString& title)
    {
        // Does not move y_ on: the buttons are added to the returned row first, and endBar() then
        // steps past it. Calls therefore go bar, buttons, endBar.
        auto made = std::make_unique<DisplayObject>();
        made->setPos(0, y_);
        std::unique_ptr<DisplayObject> picture =
            core::StyledElements::make(style.getStyle("background"), style.getStyle("slices"));
        DisplayObject& row = *harness_.add(std::move(made));
        // Without a picture the bar still takes up the style's height. The picture is the row's
        // first child, so the title and buttons lie above it.
        if (picture) {
            DisplayObject* shown = row.addChild(std::move(picture));
            core::Component::setElementSize(*shown, width_, style.minHeight);
        }
        if (!title.isEmpty()) {
            platform::ui::TextField* text = row.addChild(core::TextUtil::createSimpleTextField(&style));
            text->setText(title);
            // Rounded down to whole pixels: a text 101 wide in a width of 320 starts at 109, not
            // 109.5.
            text->setPos(std::floor((width_ - text->textWidth()) / 2),
                         std::floor((style.minHeight - text->textHeight()) / 2));
        }
        parts_.bars.push_back(&row);
        barHeight_ = style.minHeight;
        return row;
    }
    // The style's height is added as it is, while the gap is scaled: 10 units are 15 pixels at
    // 1.5.
    void endBar() { y_ += barHeight_ + std::ceil(10 * unit_); }

    template <typename B>
    B* button(DisplayObject& row, const char* styleName, const QString& label, double x, double y, bool pressed = false,
              bool fromRight = false)
    {
        // The row owns the button; the returned pointer and those in Parts merely refer to it.
        auto made = std::make_unique<B>(styleName);
        made->setLabel(label);
        B* placed = row.addChild(std::move(made));
        // The size has to be set before the width is read for a button placed from the right.
        placed->setLayoutBoundsSize(PREFERRED, PREFERRED);
        // From the right, x is the room between the button's right edge and the screen's: with a
        // width of 320, x of 5 and a button 40 wide, left is 275.
        double left = fromRight ? width_ - x - placed->getLayoutBoundsWidth() : x;
        placed->setLayoutBoundsPosition(left, y);
        parts_.buttons.push_back(placed);
        if (pressed) {
            // Set after the position is worked out, so a button from the right is placed by its
            // width in the normal state.
            placed->setCurrentCSSState("down");
            parts_.pressed.push_back(placed);
        }
        return placed;
    }

    // A caption on the screen's background, above the controls that follow.
    void caption(const QString& text)
    {
        platform::ui::TextField* field = harness_.add(std::make_unique<platform::ui::TextField>());
        platform::ui::TextFormat format;
        format.size = 11 * unit_;
        format.bold = true;
        format.color = CAPTION;
        field->setDefaultTextFormat(format);
        field->setAutoSize(platform::ui::TextField::AutoSize::Left);
        field->setText(text);
        field->setPos(12 * unit_, y_);
        // The field's height is known once format and text are set. Rounding up keeps the controls
        // below on whole pixels.
        y_ += std::ceil(field->height() + 4 * unit_);
    }

    // Everything stands on whole pixels, as on a phone's screen.
    void space(double pixels) { y_ += std::ceil(pixels * unit_); }
    double y() const { return y_; }
    double unit() const { return unit_; }
    double width() const { return width_; }
    StageHarness& harness() { return harness_; }

private:
    StageHarness& harness_;
    RawControlsScreen::Parts& parts_;
    double unit_;
    double width_;
    double y_ = 0;
    double barHeight_ = 0;
};

void topBars(Board& board)
{
    styles::TopBarListStyles list;
    DisplayObject& listBar = board.bar(list, "Inbox");
    board.button<raw::Button>(listBar, "blackButton2", "Back", list.paddingLeft, list.paddingTop);
    // Made before the edit button, whose distance from the right edge includes this button's
    // width.
    raw::Button* add = board.button<raw::IconButton>(listBar, "addButtonStyles_b10", "", list.paddingRight,
                                                     list.paddingTop, false, true);
    board.button<raw::IconButton>(listBar, "editButton_b10", "",
                                  list.paddingRight + add->getLayoutBoundsWidth() + list.gap, list.paddingTop, true,
                                  true);
    // At 320 the edit button's hit area reaches 160 pixels to the right, over the add
    // button: the add button lies above it, as in the list bar.
    listBar.setChildIndex(add, listBar.numChildren() - 1);
    board.endBar();

    styles::TopBarMainStyles main;
    DisplayObject& mainBar = board.bar(main, "Tivora");
    board.button<raw::IconButton>(mainBar, "preferenceButton_b10", "", main.paddingLeft, main.paddingTop);
    board.button<raw::IconButton>(mainBar, "addButtonStyles_b10", "", main.paddingRight, main.paddingTop, true, true);
    board.endBar();

    styles::TopBarEditStyles edit;
    DisplayObject& editBar = board.bar(edit, "");
    board.button<raw::Button>(editBar, "blackButton", "Cancel", edit.paddingLeft, edit.paddingTop, true);
    board.button<raw::Button>(editBar, "grayButton", "Save", edit.paddingRight, edit.paddingTop, false, true);
    board.endBar();
}

// Two columns, one from the left and one from the right, each with a normal button above a pressed
// one. The second row starts 8 units below the first button of its own column.
void lightButtons(Board& board)
{
    board.caption("Buttons");
    auto row = std::make_unique<DisplayObject>();
    row->setPos(0, board.y());
    DisplayObject& buttons = *board.harness().add(std::move(row));
    const double margin = 12 * board.unit();
    raw::Button* signIn = board.button<raw::Button>(buttons, "lightGrayButton", "Sign in", margin, 0);
    board.button<raw::Button>(buttons, "lightGrayButton", "Sign in", margin,
                              signIn->getLayoutBoundsHeight() + 8 * board.unit(), true);
    raw::Button* share = board.button<raw::Button>(buttons, "blueButton", "Share", margin, 0, false, true);
    board.button<raw::Button>(buttons, "blueButton", "Share", margin, share->getLayoutBoundsHeight() + 8 * board.unit(),
                              true, true);
    // space() multiplies by the unit, so the pixel height is divided by it first. The 18 units are
    // the 8 between the rows and 10 below them: at unit 2 with buttons 60 high, (120 + 36) / 2 =
    // 78, which space() turns back into 156 pixels.
    board.space((2 * std::max(signIn->getLayoutBoundsHeight(), share->getLayoutBoundsHeight()) + 18 * board.unit()) /
                board.unit());
}

// A bulk edit bar of the style, its left button pressed or its right one.
template <typename Style> void bulkBar(Board& board, const char* left, const QString& leftLabel, bool leftPressed)
{
    Style style;
    DisplayObject& bar = board.bar(style, "");
    board.button<raw::IconButton>(bar, left, leftLabel, style.paddingLeft, style.paddingTop, leftPressed);
    // The left padding also serves as the distance from the right edge, so both buttons stand
    // equally far in. Negating leftPressed leaves exactly one of the two pressed.
    board.button<raw::IconButton>(bar, "bulkTrashButton", "", style.paddingLeft, style.paddingTop, !leftPressed, true);
    board.endBar();
}

raw::Slider* slider(Board& board, const QString& label, bool confirmed)
{
    const double margin = 12 * board.unit();
    raw::Slider* made = board.harness().add(std::make_unique<raw::Slider>());
    made->setLabel(label);
    made->setSelected(confirmed);
    made->setLayoutBoundsPosition(margin, board.y());
    made->setLayoutBoundsSize(board.width() - 2 * margin, PREFERRED);
    // The height is in pixels and the gap in units: at 1.5 a slider 60 high gives 60 / 1.5 + 8 =
    // 48, so the next item starts 72 pixels further down.
    board.space(made->getLayoutBoundsHeight() / board.unit() + 8);
    return made;
}

} // namespace

QSize RawControlsScreen::size(int densityClass)
{
    double unit = unitOf(densityClass);
    // 240 gives 480 x 1350 and 320 gives 640 x 1800.
    return {static_cast<int>(320 * unit), static_cast<int>(900 * unit)};
}

RawControlsScreen::Parts RawControlsScreen::build(StageHarness& harness)
{
    RawStyleSet::registerAll(harness);
    platform::ui::Stage& stage = harness.stage();
    stage.setColor(SCREEN);
    // The braces set the pointers to null until the controls are made.
    Parts parts{};
    Board board(harness, parts);
    topBars(board);
    lightButtons(board);
    bulkBar<styles::BulkEditBarStyles>(board, "bulkMoveButton", "Move", false);
    bulkBar<styles::TrashBulkEditBarStyles>(board, "bulkPutBackButton", "Put back", true);

    board.caption("Due date");
    // The clock is set before the calendar is made, so that its today is the fixed 10 March and
    // the picture does not depend on the day the test runs.
    harness.loop().setWallClock(platform::date::fromLocalFields({2026, 3, 10, 9, 30, 0, 0}));
    parts.calendar = harness.add(std::make_unique<raw::Calendar>());
    parts.calendar->setSelectedDate(platform::date::fromLocalFields({2026, 3, 20, 0, 0, 0, 0}));
    parts.calendar->setLayoutBoundsPosition(0, board.y());
    parts.calendar->setLayoutBoundsSize(board.width(), PREFERRED);
    // The arrows belong to the calendar and are not among the buttons collected by the board.
    parts.previousArrow = parts.calendar->prevMonthBtn();
    parts.nextArrow = parts.calendar->nextMonthBtn();
    board.space(parts.calendar->getLayoutBoundsHeight() / board.unit() + 12);

    board.caption("Delete project");
    parts.idleSlider = slider(board, "Slide to delete", false);
    parts.confirmedSlider = slider(board, "Deleted", true);
    return parts;
}

} // namespace tivora::testing::ui
