#include <gtest/gtest.h>

#include "platform/sql/Row.h"

namespace tivora::platform::sql {
namespace {

using fields::Value;

// A record made by code reads like the rows of a statement: in name order, by name,
// the last of two values for one name counting.
TEST(Row, ReadsByNameInNameOrder)
{
    Row row{{"title", Value{"a"}}, {"id", Value{"t1"}}, {"title", Value{"b"}}};

    EXPECT_EQ(row.size(), 2u);
    EXPECT_EQ(row.at("title"), Value{"b"});
    EXPECT_TRUE(row.contains("id"));
    EXPECT_EQ(row.find("missing"), row.end());
    EXPECT_THROW(row.at("missing"), std::out_of_range);
    std::vector<std::string> names;
    for (const auto& [name, value] : row)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"id", "title"}));
    EXPECT_EQ(row.find("id")->second, Value{"t1"});
}

// Rows of one statement share their names; equality looks at names and values alike.
TEST(Row, RowsSharingColumnsCompareByValue)
{
    auto columns = std::make_shared<const RowColumns>(std::vector<std::string>{"id", "title"});
    Row first(columns, {Value{"t1"}, Value{"a"}});
    Row second(columns, {Value{"t1"}, Value{"a"}});
    Row other(columns, {Value{"t2"}, Value{"a"}});

    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_EQ(first, (Row{{"id", Value{"t1"}}, {"title", Value{"a"}}}));
    EXPECT_EQ(first.columns(), second.columns());
    EXPECT_TRUE(Row{}.empty());
}

} // namespace
} // namespace tivora::platform::sql
