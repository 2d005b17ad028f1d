/*
 * Turns a time code into its label by position: 4 gives "Custom", 5 none.
 */
#include "model/constants/Time.h"

#include "model/constants/CodeTable.h"

namespace tivora::model {

std::optional<std::string> Time::getLabel(std::uint32_t code)
{
    static const char* const labels[] = {"", "Quick", "Medium", "Long", "Custom"};
    return labelOf(labels, code);
}

} // namespace tivora::model
