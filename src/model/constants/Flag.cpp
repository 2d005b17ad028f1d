/*
 * Turns a flag code into its colour label by position: 1 gives "Blue", 4 none.
 */
#include "model/constants/Flag.h"

#include "model/constants/CodeTable.h"

namespace tivora::model {

std::optional<std::string> Flag::getLabel(std::uint32_t code)
{
    static const char* const labels[] = {"", "Blue", "Green", "Yellow"};
    return labelOf(labels, code);
}

} // namespace tivora::model
