#pragma once

#include <memory>

namespace tivora::ui {
class FutureDatesList;
} // namespace tivora::ui

namespace tivora::widgets {
class HorizontalInfinityList;
class SparkScroller;
} // namespace tivora::widgets

namespace tivora::testing::ui {

class StageHarness;

// The fixture "future-strip": the Future days along the bottom of a page, "PAST" with
// three tasks, "TODAY", then the days after it, the fourth cell chosen. The strip is
// the viewport of its touch scroller, styled as the app styles it.
struct DayStripScreen
{
    struct Parts
    {
        std::shared_ptr<tivora::ui::FutureDatesList> days;
        widgets::HorizontalInfinityList* strip;
        widgets::SparkScroller* scroller;
    };

    static Parts build(StageHarness& harness);
};

} // namespace tivora::testing::ui
