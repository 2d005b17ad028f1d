#include <map>
#include <string>

#include <gtest/gtest.h>

#include "data/TagDAO.h"
#include "platform/date/LocalCalendar.h"
#include "support/CountersDatabase.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::fields::Value;

class TagDAOTest : public test::DatabaseFixture
{
protected:
    TagDAO& store()
    {
        if (!store_)
            store_ = std::make_unique<TagDAO>(service());
        return *store_;
    }

    std::int64_t links(const std::string& tagId)
    {
        return platform::fields::toInteger(
            query("SELECT count(*) AS n FROM task_tag WHERE tagId = :id", {{"id", tagId}})[0].at("n"));
    }

    std::unique_ptr<TagDAO> store_;
};

// A new tag is stamped as used now; an update takes its link count from the count
// rows (0 without rows) and writes it with the rest.
TEST_F(TagDAOTest, LocalWritesStampUseAndCount)
{
    model::Tag tag;
    tag.setName("urgent");
    tag.setUserId("u1");
    auto inserted = test::listen(store().insertRow(tag));
    EXPECT_EQ(tag.lastUsed(), platform::date::now());
    EXPECT_EQ(tag.createdOn(), tag.lastModifiedOn());
    settle();
    ASSERT_TRUE(inserted->result);
    exec("INSERT INTO task_tag (taskId, tagId) VALUES ('a', '" + *tag.id() + "'), ('b', '" + *tag.id() + "');");

    auto count = test::listen(store().getTaskCount(tag.id()));
    settle();
    ASSERT_TRUE(count->result && *count->result);
    loop.advance(1000);
    tag.setLastUsed(platform::date::now());
    auto counted = test::listen(store().updateRow(tag, *count->result));
    settle();
    EXPECT_TRUE(counted->result);
    EXPECT_EQ(tag.taskCount(), 2);
    auto row = query("SELECT * FROM tag")[0];
    EXPECT_EQ(row.at("taskCount"), Value{std::int64_t{2}});
    EXPECT_EQ(row.at("lastUsed"), Value{platform::date::toMs(platform::date::now())});
    EXPECT_EQ(row.at("version"), Value{*tag.version()});
    EXPECT_EQ(row.at("userId"), Value{"u1"});

    auto uncounted = test::listen(store().updateRow(tag, std::nullopt));
    settle();
    EXPECT_TRUE(uncounted->result);
    EXPECT_EQ(tag.taskCount(), 0);
    EXPECT_EQ(query("SELECT taskCount FROM tag")[0].at("taskCount"), Value{std::int64_t{0}});
}

// Totals and counts go by whole tag ids through the links: tag "1" never counts the
// links of tag "11". Links of done tasks count in the link count, not in the totals.
TEST_F(TagDAOTest, TotalsAndCountsGoByWholeIds)
{
    ASSERT_TRUE(test::writeCountersFixture(file, platform::date::todayDayValue()));
    exec("UPDATE tag SET version = 'v1', taskCount = 4;");

    auto all = test::listen(store().getAll());
    auto one = test::listen(store().getTaskCount(std::string("1")));
    auto eleven = test::listen(store().getTaskCount(std::string("11")));
    settle();

    ASSERT_TRUE(all->result && *all->result);
    std::map<std::string, std::pair<double, double>> totals;
    for (const auto& tag : **all->result) {
        EXPECT_EQ(tag->version(), "v1"); // every column is read
        totals[*tag->id()] = {tag->totalTasks().value_or(-1), tag->totalAlertTasks().value_or(-1)};
    }
    // "1": t01 t12 t19 open, t01 t12 due before today. "11": t06 t19 t21 open, t06
    // scheduled before today.
    EXPECT_EQ(totals, (std::map<std::string, std::pair<double, double>>{{"1", {3, 2}}, {"11", {3, 1}}}));
    EXPECT_EQ((**all->result)[0]->name(), "eleven");
    EXPECT_EQ((*one->result)->at(0).at("total"), Value{std::int64_t{4}});
    EXPECT_EQ((*eleven->result)->at(0).at("total"), Value{std::int64_t{3}});
}

// Tags without links last used more than three days ago are the ones to delete.
TEST_F(TagDAOTest, TagsToDeleteAreUnusedForMoreThanThreeDays)
{
    const auto daysAgo = [](int days) {
        return std::to_string(platform::date::toMs(platform::date::addDays(platform::date::now(), -days)));
    };
    exec("INSERT INTO tag (id, taskCount, lastUsed) VALUES ('old', 0, " + daysAgo(4) + "), ('recent', 0, " +
         daysAgo(2) + "), ('linked', 1, " + daysAgo(4) + "), ('never', 0, NULL);");

    auto answer = test::listen(store().getTagsToDelete());
    settle();

    ASSERT_TRUE(answer->result && *answer->result);
    ASSERT_EQ((*answer->result)->size(), 1u);
    EXPECT_EQ((**answer->result)[0]->id(), "old");
}

// A deleted tag takes its links with it in the same transaction; the tags text of its
// tasks keeps the id. When the links cannot go, neither does the tag.
TEST_F(TagDAOTest, DeletionRemovesTheLinksItOrphansTogether)
{
    exec("INSERT INTO tag (id, name) VALUES ('1', 'one'), ('11', 'eleven'), ('2', 'two');"
         "INSERT INTO task (id, tags) VALUES ('t', '1,11');"
         "INSERT INTO task_tag (taskId, tagId) VALUES ('t', '1'), ('t', '11'), ('t', '2');");

    auto answer = test::listen(store().deleteById(std::string("1")));
    settle();
    ASSERT_TRUE(answer->result);
    EXPECT_FALSE(*answer->result);
    EXPECT_EQ(query("SELECT id FROM tag WHERE id = '1'").size(), 0u);
    EXPECT_EQ(links("1"), 0);
    EXPECT_EQ(links("11"), 1);
    EXPECT_EQ(query("SELECT tags FROM task")[0].at("tags"), Value{"1,11"});

    exec("CREATE TRIGGER keep BEFORE DELETE ON task_tag BEGIN SELECT RAISE(ABORT, 'links kept'); END;");
    auto failed = test::listen(store().syncDelete({"11"}));
    settle();
    ASSERT_TRUE(failed->fault);
    EXPECT_EQ(query("SELECT id FROM tag WHERE id = '11'").size(), 1u);
    EXPECT_EQ(links("11"), 1);
}

} // namespace
} // namespace tivora::data
