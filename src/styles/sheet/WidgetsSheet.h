#pragma once

#include "styles/sheet/SheetWriter.h"

namespace tivora::styles {

// The declarations of the touch widgets, pickers and popups.
class WidgetsSheet
{
public:
    static void declare(SheetWriter& sheet);
};

} // namespace tivora::styles
