/*
 * Builds a title bar with a long list under it, then drives a finger over that list. The list and
 * its scroller are handed back in Parts, which the flick needs to find its starting point, so
 * build comes first. Both functions scale their distances by the stage's density class over 160,
 * which keeps the gesture in proportion to the screen.
 */
#include "support/ui/ScrollerScreen.h"

#include <QString>
#include <memory>
#include <vector>

#include "platform/collections/ObservableList.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/List.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"
#include "support/ui/TaskRowRenderer.h"

namespace tivora::testing::ui {

using namespace platform::ui;

namespace {
constexpr QRgb BAR = 0x2B4C7E;
constexpr double BAR_HEIGHT = 48;
} // namespace

ScrollerScreen::Parts ScrollerScreen::build(StageHarness& harness)
{
    Stage& stage = harness.stage();
    harness.components();
    stage.setColor(0xF5F7FA);
    double u = stage.densityClass() / 160.0;
    double width = stage.stageWidth();
    double barHeight = BAR_HEIGHT * u;

    auto bar = std::make_unique<Shape>();
    bar->graphics().beginFill(BAR);
    bar->graphics().drawRect(0, 0, width, barHeight);
    bar->graphics().endFill();
    stage.content().addChild(std::move(bar));
    auto title = std::make_unique<TextField>();
    TextFormat format;
    format.size = 18 * u;
    format.color = 0xFFFFFF;
    format.bold = true;
    title->setSelectable(false);
    title->setDefaultTextFormat(format);
    title->setAutoSize(TextField::AutoSize::Left);
    title->setText("Inbox");
    // Centring needs the measured size, so this comes after the format, the automatic sizing and
    // the text are set.
    title->setPos((width - title->width()) / 2, (barHeight - title->height()) / 2);
    stage.content().addChild(std::move(title));

    std::vector<QString> titles;
    static const char* const TASKS[] = {"Call the plumber about the sink",
                                        "Buy milk and bread",
                                        "Renew the passport",
                                        "Book the dentist",
                                        "Water the plants",
                                        "Pay the electricity bill"};
    // The six texts repeat, and the number keeps each title unique: row 0 ends in 1, row 6 has the
    // same text but ends in 7, and the last, row 199, is "Buy milk and bread 200".
    for (int i = 0; i < ROWS; ++i)
        titles.push_back(QString("%1 %2").arg(TASKS[i % 6]).arg(i + 1));
    auto list = std::make_unique<List>();
    list->setName("tasks");
    list->setItemRenderer([] { return std::make_unique<TaskRowRenderer>(); });
    list->setDataProvider(ItemList::of(std::make_shared<platform::collections::ObservableList<QString>>(titles)));
    list->setPos(0, barHeight);
    // The list takes exactly what the bar leaves: on a stage 480 high at density class 160, the
    // bar is 48 and the list 432.
    list->setLayoutBoundsSize(width, stage.stageHeight() - barHeight);
    List* shown = harness.add(std::move(list));
    // Frames run before the scroller is asked for, so the caller gets the parts of a list that has
    // been laid out.
    harness.advanceFrames(2);
    return {shown, shown->scroller(), QRectF(0, 0, width, barHeight)};
}

void ScrollerScreen::flick(StageHarness& harness, const Parts& parts)
{
    double u = harness.stage().densityClass() / 160.0;
    // The start is 70 % down the list, which leaves room to move up, and is turned from the list's
    // coordinates into the stage's. With a list 432 high under a bar of 48, that is 302.4 in the
    // list and 350.4 on the stage.
    QPointF from = parts.list->mapToScene(QPointF(parts.list->width() / 2, parts.list->height() * 0.7));
    Finger finger(harness);
    finger.press(from);
    finger.moveBy({0, -12 * u}, 8, 10);
    // The release itself lies another 12 scaled units further up, so the finger lifts while still
    // moving; a release on the spot would end the gesture with a standstill.
    finger.release(finger.at() + QPointF(0, -12 * u), 10);
}

} // namespace tivora::testing::ui
