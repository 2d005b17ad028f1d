/*
 * Lays a white page over the whole stage and puts a strip of day cells along its bottom edge. The
 * days go into a shared list, which the strip reads through an indexed wrapper and a lookup by
 * field name. The strip then becomes the viewport of a scroller. The caller gets the shared list
 * and plain pointers to the strip and the scroller.
 */
#include "support/ui/DayStripScreen.h"

#include <QString>
#include <any>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/date/Clock.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "support/ui/DayCell.h"
#include "support/ui/StageHarness.h"
#include "ui/model/FutureDate.h"
#include "ui/model/FutureDatesList.h"
#include "widgets/HorizontalInfinityList.h"
#include "widgets/IndexedItems.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::testing::ui {

using tivora::ui::FutureDate;
using tivora::ui::FutureDatesList;

namespace {

// An unknown field gives nullopt, which a caller can tell apart from a label that is empty.
std::optional<QString> dayField(const std::shared_ptr<FutureDate>& day, std::string_view name)
{
    if (name != "label")
        return std::nullopt;
    return QString::fromStdString(day->label());
}

void fill(platform::ui::Shape& shape, QRgb color, double width, double height)
{
    shape.graphics().beginFill(color);
    shape.graphics().drawRect(0, 0, width, height);
    shape.graphics().endFill();
}

} // namespace

DayStripScreen::Parts DayStripScreen::build(StageHarness& harness)
{
    harness.components();
    platform::ui::Stage& stage = harness.stage();
    const double width = stage.size().width();
    const double height = stage.size().height();
    auto page = std::make_unique<platform::ui::Shape>();
    fill(*page, 0xFFFFFF, width, height);
    harness.add(std::move(page));

    // One reading of the clock serves both days, so they cannot fall on different sides of
    // midnight.
    const platform::date::TimePoint now = platform::date::now();
    auto days = std::make_shared<FutureDatesList>(
        std::vector<std::shared_ptr<FutureDate>>{FutureDate::makePast(now), FutureDate::makeToday(now)});
    days->getItemAt(0)->setCount(3);

    auto strip = std::make_unique<widgets::HorizontalInfinityList>();
    strip->setItemRenderer([] { return std::make_unique<DayCell>(); });
    strip->setDataProvider(widgets::IndexedItems::of(days, dayField));
    strip->setSelectedItem(std::any(days->getItemAt(3)));
    // Taken before the strip is moved into the scroller, after which the unique_ptr is empty.
    widgets::HorizontalInfinityList* made = strip.get();
    auto scroller = std::make_unique<widgets::SparkScroller>();
    scroller->setStyleName("dayStripScroller");
    scroller->setViewport(std::move(strip));
    // 48 units at 160 DPI, so 96 pixels on a 320 DPI stage.
    const double stripHeight = 48 * stage.dpi() / 160.0;
    scroller->setWidth(width);
    scroller->setHeight(stripHeight);
    scroller->setY(height - stripHeight);
    widgets::SparkScroller* holder = harness.add(std::move(scroller));
    harness.advanceFrames(2);
    return {days, made, holder};
}

} // namespace tivora::testing::ui
