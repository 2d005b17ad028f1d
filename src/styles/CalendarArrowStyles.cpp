/*
 * Makes the arrow's box and its hit area one and the same square, 40, 60 or 80 by density.
 */
#include "styles/CalendarArrowStyles.h"

namespace tivora::styles {

CalendarArrowStyles::CalendarArrowStyles()
{
    int side = byDensity(PerDensity<int>{40, 60, 80});
    minWidth = side;
    minHeight = side;
    extendedWidth = side;
    extendedHeight = side;
    extendedX = 0;
    extendedY = 0;
    drawExtendedtArea = true;
}

} // namespace tivora::styles
