#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/Contacts.h"
#include "data/ContextDAO.h"
#include "data/ProjectDAO.h"
#include "data/TagDAO.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::fields::Value;

// What the shared tests need to know of each store.
template <typename S> struct StoreTraits;
template <> struct StoreTraits<ProjectDAO>
{
    using Item = model::Project;
    static constexpr const char* table = "project";
    static constexpr const char* entityType = "PROJECT";
    static ProjectDAO::Token update(ProjectDAO& store, Item& item) { return store.updateRow(item); }
};
template <> struct StoreTraits<ContextDAO>
{
    using Item = model::Context;
    static constexpr const char* table = "context";
    static constexpr const char* entityType = "CONTEXT";
    static ContextDAO::Token update(ContextDAO& store, Item& item) { return store.updateRow(item); }
};
template <> struct StoreTraits<TagDAO>
{
    using Item = model::Tag;
    static constexpr const char* table = "tag";
    static constexpr const char* entityType = "TAG";
    static TagDAO::Token update(TagDAO& store, Item& item) { return store.updateRow(item, std::nullopt); }
};
template <> struct StoreTraits<Contacts>
{
    using Item = model::Contact;
    static constexpr const char* table = "contact";
    static constexpr const char* entityType = "CONTACT";
    static Contacts::Token update(Contacts& store, Item& item) { return store.updateRow(item); }
};

template <typename S> class GroupingStoreTest : public test::DatabaseFixture
{
protected:
    using Traits = StoreTraits<S>;
    using Item = typename Traits::Item;

    S& store()
    {
        if (!store_)
            store_ = std::make_unique<S>(service());
        return *store_;
    }

    // A record as a pull delivers it: its own version, times, owner and a clean flag.
    static std::shared_ptr<Item> pulled(const std::string& id, const std::string& name)
    {
        auto item = std::make_shared<Item>();
        item->setId(id);
        item->setName(name);
        item->setVersion("v-" + name);
        item->setIsDirty(false);
        item->setLastModifiedOn(platform::date::fromMs(1000));
        item->setCreatedOn(platform::date::fromMs(500));
        item->setUserId("u-pulled");
        return item;
    }

    void storeRow(const std::string& id, const std::string& name)
    {
        exec(std::string("INSERT INTO ") + Traits::table + " (id, name, version) VALUES ('" + id + "', '" + name +
             "', 'v-stored');");
    }
    void logChange(const std::string& logTable, const std::string& entityType, const std::string& id)
    {
        exec("INSERT INTO " + logTable + " (id, entityType, entityId, field, action) VALUES ('l-" + id + "', '" +
             entityType + "', '" + id + "', 'name', 'UPDATE');");
    }
    // A trigger that refuses one id, for the fault paths.
    void refuse(const char* when, const std::string& id)
    {
        const std::string row = std::string(when) == "INSERT" ? "NEW" : "OLD";
        exec(std::string("CREATE TRIGGER refuse BEFORE ") + when + " ON " + Traits::table + " WHEN " + row + ".id = '" +
             id + "' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    }

    std::vector<platform::sql::Row> row(const std::string& id)
    {
        return query(std::string("SELECT * FROM ") + Traits::table + " WHERE id = :id", {{"id", id}});
    }
    std::optional<std::string> nameOf(const std::string& id)
    {
        auto rows = row(id);
        return rows.empty() ? std::nullopt : platform::fields::toOptionalText(rows[0].at("name"));
    }

    std::unique_ptr<S> store_;
};

using Stores = ::testing::Types<ProjectDAO, ContextDAO, TagDAO, Contacts>;
TYPED_TEST_SUITE(GroupingStoreTest, Stores);

// A pulled record replaces the stored row of its id with the values as received; no
// stamp is added.
TYPED_TEST(GroupingStoreTest, APulledRecordIsStoredAsReceived)
{
    this->storeRow("r", "old");
    auto record = this->pulled("r", "pulled");

    auto answer = test::listen(this->store().singleSyncInsert(*record));
    this->settle();

    ASSERT_TRUE(answer->result);
    EXPECT_FALSE(*answer->result); // written: absent rows
    auto rows = this->row("r");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("name"), Value{"pulled"});
    EXPECT_EQ(rows[0].at("version"), Value{"v-pulled"});
    EXPECT_EQ(rows[0].at("userId"), Value{"u-pulled"});
    EXPECT_EQ(rows[0].at("lastModifiedOn"), Value{std::int64_t{1000}});
    EXPECT_EQ(record->version(), "v-pulled");
}

// A change of the record still waiting in the change log, of any field or action,
// holds the pulled record back; the sharing log and other entity types do not.
TYPED_TEST(GroupingStoreTest, OnlyALoggedChangeOfTheSameRecordHoldsItBack)
{
    using Traits = typename TestFixture::Traits;
    this->storeRow("held", "old");
    this->logChange("sync_log", Traits::entityType, "held");
    this->logChange("sync_log_share", Traits::entityType, "shared");
    this->logChange("sync_log", "TASK", "other");

    auto held = test::listen(this->store().singleSyncInsert(*this->pulled("held", "pulled")));
    auto shared = test::listen(this->store().singleSyncInsert(*this->pulled("shared", "pulled")));
    auto other = test::listen(this->store().singleSyncInsert(*this->pulled("other", "pulled")));
    this->settle();

    ASSERT_TRUE(held->result && *held->result);
    EXPECT_TRUE((*held->result)->empty()); // held back: an empty list
    EXPECT_EQ(this->nameOf("held"), "old");
    EXPECT_EQ(this->nameOf("shared"), "pulled");
    EXPECT_EQ(this->nameOf("other"), "pulled");
}

// A fetch's records are written in one transaction that still tells, per record,
// whether its guard held it back; a failing write leaves none of them written.
TYPED_TEST(GroupingStoreTest, RecordsWrittenTogetherAnswerPerRecordAndFailAsOne)
{
    using Traits = typename TestFixture::Traits;
    this->storeRow("held", "old");
    this->logChange("sync_log", Traits::entityType, "held");

    auto written = test::listen(this->store().syncInsertAll(
        {this->pulled("a", "first"), this->pulled("held", "pulled"), this->pulled("b", "third")}));
    this->settle();
    ASSERT_TRUE(written->result);
    EXPECT_EQ(*written->result, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(this->nameOf("held"), "old");
    EXPECT_EQ(this->nameOf("b"), "third");

    this->refuse("INSERT", "bad");
    auto failing = test::listen(this->store().syncInsertAll({this->pulled("c", "fourth"), this->pulled("bad", "x")}));
    this->settle();
    EXPECT_EQ(failing->count, 1);
    ASSERT_TRUE(failing->fault);
    EXPECT_EQ(this->nameOf("c"), std::nullopt);
}

// The guard race: a pull is queued, then the user renames the record and the change is
// logged. The pulled write runs in its turn, before the local update, which wins.
TYPED_TEST(GroupingStoreTest, ALocalChangeQueuedAfterAPullSurvivesIt)
{
    using Traits = typename TestFixture::Traits;
    this->storeRow("r", "old");
    auto stored = this->pulled("r", "old");

    auto pull = test::listen(this->store().singleSyncInsert(*this->pulled("r", "pulled")));
    stored->setName("local");
    auto local = test::listen(Traits::update(this->store(), *stored));
    this->service().execute(
        "INSERT INTO sync_log (id, entityType, entityId, field, action) VALUES ('l', :type, 'r', 'name', 'UPDATE')",
        {{"type", Traits::entityType}});
    this->settle();

    EXPECT_TRUE(pull->result);
    EXPECT_TRUE(local->result);
    EXPECT_EQ(this->nameOf("r"), "local");

    // and a later pull of the same record is held back while the change waits
    auto later = test::listen(this->store().singleSyncInsert(*this->pulled("r", "pulled again")));
    this->settle();
    ASSERT_TRUE(later->result && *later->result);
    EXPECT_TRUE((*later->result)->empty());
    EXPECT_EQ(this->nameOf("r"), "local");
}

// A list of pulled records answers once, when all are written; a record that fails
// does not stop the others, and its fault is the answer.
TYPED_TEST(GroupingStoreTest, SyncOverwriteAnswersOnceWithTheFirstFault)
{
    using Item = typename TestFixture::Item;
    auto three = test::listen(this->store().syncOverwrite(
        {this->pulled("a", "first"), this->pulled("b", "second"), this->pulled("c", "third")}));
    auto none = test::listen(this->store().syncOverwrite({}));
    this->settle();
    EXPECT_EQ(three->count, 1);
    ASSERT_TRUE(three->result);
    EXPECT_FALSE(*three->result);
    EXPECT_EQ(this->nameOf("c"), "third");
    EXPECT_EQ(none->count, 1);
    ASSERT_TRUE(none->result);
    EXPECT_FALSE(*none->result);

    this->refuse("INSERT", "bad");
    auto failing =
        test::listen(this->store().syncOverwrite({this->pulled("bad", "refused"), this->pulled("d", "fourth")}));
    auto missing = test::listen(this->store().syncOverwrite({std::shared_ptr<Item>{}, this->pulled("e", "fifth")}));
    this->settle();
    EXPECT_EQ(failing->count, 1);
    ASSERT_TRUE(failing->fault);
    EXPECT_NE(failing->fault->message.find("refused"), std::string::npos);
    EXPECT_EQ(this->nameOf("d"), "fourth");
    EXPECT_TRUE(missing->fault);
    EXPECT_EQ(this->nameOf("e"), "fifth");
}

// Deletions by id, one per id; an empty list answers absent rows in its turn, and a
// deletion that fails is the answer while the others still run.
TYPED_TEST(GroupingStoreTest, SyncDeleteRemovesEveryIdAndAnswersWithTheFirstFault)
{
    this->storeRow("a", "first");
    this->storeRow("b", "second");
    this->storeRow("bad", "kept");
    this->storeRow("c", "third");
    this->refuse("DELETE", "bad");

    auto both = test::listen(this->store().syncDelete({"a", "b"}));
    auto none = test::listen(this->store().syncDelete({}));
    auto failing = test::listen(this->store().syncDelete({"bad", "c"}));
    this->settle();

    ASSERT_TRUE(both->result);
    EXPECT_FALSE(*both->result);
    ASSERT_TRUE(none->result);
    EXPECT_FALSE(*none->result);
    EXPECT_EQ(failing->count, 1);
    EXPECT_TRUE(failing->fault);
    EXPECT_FALSE(this->nameOf("a"));
    EXPECT_FALSE(this->nameOf("b"));
    EXPECT_FALSE(this->nameOf("c"));
    EXPECT_EQ(this->nameOf("bad"), "kept");
}

// deleteRow deletes the row of the item's id; the tasks that name it are not touched.
TYPED_TEST(GroupingStoreTest, DeleteRowRemovesOnlyTheItemsRow)
{
    this->storeRow("gone", "first");
    this->storeRow("kept", "second");
    this->exec("INSERT INTO task (id, projectId, contextId, assignedToId, tags) VALUES ('t', 'gone', 'gone', 'gone', "
               "'gone');");

    auto answer = test::listen(this->store().deleteRow(*this->pulled("gone", "first")));
    this->settle();

    ASSERT_TRUE(answer->result);
    EXPECT_FALSE(*answer->result);
    EXPECT_FALSE(this->nameOf("gone"));
    EXPECT_EQ(this->nameOf("kept"), "second");
    auto task = this->query("SELECT projectId, contextId, assignedToId, tags FROM task");
    ASSERT_EQ(task.size(), 1u);
    EXPECT_EQ(task[0].at("projectId"), Value{"gone"});
    EXPECT_EQ(task[0].at("tags"), Value{"gone"});
}

} // namespace
} // namespace tivora::data
