#include <gtest/gtest.h>

#include "model/vos/RecurrenceDate.h"

namespace tivora::model {
namespace {
using platform::fields::Value;

// An occurrence date is filled from its row and is never a change of its own.
TEST(RecurrenceDate, RowAndSyncFace)
{
    RecurrenceDate date;
    const auto& table = RecurrenceDate::fields();
    table.set(date, "id", std::string("date-1"));
    table.set(date, "taskId", std::string("task-1"));
    table.set(date, "occurrenceDate", std::int64_t{1741132800000});
    table.set(date, "userId", std::string("user-1"));

    EXPECT_EQ(date.id(), "date-1");
    EXPECT_EQ(date.taskId(), "task-1");
    EXPECT_EQ(platform::date::toMs(*date.occurrenceDate()), 1741132800000);
    EXPECT_EQ(date.entityType(), "RECURRENCE_DATE");
    EXPECT_EQ(date.version(), "");

    RecurrenceDate other(std::string("date-2"));
    EXPECT_EQ(other.id(), "date-2");
    EXPECT_TRUE(date.getDifferences(other).empty());
    EXPECT_EQ(date.readProperty("userId")->value, Value{std::string("user-1")});
}

} // namespace
} // namespace tivora::model
