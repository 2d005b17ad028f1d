#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/ManagerTestSupport.h"
#include "business/TagsManager.h"
#include "events/TagEvent.h"
#include "platform/loop/ManualRunLoop.h"

namespace tivora::business {
namespace {

using model::Tag;
using testing::makeItem;

// The tags requests the manager sends, with the tag each carries.
class TagsManagerTest : public ::testing::Test
{
protected:
    TagsManagerTest()
    {
        for (const char* type : {events::TagEvent::SAVE_SOFT, events::TagEvent::REMOVE})
            listening.push_back(app.listen(type, [this](platform::events::Event& event) {
                sent.push_back({event.type, platform::events::as<events::TagEvent>(event).tag});
            }));
    }

    struct Sent
    {
        std::string type;
        std::shared_ptr<Tag> tag;
        bool operator==(const Sent&) const = default;
    };

    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    TagsManager manager{app};
    std::vector<Sent> sent;
    std::vector<platform::events::Subscription> listening;
};

// A task's tags were used: each held tag is stamped now and soft-saved; ids not held
// are skipped.
TEST_F(TagsManagerTest, TagsUsedStampsAndSavesTheHeldTags)
{
    // given
    auto home = makeItem<Tag>("t1", "home");
    auto work = makeItem<Tag>("t2", "work");
    manager.setTags(std::vector{home, work});
    // when
    manager.tagsUsed(std::nullopt);
    manager.tagsUsed(std::string("t2,gone"));
    // then
    EXPECT_EQ(sent, (std::vector<Sent>{{events::TagEvent::SAVE_SOFT, work}}));
    EXPECT_EQ(work->lastUsed(), loop.now());
    EXPECT_EQ(home->lastUsed(), std::nullopt);
}

TEST_F(TagsManagerTest, DeleteTagsAsksForEachDeletion)
{
    auto home = makeItem<Tag>("t1", "home");
    auto work = makeItem<Tag>("t2", "work");

    manager.deleteTags(std::nullopt);
    manager.deleteTags(std::vector<std::shared_ptr<Tag>>{});
    manager.deleteTags(std::vector{home, work});

    EXPECT_EQ(sent, (std::vector<Sent>{{events::TagEvent::REMOVE, home}, {events::TagEvent::REMOVE, work}}));
}

// Fresh counters reach the tag objects the lists show.
TEST_F(TagsManagerTest, TagStatsUpdateTheHeldTags)
{
    // given
    manager.setTags(std::vector{makeItem<Tag>("t1", "home")});
    auto held = manager.tags()->getItemAt(0);
    auto fresh = makeItem<Tag>("t1", "home");
    fresh->setTotalTasks(4);
    fresh->setTotalAlertTasks(2);
    // when
    manager.setTagStats({fresh});
    // then
    EXPECT_EQ(manager.tags()->getItemAt(0), held);
    EXPECT_EQ(held->totalTasks(), 4.0);
    EXPECT_EQ(held->totalAlertTasks(), 2.0);
}

// The list reports each held tag whose name or totals changed, as replaced by itself, so
// that whoever shows the list (the tag sub-menu) takes the new values; a tag that
// changed in nothing shown, such as its last use, is not reported.
TEST_F(TagsManagerTest, ChangedTagsAreReportedByTheList)
{
    // given
    manager.setTags(std::vector{makeItem<Tag>("t1", "home"), makeItem<Tag>("t2", "work")});
    const auto list = manager.tags();
    const auto home = list->getItemAt(0);
    std::vector<std::string> reports;
    auto watch = list->listen(TagsManager::List::Event::COLLECTION_CHANGE, [&](platform::events::Event& event) {
        const auto& change = platform::events::as<TagsManager::List::Event>(event);
        reports.push_back(std::to_string(static_cast<int>(change.kind)) + " at " + std::to_string(change.location) +
                          (change.items == std::vector<std::shared_ptr<Tag>>{home} ? " home" : " other"));
    });
    auto recounted = makeItem<Tag>("t1", "home");
    recounted->setTotalTasks(3);
    auto unchanged = makeItem<Tag>("t2", "work");
    // when
    manager.setTagStats({recounted, unchanged});
    auto used = std::make_shared<Tag>(*home);
    used->setLastUsed(platform::date::now());
    manager.itemUpdated(used);
    // then
    const auto replaced = std::to_string(static_cast<int>(platform::collections::CollectionChangeKind::Replace));
    EXPECT_EQ(reports, (std::vector<std::string>{replaced + " at 0 home"}));
    EXPECT_EQ(manager.tags(), list);
    EXPECT_EQ(list->getItemAt(0), home);
    EXPECT_EQ(home->totalTasks(), 3.0);
}

} // namespace
} // namespace tivora::business
