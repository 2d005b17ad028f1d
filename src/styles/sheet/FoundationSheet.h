#pragma once

#include "styles/sheet/SheetWriter.h"

namespace tivora::styles {

// The declarations of the UI foundation: the defaults of every component and the framework's own controls.
class FoundationSheet
{
public:
    static void declare(SheetWriter& sheet);

private:
    static void buttons(SheetWriter& sheet);
    static void inputs(SheetWriter& sheet);
};

} // namespace tivora::styles
