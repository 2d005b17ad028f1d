#include "styles/sheet/ViewsSheet.h"

namespace tivora::styles {

// Its screens and widgets come with their selectors; until then it declares none.
void ViewsSheet::declare(SheetWriter&) {}

} // namespace tivora::styles
