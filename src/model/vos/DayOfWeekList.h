#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/vos/DayOfWeek.h"

namespace tivora::model {

// The by-day entries of a rule.
class DayOfWeekList
{
public:
    DayOfWeekList() = default;
    explicit DayOfWeekList(std::vector<DayOfWeek> entries) : entries(std::move(entries)) {}

    std::vector<DayOfWeek> entries;

    bool operator==(const DayOfWeekList&) const = default;

    bool empty() const { return entries.empty(); }
    // The stored form: the entries' stored forms joined by "," ("MO,WE,FR", "TU:2").
    std::string shortLabel() const;
    // Appends one entry per comma-separated piece of a stored form.
    void initFromString(std::string_view text);
    // Exactly seven entries, none with an offset (entries are counted, not days).
    bool isWholeDefaultWeek() const;
    // The English text: "Monday, Wednesday and Friday", "the 2nd Tuesday".
    std::string toString() const;
};

} // namespace tivora::model
