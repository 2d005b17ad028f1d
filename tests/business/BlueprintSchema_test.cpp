#include <gtest/gtest.h>

#include "business/BlueprintSchema.h"
#include "model/constants/DatabaseSetup.h"

namespace tivora::business {
namespace {

// The start-up check works from what the build read of the blueprint script: it must
// be the schema the script declares today, table by table, column by column, index by
// index, or a build would check files against a schema it no longer ships.
TEST(BlueprintSchemaTest, WhatTheBuildReadIsWhatTheScriptDeclares)
{
    const BlueprintSchema fromScript(model::DatabaseSetup::blueprintSql());
    ASSERT_FALSE(fromScript.error()) << fromScript.error()->message;
    const BlueprintSchema& built = BlueprintSchema::built();
    ASSERT_FALSE(built.error());

    const auto expected = fromScript.facts();
    const auto actual = built.facts();
    ASSERT_EQ(actual.tables.size(), expected.tables.size());
    for (std::size_t i = 0; i < expected.tables.size(); ++i) {
        EXPECT_EQ(actual.tables[i].name, expected.tables[i].name);
        EXPECT_EQ(actual.tables[i].createStatement, expected.tables[i].createStatement);
        EXPECT_EQ(actual.tables[i].columns, expected.tables[i].columns) << expected.tables[i].name;
    }
    EXPECT_EQ(actual.indexes, expected.indexes);
}

} // namespace
} // namespace tivora::business
