#include <gtest/gtest.h>

#include "model/vos/RecordChecks.h"
#include "model/vos/Tag.h"

namespace tivora::model {
namespace {

using namespace checks;

// A new tag is not dirty, links no task and has unset totals.
TEST(Tag, Defaults)
{
    expectDefaults<Tag>({{"taskCount", pf::toValue(std::int64_t{0})}, {"isDirty", pf::toValue(false)}});
}

// A held tag takes every property of a saved copy, its totals included.
TEST(Tag, CopyTakesEveryProperty)
{
    expectCopies<Tag>({"id", "userId", "name", "taskCount", "isDirty", "lastUsed", "lastModifiedOn", "version",
                       "createdOn", "totalTasks", "totalAlertTasks"});
}

TEST(Tag, DifferencesLookAtTheNameOnly)
{
    expectDifferencesLookAt<Tag>({"name"});
}

// Only a changed name is announced, as "nameChange"; the same name again announces nothing.
TEST(Tag, OnlyTheNameAnnounces)
{
    expectSetterAnnouncements<Tag>(
        [](const std::string& name) { return name == "name" ? Announces::NameChange : Announces::Nothing; });
}

TEST(Tag, CopyFromAnnouncesARenameOnce)
{
    // given a held tag, listened to
    Tag held;
    held.setName("urgent");
    AnnouncementLog log(held);

    // when it takes over a copy with a new name and a new last use
    Tag saved(held);
    saved.setName("later");
    saved.setLastUsed(platform::date::fromMs(9'000));
    held.copyFrom(saved);

    // then one "nameChange"
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].type, "nameChange");
    EXPECT_EQ(held.lastUsed(), platform::date::fromMs(9'000));
    EXPECT_EQ(held.entityType(), "TAG");
}

} // namespace
} // namespace tivora::model
