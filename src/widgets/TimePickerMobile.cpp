/*
 * Sizes the picker around its wheels and places them from the top padding down, at the same
 * preferred height that it measures with.
 */
#include "widgets/TimePickerMobile.h"

#include "widgets/WheelPicker.h"

namespace tivora::widgets {

TimePickerMobile::TimePickerMobile() : TimePicker(false) {}

TimePickerMobile::~TimePickerMobile() = default;

void TimePickerMobile::measure()
{
    const double height = wheelPicker() ? wheelPicker()->getPreferredBoundsHeight() + paddingTop + paddingBottom : 0;
    setMeasuredHeight(height);
    setMeasuredMinHeight(height);
    setMeasuredWidth(wheelPicker() ? wheelPicker()->getPreferredBoundsWidth() + paddingLeft + paddingRight : 0);
}

void TimePickerMobile::updateDisplayList(double width, double height)
{
    // Calls UIComponent's layout directly, passing over TimePicker's, which would place the wheels
    // from the bottom edge.
    UIComponent::updateDisplayList(width, height);
    if (WheelPicker* picker = wheelPicker()) {
        picker->setLayoutBoundsSize(width - paddingLeft - paddingRight, picker->getPreferredBoundsHeight());
        picker->setLayoutBoundsPosition(paddingLeft, paddingTop);
    }
}

} // namespace tivora::widgets
