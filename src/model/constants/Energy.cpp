/*
 * Turns an energy code into its label by array position: 2 gives "Medium", 4 none.
 */
#include "model/constants/Energy.h"

#include "model/constants/CodeTable.h"

namespace tivora::model {

std::optional<std::string> Energy::getLabel(std::uint32_t code)
{
    static const char* const labels[] = {"", "Low", "Medium", "High"};
    return labelOf(labels, code);
}

} // namespace tivora::model
