/*
 * Checks the code-to-label lookups of four constant tables with one data-driven test. Each row
 * pairs a lookup function and a code with the label it must return, and a single loop runs them
 * all, so a new code needs a new row, not a new test.
 */
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/constants/Energy.h"
#include "model/constants/FilterDate.h"
#include "model/constants/Flag.h"
#include "model/constants/Time.h"

namespace tivora::model {
namespace {

struct LabelCase
{
    // Used only in the failure message, to tell apart rows that share a code, such as 4 for Flag
    // and Energy.
    const char* table;
    // A plain function pointer, so one row type serves all four classes.
    std::optional<std::string> (*getLabel)(std::uint32_t);
    std::uint32_t code;
    // An empty string and std::nullopt are different results: code 0 must give a present but empty
    // label, while Flag code 4 must give no value.
    std::optional<std::string> expected;
};

// The labels shown for the codes stored in a task and chosen in a list filter: 0 is the
// empty label, a code outside the table has none.
const LabelCase labelCases[] = {
    {"Flag", &Flag::getLabel, Flag::NONE, ""},
    {"Flag", &Flag::getLabel, Flag::TYPE_A, "Blue"},
    {"Flag", &Flag::getLabel, Flag::TYPE_B, "Green"},
    {"Flag", &Flag::getLabel, Flag::TYPE_C, "Yellow"},
    {"Flag", &Flag::getLabel, 4, std::nullopt},
    {"Flag", &Flag::getLabel, 5, std::nullopt},
    {"Energy", &Energy::getLabel, Energy::NONE, ""},
    {"Energy", &Energy::getLabel, Energy::LOW, "Low"},
    {"Energy", &Energy::getLabel, Energy::MEDIUM, "Medium"},
    {"Energy", &Energy::getLabel, Energy::HIGH, "High"},
    {"Energy", &Energy::getLabel, 4, std::nullopt},
    {"Time", &Time::getLabel, Time::NONE, ""},
    {"Time", &Time::getLabel, Time::QUICK, "Quick"},
    {"Time", &Time::getLabel, Time::MEDIUM, "Medium"},
    {"Time", &Time::getLabel, Time::LONG, "Long"},
    {"Time", &Time::getLabel, Time::CUSTOM, "Custom"},
    {"Time", &Time::getLabel, 5, std::nullopt},
    {"FilterDate", &FilterDate::getLabel, FilterDate::NONE, ""},
    {"FilterDate", &FilterDate::getLabel, FilterDate::OVERDUE, "Overdue"},
    {"FilterDate", &FilterDate::getLabel, FilterDate::ONE_WEEK, "Due in 1 week"},
    {"FilterDate", &FilterDate::getLabel, FilterDate::TWO_WEEKS, "Due in 2 weeks"},
    {"FilterDate", &FilterDate::getLabel, FilterDate::ONE_MONTH, "Due in 1 month"},
    {"FilterDate", &FilterDate::getLabel, 5, std::nullopt},
    {"FilterDate", &FilterDate::getLabel, 0xFFFFFFFFu, std::nullopt},
};

TEST(CodeTable, LabelsOfEveryCode)
{
    // EXPECT_EQ doesn't stop the loop, so one run reports every wrong row.
    for (const auto& c : labelCases)
        EXPECT_EQ(c.getLabel(c.code), c.expected) << c.table << " " << c.code;
}

} // namespace
} // namespace tivora::model
