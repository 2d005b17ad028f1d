#pragma once

#include "styles/sheet/SheetWriter.h"

namespace tivora::styles {

// The declarations of the task editing screens.
class TaskEditSheet
{
public:
    static void declare(SheetWriter& sheet);
};

} // namespace tivora::styles
