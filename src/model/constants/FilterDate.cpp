/*
 * Finds a filter's label by array position, so labels follow the constants' order: 3 gives "Due in
 * 2 weeks".
 */
#include "model/constants/FilterDate.h"

#include "model/constants/CodeTable.h"

namespace tivora::model {

std::optional<std::string> FilterDate::getLabel(std::uint32_t code)
{
    static const char* const labels[] = {"", "Overdue", "Due in 1 week", "Due in 2 weeks", "Due in 1 month"};
    return labelOf(labels, code);
}

} // namespace tivora::model
