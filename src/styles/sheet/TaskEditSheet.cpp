#include "styles/sheet/TaskEditSheet.h"

namespace tivora::styles {

// Its screens and widgets come with their selectors; until then it declares none.
void TaskEditSheet::declare(SheetWriter&) {}

} // namespace tivora::styles
