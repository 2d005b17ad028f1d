#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/TagCollectionEvent.h"
#include "events/TagEvent.h"
#include "events/TagStateEvent.h"
#include "maps/MapsFixture.h"
#include "platform/date/Clock.h"
#include "shell/Heard.h"

namespace tivora::maps {
namespace {

using events::TagEvent;
using events::TagStateEvent;
using shell::testing::Heard;
namespace date = platform::date;

class TagsEventMapTest : public testing::MapsFixture
{
protected:
    // Tags "home" (t1, on tasks a and b) and "work" (t2), loaded; a and b held.
    void givenTwoTags()
    {
        write("INSERT INTO tag (id, name, taskCount, lastUsed, userId, version) VALUES "
              "('t1', 'home', 0, {now-5d}, 'u1', 'v1'), ('t2', 'work', 0, {now-5d}, 'u1', 'v2');"
              "INSERT INTO task (id, title, priority, isProcessed, tags, userId, version) VALUES "
              "('a', 'a', 2, 1, 't1', 'u1', 'va'), ('b', 'b', 1, 1, 't1', 'u1', 'vb');"
              "INSERT INTO task_tag (taskId, tagId) VALUES ('a', 't1'), ('b', 't1')");
        dispatch(events::TagCollectionEvent(events::TagCollectionEvent::GET_ALL));
        tagList = get<business::TagsManager>().tags();
        ASSERT_TRUE(tagList);
        forget();
        for (const char* type : {TagStateEvent::ADD_RESULT, TagStateEvent::UPDATE_RESULT, TagStateEvent::DELETE_RESULT})
            listeners.push_back(app.listen(type, [this](platform::events::Event& event) {
                results.push_back(std::any_cast<TagPtr>(platform::events::as<TagStateEvent>(event).result));
            }));
    }
    using TagPtr = std::shared_ptr<model::Tag>;
    TagPtr held(const std::string& id) { return get<business::TagsManager>().tagsIndex()->at(id); }
    Ids names() const
    {
        Ids out;
        for (const auto& tag : *tagList)
            out.push_back(tag->name().value_or(""));
        return out;
    }

    std::shared_ptr<business::TagsManager::List> tagList;
    std::vector<TagPtr> results;
    std::vector<platform::events::Subscription> listeners;
};

// A new tag from the editor: stored for the user and used now, last in the list, shown,
// logged as one creation, and handed to the editor.
TEST_F(TagsEventMapTest, AddStoresTheTagLastInTheList)
{
    // given
    givenTwoTags();
    auto tag = std::make_shared<model::Tag>();
    tag->setName("errand");
    // when
    dispatch(TagEvent(TagEvent::ADD, tag));
    // then
    ASSERT_TRUE(tag->id());
    EXPECT_EQ(column("SELECT name || ' ' || userId || ' ' || lastUsed FROM tag WHERE id = :id", {{"id", *tag->id()}}),
              (Ids{"errand u1 " + std::to_string(date::toMs(date::now()))}));
    EXPECT_EQ(names(), (Ids{"home", "work", "errand"}));
    EXPECT_EQ(notices->shown, (Ids{"Tag added"}));
    EXPECT_EQ(records, (Ids{"CREATE TAG " + *tag->id() + " id"}));
    EXPECT_EQ(results, (std::vector<TagPtr>{tag}));
}

// A rename counts the tag's links first and stores that count with the new name; the
// held tag and the tag's task list take the name.
TEST_F(TagsEventMapTest, SaveCountsTheLinksAndRenames)
{
    // given
    givenTwoTags();
    goTo("tag-tasks", std::string("t1"));
    auto list = loaded([&] { return tasks().tagTasks(); });
    ASSERT_TRUE(list);
    auto copy = std::make_shared<model::Tag>(*held("t1"));
    copy->setName("house");
    // when
    dispatch(TagEvent(TagEvent::SAVE, copy));
    // then
    EXPECT_EQ(column("SELECT name || ' ' || taskCount FROM tag WHERE id = 't1'"), (Ids{"house 2"}));
    EXPECT_EQ(held("t1")->name(), "house");
    EXPECT_EQ(list->title(), "house");
    EXPECT_EQ(notices->shown, (Ids{"Tag updated"}));
    EXPECT_EQ(records, (Ids{"UPDATE TAG t1 name"}));
    EXPECT_EQ(results.size(), 1u);
}

// Removing takes the tag and its links out of the file and the list; the tasks keep
// the id in their text, where it no longer matches a tag.
TEST_F(TagsEventMapTest, RemoveDeletesTheTagAndItsLinks)
{
    givenTwoTags();
    Heard heard{app, {TagStateEvent::DELETE_RESULT}};

    dispatch(TagEvent(TagEvent::REMOVE, held("t1")));

    EXPECT_EQ(column("SELECT id FROM tag"), (Ids{"t2"}));
    EXPECT_TRUE(query("SELECT * FROM task_tag").empty());
    EXPECT_EQ(column("SELECT tags FROM task ORDER BY id"), (Ids{"t1", "t1"}));
    EXPECT_EQ(names(), (Ids{"work"}));
    EXPECT_EQ(notices->shown, (Ids{"Tag deleted"}));
    EXPECT_EQ(records, (Ids{"DELETE TAG t1 id"}));
    EXPECT_EQ(heard.types(), (Ids{TagStateEvent::DELETE_RESULT}));
}

// The recount after task changes copies the fresh totals into the held tags: the list
// stays the same object, nothing is logged.
TEST_F(TagsEventMapTest, StatsReloadKeepsTheHeldTags)
{
    givenTwoTags();
    auto home = held("t1");
    write("INSERT INTO task (id, title, priority, isProcessed, tags, userId, version) VALUES "
          "('c', 'c', 3, 1, 't1', 'u1', 'vc');"
          "INSERT INTO task_tag (taskId, tagId) VALUES ('c', 't1')");
    Heard heard{app, {TagStateEvent::UPDATE_STATS_RESULT}};

    dispatch(events::TagCollectionEvent(events::TagCollectionEvent::UPDATE_STATS));

    EXPECT_EQ(get<business::TagsManager>().tags(), tagList);
    EXPECT_EQ(held("t1"), home);
    EXPECT_EQ(home->totalTasks(), 3.0);
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(notices->shown.empty());
    EXPECT_EQ(heard.types(), (Ids{TagStateEvent::UPDATE_STATS_RESULT}));
}

// A failed save announces nothing: there is no update error for tags, and nothing held
// changes.
TEST_F(TagsEventMapTest, FailedSaveChangesNothing)
{
    givenTwoTags();
    exec("CREATE TRIGGER refuse BEFORE UPDATE ON tag BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    auto copy = std::make_shared<model::Tag>(*held("t1"));
    copy->setName("house");

    dispatch(TagEvent(TagEvent::SAVE, copy));

    EXPECT_EQ(held("t1")->name(), "home");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(notices->shown.empty());
    EXPECT_TRUE(records.empty());
}

} // namespace
} // namespace tivora::maps
