#include "styles/sheet/WidgetsSheet.h"

namespace tivora::styles {

// Its screens and widgets come with their selectors; until then it declares none.
void WidgetsSheet::declare(SheetWriter&) {}

} // namespace tivora::styles
