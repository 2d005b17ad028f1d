#pragma once

#include "styles/sheet/SheetWriter.h"

namespace tivora::styles {

// The declarations of the task list screens and their rows.
class TaskListSheet
{
public:
    static void declare(SheetWriter& sheet);

private:
    static void rows(SheetWriter& sheet);
};

} // namespace tivora::styles
