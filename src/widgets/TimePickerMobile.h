#pragma once

#include "widgets/TimePicker.h"

namespace tivora::widgets {

// The duration picker of the phone's screens: the three wheels without buttons (the
// screen's top bar carries "Done" and "Cancel"), so it never announces "close". Its
// height, also its least, is the wheels' preferred height and its top and bottom
// padding.
class TimePickerMobile : public TimePicker
{
    TIVORA_STYLE_TYPE(TimePickerMobile, TimePicker)

public:
    TimePickerMobile();
    ~TimePickerMobile() override;

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;
};

} // namespace tivora::widgets
