#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "data/TaskListSql.h"
#include "data/TaskSql.h"
#include "support/DatabaseFixture.h"
#include "support/PrintedName.h"

namespace tivora::data {
namespace {

// A statement that a batch runs once for every row it writes. Reading the whole table
// for each of them turns a batch of ten thousand dates into minutes of work.
struct RowStatement
{
    const char* name;
    std::string text;
};

void PrintTo(const RowStatement& statement, std::ostream* out)
{
    *out << statement.name;
}

class RowStatementPlansTest : public test::DatabaseFixture, public ::testing::WithParamInterface<RowStatement>
{};

TEST_P(RowStatementPlansTest, FindsItsRowsThroughAnIndex)
{
    // when the blueprint's query planner is asked how it runs the statement
    const auto plan = query("EXPLAIN QUERY PLAN " + GetParam().text);

    // then no step reads a whole table
    ASSERT_FALSE(plan.empty());
    for (const auto& step : plan) {
        const auto detail = platform::fields::toText(step.at("detail"));
        EXPECT_NE(detail.rfind("SCAN ", 0), 0u) << detail;
    }
}

const TaskSql& sql = TaskSql::texts();

INSTANTIATE_TEST_SUITE_P(Blueprint, RowStatementPlansTest,
                         ::testing::Values(RowStatement{"selectAddedDate", sql.selectAddedDate},
                                           RowStatement{"deleteMaterialisedDate", sql.deleteMaterialisedDate},
                                           RowStatement{"setMaxDateAdded", sql.setMaxDateAdded},
                                           RowStatement{"selectMaxDateAdded", sql.selectMaxDateAdded},
                                           RowStatement{"deleteTagLinks", sql.deleteTagLinks},
                                           RowStatement{"deleteDatesOfTask", sql.deleteDatesOfTask},
                                           RowStatement{"deleteRulesOfTask", sql.deleteRulesOfTask},
                                           RowStatement{"deleteTask", sql.deleteTask}),
                         test::PrintedName());

// Every start looks for the done tasks to archive before it is idle.
INSTANTIATE_TEST_SUITE_P(StartUp, RowStatementPlansTest,
                         ::testing::Values(RowStatement{"toArchive", TaskListSql::texts().toArchive}),
                         test::PrintedName());

} // namespace
} // namespace tivora::data
