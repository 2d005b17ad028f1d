#include "support/ui/RowsScreen.h"

#include <QString>
#include <any>
#include <string>

#include "platform/ui/Stage.h"
#include "support/ui/StageHarness.h"
#include "ui/model/FutureDate.h"
#include "ui/views/taskList/renderers/FutureRenderer.h"

namespace tivora::testing::ui {

using tivora::ui::FutureDate;
using tivora::ui::views::FutureRenderer;

RowsScreen RowsScreen::build(StageHarness& harness)
{
    harness.components();
    RowsScreen screen;
    struct Day
    {
        const char* id;
        const char* label;
        int count;
        bool selected;
    };
    const double scale = harness.stage().densityClass() / 160.0;
    double x = 0;
    for (const Day& day : {Day{FutureDate::PAST, "PAST", 3, false}, Day{FutureDate::TODAY, "TODAY", 2, true},
                           Day{"2026-12-30", "WED 12/30", 0, false}, Day{"2026-12-31", "THU 12/31", 12, false}}) {
        auto made = std::make_shared<FutureDate>(day.id, platform::date::TimePoint{}, day.label);
        made->setCount(day.count);
        auto* cell = harness.add(std::make_unique<FutureRenderer>());
        cell->setData(std::any(made));
        cell->setLabel(QString::fromUtf8(day.label));
        cell->setSelected(day.selected);
        const double width = cell->getPreferredBoundsWidth();
        cell->setLayoutBoundsSize(width, cell->getPreferredBoundsHeight());
        cell->setX(x);
        cell->setY(20 * scale);
        x += width;
        screen.days.push_back(made);
        screen.cells.push_back(cell);
    }
    return screen;
}

} // namespace tivora::testing::ui
