#pragma once

#include "styles/sheet/SheetWriter.h"

namespace tivora::styles {

// The declarations of the shell: the pictures of the main menu's rows, which the menu
// model finds by selector.
class ShellSheet
{
public:
    static void declare(SheetWriter& sheet);
};

} // namespace tivora::styles
