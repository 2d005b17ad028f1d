#include <gtest/gtest.h>

#include "data/SourceDAO.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using model::Source;
using platform::fields::Value;

std::shared_ptr<Source> source(std::string id, std::string name, std::string userId = "u1")
{
    auto item = std::make_shared<Source>();
    item->setId(std::move(id));
    item->setName(std::move(name));
    item->setUserId(std::move(userId));
    return item;
}

class SourceDAOTest : public test::DatabaseFixture
{
protected:
    SourceDAO& store()
    {
        if (!store_)
            store_ = std::make_unique<SourceDAO>(service());
        return *store_;
    }
    template <typename T> std::shared_ptr<test::Answer<T>> await(const platform::async::AsyncToken<T>& token)
    {
        auto answer = test::listen(token);
        settle();
        return answer;
    }
    std::vector<platform::sql::Row> stored() { return query("SELECT * FROM source ORDER BY id"); }

    std::unique_ptr<SourceDAO> store_;
};

// A local insert gives the source a fresh id, its only stamp, and stores name and user
// unchanged; getAll lists the sources by name without regard to case, getById one.
TEST_F(SourceDAOTest, InsertsAndReads)
{
    auto mail = source("given", "mail");
    mail->setVersion("v1");
    auto inserted = await(store().insertRow(*mail));
    ASSERT_TRUE(inserted->result);
    EXPECT_FALSE(*inserted->result);
    ASSERT_TRUE(mail->id());
    EXPECT_NE(*mail->id(), "given");
    EXPECT_EQ(mail->id()->size(), 36u);
    EXPECT_EQ(mail->version(), "v1");
    auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("name"), Value{"mail"});
    EXPECT_EQ(rows[0].at("userId"), Value{"u1"});

    exec("INSERT INTO source (id, name) VALUES ('s2', 'Calendar'), ('s3', 'web');");
    auto all = await(store().getAll());
    ASSERT_TRUE(all->result && *all->result);
    std::vector<std::string> names;
    for (const auto& s : **all->result)
        names.push_back(s->name().value_or(""));
    EXPECT_EQ(names, (std::vector<std::string>{"Calendar", "mail", "web"}));

    auto one = await(store().getById("s3"));
    ASSERT_TRUE(one->result && *one->result);
    EXPECT_EQ((*one->result)->front()->name(), "web");
    auto none = await(store().getById("missing"));
    ASSERT_TRUE(none->result);
    EXPECT_FALSE(*none->result);
}

// An update sets the name only and stamps nothing; deletes remove the row by id.
TEST_F(SourceDAOTest, UpdatesAndDeletes)
{
    exec("INSERT INTO source (id, name, userId) VALUES ('s1', 'mail', 'u1'), ('s2', 'web', 'u1');");
    auto renamed = source("s1", "e-mail", "someone else");
    auto updated = await(store().updateRow(*renamed));
    ASSERT_TRUE(updated->result);
    EXPECT_FALSE(*updated->result);
    auto rows = stored();
    EXPECT_EQ(rows[0].at("name"), Value{"e-mail"});
    EXPECT_EQ(rows[0].at("userId"), Value{"u1"});

    await(store().deleteRow(*renamed));
    auto byId = await(store().deleteById("s2"));
    ASSERT_TRUE(byId->result);
    EXPECT_FALSE(*byId->result);
    EXPECT_TRUE(stored().empty());
}

// A pulled source is held back only by a row of sync_log for that source; other
// items' rows and the sharing log do not count.
TEST_F(SourceDAOTest, APulledSourceIsHeldBackByItsChangeLogRows)
{
    struct Case
    {
        const char* table;
        const char* entityType;
        const char* entityId;
        bool written;
    };
    const Case cases[] = {
        {"sync_log", "SOURCE", "s1", false},
        {"sync_log", "SOURCE", "s2", true},
        {"sync_log", "TASK", "s1", true},
        {"sync_log_share", "SOURCE", "s1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.entityType + " " + c.entityId);
        exec("DELETE FROM source; DELETE FROM sync_log; DELETE FROM sync_log_share;"
             "INSERT INTO source (id, name, userId) VALUES ('s1', 'local', 'u1');");
        query(std::string("INSERT INTO ") + c.table +
                  " (id, entityType, entityId, field, action) VALUES ('l', :type, :entity, 'name', 'UPDATE')",
              {{"type", c.entityType}, {"entity", c.entityId}});
        auto answer = await(store().singleSyncInsert(*source("s1", "pulled", "u2")));
        ASSERT_TRUE(answer->result);
        auto rows = stored();
        ASSERT_EQ(rows.size(), 1u);
        if (c.written) {
            EXPECT_FALSE(*answer->result);
            EXPECT_EQ(rows[0].at("name"), Value{"pulled"});
            EXPECT_EQ(rows[0].at("userId"), Value{"u2"});
        } else {
            ASSERT_TRUE(*answer->result);
            EXPECT_TRUE((*answer->result)->empty());
            EXPECT_EQ(rows[0].at("name"), Value{"local"});
        }
    }
}

// A pull queued before a local change and its log row is written first; the local
// change then lands on top of it, so the local value survives.
TEST_F(SourceDAOTest, ALocalChangeQueuedAfterAPullSurvivesIt)
{
    exec("INSERT INTO source (id, name) VALUES ('s1', 'before');");
    auto pulled = test::listen(store().singleSyncInsert(*source("s1", "pulled")));
    service().executeTransaction(
        {{"UPDATE source SET name = 'local' WHERE id = 's1'", {}, ""},
         {"INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES ('l', 'SOURCE', 's1', 'name', "
          "'UPDATE')",
          {},
          ""}},
        nullptr);
    auto again = test::listen(store().singleSyncInsert(*source("s1", "pulled again")));
    settle();
    ASSERT_TRUE(pulled->result && again->result && *again->result);
    EXPECT_TRUE((*again->result)->empty());
    EXPECT_EQ(stored()[0].at("name"), Value{"local"});
}

// The list operations run once per item in order and answer the first fault when any
// item failed, the later items still run; an empty list answers absent rows.
TEST_F(SourceDAOTest, ListOperationsAnswerTheFirstFault)
{
    exec("CREATE TRIGGER refuse BEFORE INSERT ON source WHEN NEW.name = 'bad' "
         "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    struct Case
    {
        std::vector<std::shared_ptr<Source>> sources;
        bool faults;
        std::size_t storedAfter;
    };
    const Case cases[] = {
        {{}, false, 0},
        {{source("a", "one"), source("b", "two")}, false, 2},
        {{source("c", "bad"), source("d", "three")}, true, 3},
        {{source("e", "four"), source("f", "bad")}, true, 4},
    };
    for (const auto& c : cases) {
        auto answer = await(store().syncOverwrite(c.sources));
        EXPECT_EQ(answer->count, 1);
        EXPECT_EQ(bool(answer->fault), c.faults) << c.sources.size();
        if (!c.faults) {
            ASSERT_TRUE(answer->result);
            EXPECT_FALSE(*answer->result);
        }
        EXPECT_EQ(stored().size(), c.storedAfter);
    }

    auto none = await(store().syncDelete({}));
    ASSERT_TRUE(none->result);
    EXPECT_FALSE(*none->result);
    auto deleted = await(store().syncDelete({"a", "d", "missing"}));
    ASSERT_TRUE(deleted->result);
    EXPECT_FALSE(*deleted->result);
    EXPECT_EQ(stored().size(), 2u);
}

} // namespace
} // namespace tivora::data
