#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/ChangeLog.h"
#include "model/vos/Contact.h"
#include "model/vos/Context.h"
#include "model/vos/Notification.h"
#include "model/vos/Project.h"
#include "model/vos/Recurrence.h"
#include "model/vos/RecurrenceDate.h"
#include "model/vos/Source.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "model/vos/User.h"
#include "support/DatabaseFixture.h"
#include "support/PrintedName.h"

namespace tivora::data {
namespace {

using platform::fields::FieldType;
// "name TYPE", in name order.
using Columns = std::set<std::string>;

const char* declaredType(FieldType type)
{
    switch (type) {
    case FieldType::Text:
        return "TEXT";
    case FieldType::Integer:
    case FieldType::Boolean:
        return "INTEGER";
    case FieldType::Real:
        return "REAL";
    case FieldType::Date:
        return "DATETIME";
    }
    return "?";
}

// What a class says it stores, as the table would declare it; and the fields rows fill
// by name, which must take in every stored one.
struct Record
{
    Columns stored;
    Columns filled;
};

template <typename T> Record recordOf()
{
    Record record;
    for (const auto& field : T::storedFields().fields())
        record.stored.insert(field.name + " " + declaredType(field.type));
    for (const auto& field : T::fields().fields())
        record.filled.insert(field.name + " " + declaredType(field.type));
    return record;
}

struct TableCase
{
    const char* table;
    std::function<Record()> record;
    // Columns of earlier schema versions that no record reads or writes.
    Columns unused = {};
};

void PrintTo(const TableCase& c, std::ostream* out)
{
    *out << c.table;
}

class StoredFieldsTest : public test::DatabaseFixture, public ::testing::WithParamInterface<TableCase>
{
protected:
    Columns columnsOf(const std::string& table)
    {
        Columns columns;
        for (const auto& row : query("SELECT name, type FROM pragma_table_info(:table)", {{"table", table}}))
            columns.insert(platform::fields::toText(row.at("name")) + " " + platform::fields::toText(row.at("type")));
        return columns;
    }
};

// The blueprint's table holds exactly the class's stored fields, each with the column
// type its field type is written as, and rows fill every one of them: a field added to
// one and not the other, or given another type, fails here.
TEST_P(StoredFieldsTest, TableHoldsTheStoredFields)
{
    // given the blueprint's table and the class's field tables
    Columns columns = columnsOf(GetParam().table);
    const Record record = GetParam().record();

    // then
    for (const auto& unused : GetParam().unused)
        EXPECT_EQ(columns.erase(unused), 1u) << unused << " is no longer a column";
    EXPECT_EQ(record.stored, columns);
    for (const auto& stored : record.stored)
        EXPECT_TRUE(record.filled.count(stored)) << stored << " is stored but rows do not fill it";
}

INSTANTIATE_TEST_SUITE_P(
    Blueprint, StoredFieldsTest,
    ::testing::Values(TableCase{"task", recordOf<model::Task>}, TableCase{"project", recordOf<model::Project>},
                      TableCase{"context", recordOf<model::Context>}, TableCase{"tag", recordOf<model::Tag>},
                      TableCase{"contact", recordOf<model::Contact>}, TableCase{"source", recordOf<model::Source>},
                      TableCase{"notification", recordOf<model::Notification>},
                      TableCase{"user", recordOf<model::User>}, TableCase{"sync_log", recordOf<model::ChangeLog>},
                      TableCase{"sync_log_share", recordOf<model::ChangeLog>},
                      TableCase{"recurrence", recordOf<model::Recurrence>, {"weekStartDay TEXT", "dueAfter INTEGER"}},
                      TableCase{"recurrence_date", recordOf<model::RecurrenceDate>}),
    test::PrintedName());

} // namespace
} // namespace tivora::data
