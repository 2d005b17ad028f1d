#include "styles/sheet/TaskListSheet.h"

namespace tivora::styles {

// Its screens and widgets come with their selectors; until then it declares none.
void TaskListSheet::declare(SheetWriter&) {}

} // namespace tivora::styles
