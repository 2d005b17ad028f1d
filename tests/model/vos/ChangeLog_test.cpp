#include <map>
#include <string>

#include <gtest/gtest.h>

#include "model/vos/ChangeLog.h"
#include "model/vos/RecordChecks.h"

namespace tivora::model {
namespace {

using namespace checks;

// A fresh record is not a backup record and holds nothing else.
TEST(ChangeLog, Defaults)
{
    expectDefaults<ChangeLog>({{"isBackup", pf::toValue(false)}});
}

// A row read back fills the record by column name; booleans and dates arrive as integers.
TEST(ChangeLog, FilledFromARow)
{
    // given a stored backup row
    const std::map<std::string, pf::Value> row{{"id", pf::toValue(std::string("r1"))},
                                               {"entityType", pf::toValue(std::string("TASK"))},
                                               {"entityId", pf::toValue(std::string("t1"))},
                                               {"field", pf::toValue(std::string("id"))},
                                               {"modifiedOn", pf::toValue(std::int64_t{1'741'356'309'000})},
                                               {"action", pf::toValue(std::string("CREATE"))},
                                               {"value", pf::toValue(std::string("t1"))},
                                               {"isBackup", pf::toValue(std::int64_t{1})},
                                               {"userId", pf::toValue(std::string("u1"))},
                                               {"version", pf::Value{}}};

    // when a record is filled from it
    ChangeLog record;
    for (const auto& [column, value] : row)
        EXPECT_TRUE(ChangeLog::fields().set(record, column, value)) << column;

    // then every field holds its column's value
    EXPECT_EQ(record.id, "r1");
    EXPECT_EQ(record.entityType, "TASK");
    EXPECT_EQ(record.entityId, "t1");
    EXPECT_EQ(record.field, "id");
    EXPECT_EQ(record.modifiedOn, platform::date::fromMs(1'741'356'309'000));
    EXPECT_EQ(record.action, ChangeLog::CREATE);
    EXPECT_EQ(record.value, "t1");
    EXPECT_TRUE(record.isBackup);
    EXPECT_EQ(record.userId, "u1");
    EXPECT_FALSE(record.version);
    for (const auto& [column, value] : row)
        EXPECT_EQ(describe(*ChangeLog::fields().get(record, column)), describe(value)) << column;
}

} // namespace
} // namespace tivora::model
