#include <gtest/gtest.h>

#include "data/ContextDAO.h"
#include "platform/date/LocalCalendar.h"
#include "support/CountersDatabase.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::fields::Value;

class ContextDAOTest : public test::DatabaseFixture
{
protected:
    ContextDAO& store()
    {
        if (!store_)
            store_ = std::make_unique<ContextDAO>(service());
        return *store_;
    }

    std::unique_ptr<ContextDAO> store_;
};

// The stored dirty flag belongs to the column: an insert leaves it to the default 1,
// an update never writes it, while both stamp the caller's context.
TEST_F(ContextDAOTest, LocalWritesLeaveTheStoredDirtyFlagAlone)
{
    model::Context context;
    context.setName("Phone");
    context.setUserId("u1");
    auto inserted = test::listen(store().insertRow(context));
    settle();
    ASSERT_TRUE(inserted->result);
    ASSERT_TRUE(context.id());
    auto rows = query("SELECT * FROM context");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("isDirty"), Value{std::int64_t{1}});
    EXPECT_EQ(rows[0].at("userId"), Value{"u1"});
    EXPECT_EQ(rows[0].at("createdOn"), Value{platform::date::toMs(*context.createdOn())});

    exec("UPDATE context SET isDirty = 0;");
    const auto firstVersion = context.version();
    context.setName("Calls");
    auto updated = test::listen(store().updateRow(context));
    settle();
    ASSERT_TRUE(updated->result);
    EXPECT_TRUE(context.isDirty());
    EXPECT_NE(context.version(), firstVersion);
    rows = query("SELECT * FROM context");
    EXPECT_EQ(rows[0].at("name"), Value{"Calls"});
    EXPECT_EQ(rows[0].at("version"), Value{*context.version()});
    EXPECT_EQ(rows[0].at("isDirty"), Value{std::int64_t{0}});
}

// The full read carries the totals (delayed tasks count, and so does a past schedule
// date); the read of one context carries every column and no totals.
TEST_F(ContextDAOTest, GetAllCarriesTotalsAndGetByIdEveryColumn)
{
    ASSERT_TRUE(test::writeCountersFixture(file, platform::date::todayDayValue()));
    exec("INSERT INTO context (id, name, version, isDirty) VALUES ('X0', 'errands too', 'v0', 0);"
         "UPDATE context SET version = 'v1' WHERE id = 'X1';");

    auto all = test::listen(store().getAll());
    auto one = test::listen(store().getById(std::string("X1")));
    settle();

    ASSERT_TRUE(all->result && *all->result);
    const auto& contexts = **all->result;
    ASSERT_EQ(contexts.size(), 2u);
    // t01 t05 t12 are open; t01 and t12 (delayed) are due before today.
    EXPECT_EQ(contexts[0]->name(), "Errands");
    EXPECT_EQ(contexts[0]->totalTasks(), 3.0);
    EXPECT_EQ(contexts[0]->totalAlertTasks(), 2.0);
    EXPECT_FALSE(contexts[0]->version());
    EXPECT_EQ(contexts[1]->name(), "errands too");
    EXPECT_EQ(contexts[1]->totalTasks(), 0.0);

    ASSERT_TRUE(one->result && *one->result);
    const auto& x1 = (**one->result)[0];
    EXPECT_EQ(x1->version(), "v1");
    EXPECT_TRUE(x1->isDirty());
    EXPECT_FALSE(x1->totalTasks());
}

} // namespace
} // namespace tivora::data
