#include <vector>

#include <gtest/gtest.h>

#include "model/vos/Context.h"
#include "model/vos/RecordChecks.h"

namespace tivora::model {
namespace {

using namespace checks;

// Unlike the other groupings a new context is dirty; its totals are unset.
TEST(Context, Defaults)
{
    expectDefaults<Context>({{"isDirty", pf::toValue(true)}});
}

// A copy has neither creation time nor totals, so a held context keeps its own when it
// takes over a saved copy.
TEST(Context, CopyLeavesOutCreatedOnAndTotals)
{
    expectCopies<Context>({"id", "name", "isDirty", "lastModifiedOn", "version", "userId"});
}

TEST(Context, DifferencesLookAtTheNameOnly)
{
    expectDifferencesLookAt<Context>({"name"});
}

// Every property announces a change with its name, old and new value.
TEST(Context, EveryPropertyAnnouncesWithDetails)
{
    expectSetterAnnouncements<Context>([](const std::string&) { return Announces::Details; });
}

// The manager updates a held context from a saved copy: only what the copy carries and
// differs is announced, and the held totals stay.
TEST(Context, CopyFromAnnouncesTheRenamedName)
{
    // given a held context with totals and a creation time, listened to
    Context held;
    held.setId("c1");
    held.setName("@home");
    held.setCreatedOn(platform::date::fromMs(5'000));
    held.setTotalTasks(4);
    held.setTotalAlertTasks(1);
    AnnouncementLog log(held);

    // when it takes over an edited copy with a new name
    Context saved(held);
    saved.setName("@office");
    held.copyFrom(saved);

    // then the name alone is announced, with the old and the new name
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].property, "name");
    EXPECT_EQ(describe(log.entries[0].oldValue), "\"@home\"");
    EXPECT_EQ(describe(log.entries[0].newValue), "\"@office\"");
    EXPECT_EQ(held.createdOn(), platform::date::fromMs(5'000));
    EXPECT_EQ(held.totalTasks(), 4.0);
    EXPECT_EQ(held.totalAlertTasks(), 1.0);
}

// The store's counts arrive as integers and read as real totals; a row without them
// leaves them unset.
TEST(Context, RowsFillTheTotals)
{
    Context context;
    Context::fields().set(context, "totalTasks", pf::toValue(std::int64_t{3}));
    Context::fields().set(context, "totalAlertTasks", pf::Value{});

    EXPECT_EQ(context.totalTasks(), 3.0);
    EXPECT_FALSE(context.totalAlertTasks());
    EXPECT_EQ(context.entityType(), "CONTEXT");
}

} // namespace
} // namespace tivora::model
