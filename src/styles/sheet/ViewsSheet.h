#pragma once

#include "styles/sheet/SheetWriter.h"

namespace tivora::styles {

// The declarations of the main view, the menus, the activity list and the settings.
class ViewsSheet
{
public:
    static void declare(SheetWriter& sheet);
};

} // namespace tivora::styles
