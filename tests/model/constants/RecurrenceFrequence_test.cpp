/*
 * Checks that recurrence names map to display labels by exact, case-sensitive match.
 */
#include <gtest/gtest.h>

#include "model/constants/RecurrenceFrequence.h"

namespace tivora::model {
namespace {

TEST(RecurrenceFrequence, Labels)
{
    EXPECT_EQ(RecurrenceFrequence::getLabel("DAILY"), "Daily");
    EXPECT_EQ(RecurrenceFrequence::getLabel("WEEKLY"), "Weekly");
    EXPECT_EQ(RecurrenceFrequence::getLabel("MONTHLY"), "Monthly");
    EXPECT_EQ(RecurrenceFrequence::getLabel("YEARLY"), "Yearly");
    // Unknown names, including the empty one, give no value, unlike code 0 in the numeric tables,
    // whose label is empty.
    EXPECT_EQ(RecurrenceFrequence::getLabel("daily"), std::nullopt);
    EXPECT_EQ(RecurrenceFrequence::getLabel(""), std::nullopt);
}

} // namespace
} // namespace tivora::model
