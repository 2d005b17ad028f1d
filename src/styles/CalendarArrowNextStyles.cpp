/*
 * Adds the next-month pictures to the square box and hit area that the CalendarArrowStyles
 * constructor has already set up. State updates pass both picture tables to showPressedIcon.
 */
#include "styles/CalendarArrowNextStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::calendarNext_iconUp_160,
                                              &StyleAssets::calendarNext_iconUp_240,
                                              &StyleAssets::calendarNext_iconUp_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::calendarNext_iconDown_160,
                                                &StyleAssets::calendarNext_iconDown_240,
                                                &StyleAssets::calendarNext_iconDown_320};
} // namespace

CalendarArrowNextStyles::CalendarArrowNextStyles()
{
    // Gives the arrow its up picture before the first state update.
    icon = byDensity(UP);
}

void CalendarArrowNextStyles::updateCSSState()
{
    showPressedIcon(UP, DOWN);
}

} // namespace tivora::styles
