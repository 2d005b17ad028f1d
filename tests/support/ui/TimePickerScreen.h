#pragma once

#include <QRectF>

namespace tivora::widgets {
class TimePickerMobile;
} // namespace tivora::widgets

namespace tivora::testing::ui {

class StageHarness;

// The fixture "time-picker": the custom time page of the phone, a bar titled "Custom
// Time" above the duration picker, the picker at rest on 1 day 2 hours 30 min.
struct TimePickerScreen
{
    static constexpr unsigned SHOWN_MINUTES = 1590;

    struct Parts
    {
        widgets::TimePickerMobile* picker;
        // The title bar, on the stage.
        QRectF bar;
    };

    static Parts build(StageHarness& harness, unsigned minutes = SHOWN_MINUTES);
    // A flick up the days wheel, released at speed: the frames run after it show the
    // throw on its way.
    static void flick(StageHarness& harness, const Parts& parts);
};

} // namespace tivora::testing::ui
