#pragma once

#include "model/vos/DayOfWeek.h"

#include <string>
#include <vector>

namespace tivora::model {

// The by-day entries of a rule.
class DayOfWeekList
{
public:
    DayOfWeekList() = default;
    explicit DayOfWeekList(std::vector<DayOfWeek> entries) : entries(std::move(entries)) {}

    std::vector<DayOfWeek> entries;

    bool operator==(const DayOfWeekList&) const = default;
};

} // namespace tivora::model
