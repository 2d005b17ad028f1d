/*
 * Puts a page, a title bar and the duration picker on the harness's stage, then can drag the days
 * wheel for a picture of it in motion. The component system is made before the picker is added,
 * and the page goes in first so that the later objects lie over it. build() must come before
 * flick(), which works on the picker it returns.
 */
#include "support/ui/TimePickerScreen.h"

#include <QPointF>
#include <memory>

#include "platform/ui/Fonts.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"
#include "widgets/TimePickerMobile.h"
#include "widgets/Wheel.h"

namespace tivora::testing::ui {

namespace {

constexpr QRgb PAGE = 0xFFF6F7F9;
constexpr QRgb BAR = 0xFF3B4048;

std::unique_ptr<platform::ui::Shape> filled(QRgb color, double width, double height)
{
    auto shape = std::make_unique<platform::ui::Shape>();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    return shape;
}

} // namespace

TimePickerScreen::Parts TimePickerScreen::build(StageHarness& harness, unsigned minutes)
{
    harness.components();
    platform::ui::Stage& stage = harness.stage();
    // Taken from the exact DPI: 240 gives 1.5 and a bar 66 pixels high.
    const double scale = stage.dpi() / 160.0;
    const double width = stage.size().width();
    harness.add(filled(PAGE, width, stage.size().height()));
    const double barHeight = 44 * scale;
    harness.add(filled(BAR, width, barHeight));

    auto title = std::make_unique<platform::ui::TextField>();
    platform::ui::TextFormat format;
    format.font = platform::ui::Fonts::SANS;
    format.size = 18 * scale;
    format.bold = true;
    format.color = 0xFFFFFF;
    title->setDefaultTextFormat(format);
    title->setAutoSize(platform::ui::TextField::AutoSize::Left);
    title->setSelectable(false);
    title->setText("Custom Time");
    // Centring reads the field's own size, so the format and the text have to be set before this.
    title->setPos((width - title->width()) / 2, (barHeight - title->height()) / 2);
    harness.add(std::move(title));

    auto picker = std::make_unique<widgets::TimePickerMobile>();
    // The default of 1590 minutes is 1440 + 120 + 30.
    picker->setSelectedTime(minutes);
    picker->setWidth(width);
    picker->setY(barHeight);
    widgets::TimePickerMobile* made = harness.add(std::move(picker));
    // The wheels' sizes are read later by flick(), so frames run before the picker is handed out.
    // The stage owns it; the returned pointer lasts no longer than that.
    harness.advanceFrames(2);
    return {made, QRectF(0, 0, width, barHeight)};
}

void TimePickerScreen::flick(StageHarness& harness, const Parts& parts)
{
    widgets::Wheel& days = *parts.picker->days();
    // Halfway across and three quarters down the wheel, in stage coordinates, which leaves room
    // above for the upward drag.
    const QPointF from = days.mapToScene(QPointF(days.getLayoutBoundsWidth() / 2, days.getLayoutBoundsHeight() * 0.75));
    Finger finger(harness);
    const double step = days.rowStep();
    finger.press(from);
    finger.moveBy({0, -step / 2}, 6, 10);
    // The release point is another half row above the last one, so the finger is still moving when
    // it lifts.
    finger.release(finger.at() + QPointF(0, -step / 2), 10);
    harness.advanceFrames(6);
}

} // namespace tivora::testing::ui
