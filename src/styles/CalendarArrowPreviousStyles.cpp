/*
 * Adds the previous-month pictures to the common arrow look; the base constructor has filled in
 * the square box and hit area by then. State updates pass both picture tables to showPressedIcon.
 */
#include "styles/CalendarArrowPreviousStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::calendarPrevious_iconUp_160,
                                              &StyleAssets::calendarPrevious_iconUp_240,
                                              &StyleAssets::calendarPrevious_iconUp_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::calendarPrevious_iconDown_160,
                                                &StyleAssets::calendarPrevious_iconDown_240,
                                                &StyleAssets::calendarPrevious_iconDown_320};
} // namespace

CalendarArrowPreviousStyles::CalendarArrowPreviousStyles()
{
    // Gives the arrow its up picture before the first state update.
    icon = byDensity(UP);
}

void CalendarArrowPreviousStyles::updateCSSState()
{
    showPressedIcon(UP, DOWN);
}

} // namespace tivora::styles
