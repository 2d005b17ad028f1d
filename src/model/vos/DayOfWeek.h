#pragma once

#include <string>
#include <string_view>

namespace tivora::model {

// One by-day entry of a rule: a weekday (0 = Sunday) and an ordinal offset
// (0 every such weekday, n the n-th, -n the n-th from the end).
class DayOfWeek
{
public:
    static constexpr int SUNDAY_NUMBER = 0;
    static constexpr int MONDAY_NUMBER = 1;
    static constexpr int TUESDAY_NUMBER = 2;
    static constexpr int WEDNESDAY_NUMBER = 3;
    static constexpr int THURSDAY_NUMBER = 4;
    static constexpr int FRIDAY_NUMBER = 5;
    static constexpr int SATURDAY_NUMBER = 6;

    static constexpr const char* SUNDAY = "SU";
    static constexpr const char* MONDAY = "MO";
    static constexpr const char* TUESDAY = "TU";
    static constexpr const char* WEDNESDAY = "WE";
    static constexpr const char* THURSDAY = "TH";
    static constexpr const char* FRIDAY = "FR";
    static constexpr const char* SATURDAY = "SA";

    explicit DayOfWeek(int day = 0, int offset = 0) : day(day), offset(offset) {}

    int day;
    int offset;

    bool operator==(const DayOfWeek&) const = default;

    // Reads one stored entry ("MO", "TU:2", "FR:-1"). An unknown day code keeps the
    // day; without ":" the offset becomes 0.
    void initFromString(std::string_view text);
    bool isDefault() const { return offset == 0; }
    // The stored form: the day code, then ":" and the offset unless it is 0.
    std::string shortLabel() const;
    // The English text: "Monday", "the 2nd Tuesday", "the last Friday".
    std::string toString() const;
};

} // namespace tivora::model
