/*
 * Writes a rule by fetching its selector's declaration once and setting the values in list order.
 */
#include "styles/sheet/SheetWriter.h"

namespace tivora::styles {

void SheetWriter::rule(const char* selector, Values values)
{
    platform::ui::StyleDeclaration& declaration = sheet_.declaration(selector);
    for (const auto& [name, value] : values)
        declaration.setStyle(name, value);
}

} // namespace tivora::styles
