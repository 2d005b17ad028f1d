#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/RecordChecks.h"

namespace tivora::model {
namespace {

using namespace checks;
using pf::FieldType;

// A new project is not dirty and counts no tasks.
TEST(Project, Defaults)
{
    expectDefaults<Project>({{"isDirty", pf::toValue(false)},
                             {"totalTasks", pf::toValue(std::int64_t{0})},
                             {"totalAlertTasks", pf::toValue(std::int64_t{0})}});
}

// The manager's old-value copy and the update of a held project carry the totals but
// not the creation time.
TEST(Project, CopyTakesEverythingButCreatedOn)
{
    expectCopies<Project>(
        {"id", "name", "isDirty", "lastModifiedOn", "version", "totalTasks", "totalAlertTasks", "userId"});
}

// The change log records a project's name only.
TEST(Project, DifferencesLookAtTheNameOnly)
{
    expectDifferencesLookAt<Project>({"name"});

    // given two projects that differ only in a missing versus an empty name
    Project older;
    Project newer;
    newer.setName("");
    // then the name differs
    EXPECT_EQ(newer.getDifferences(older), std::vector<std::string>{"name"});

    // a record of another class differs in nothing that could be logged
    Context context;
    context.setName("other");
    EXPECT_TRUE(newer.getDifferences(context).empty());
}

// Only a changed name is announced, as a plain "propertyChange" without details.
TEST(Project, OnlyTheNameAnnounces)
{
    expectSetterAnnouncements<Project>(
        [](const std::string& name) { return name == "name" ? Announces::PlainPropertyChange : Announces::Nothing; });
}

// A held project that takes over a saved copy announces the new name once, and nothing
// when only its totals change.
TEST(Project, CopyFromAnnouncesARenameOnce)
{
    // given a held project with a listener
    Project held;
    held.setName("Garden");
    AnnouncementLog log(held);

    // when it takes over a saved copy with another name
    Project saved(held);
    saved.setName("Garden shed");
    saved.setTotalTasks(3);
    held.copyFrom(saved);
    // then one plain announcement
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_FALSE(log.entries[0].detailed);
    EXPECT_EQ(held.name(), "Garden shed");
    EXPECT_EQ(held.totalTasks(), 3);

    // when only the totals change
    saved.setTotalAlertTasks(2);
    held.copyFrom(saved);
    // then nothing more
    EXPECT_EQ(log.entries.size(), 1u);
}

// Projects kept by value survive a container's relocation whole: only a copy drops the
// creation time.
TEST(Project, MovesKeepTheCreationTime)
{
    // given projects with creation times in a growing vector
    std::vector<Project> projects;
    for (int i = 0; i < 20; ++i) {
        Project project;
        project.setCreatedOn(platform::date::fromMs(1'000 * i));
        projects.push_back(std::move(project));
    }
    // then every creation time is still there
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(projects[i].createdOn(), platform::date::fromMs(1'000 * i)) << i;
}

// The sync engine reads a project's kind and its logged values through ISyncable.
TEST(Project, ReadsAsSyncable)
{
    auto project = std::make_shared<Project>();
    project->setId("p1");
    project->setVersion("v1");
    project->setName("Home");
    project->setTotalTasks(4);
    std::shared_ptr<const ISyncable> item = project;

    EXPECT_EQ(item->entityType(), "PROJECT");
    EXPECT_EQ(item->id(), "p1");
    EXPECT_EQ(item->version(), "v1");
    auto name = item->readProperty("name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->type, FieldType::Text);
    EXPECT_EQ(describe(name->value), "\"Home\"");
    auto total = item->readProperty("totalTasks");
    ASSERT_TRUE(total);
    EXPECT_EQ(total->type, FieldType::Integer);
    EXPECT_EQ(describe(total->value), "4");
    EXPECT_FALSE(item->readProperty("title"));
}

} // namespace
} // namespace tivora::model
