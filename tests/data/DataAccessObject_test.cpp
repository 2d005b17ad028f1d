#include <gtest/gtest.h>

#include "data/DataAccessObject.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/DatabaseFixture.h"
#include "support/SampleTag.h"

namespace tivora::data {
namespace {

using test::SampleTag;

// A store over table `tag` that shows the base's conventions.
class SampleStore : public DataAccessObject<SampleTag>
{
public:
    explicit SampleStore(SQLService& service, bool withList = true) : DataAccessObject(service)
    {
        if (withList)
            sqlGetAll = "SELECT * FROM tag ORDER BY name";
    }

    Token insertRow(SampleTag& tag)
    {
        stampInsert(tag);
        return write("INSERT INTO tag (id, name, isDirty, lastModifiedOn, version, createdOn) "
                     "VALUES (:id, :name, :isDirty, :lastModifiedOn, :version, :createdOn)",
                     tag);
    }
    Token updateRow(SampleTag& tag)
    {
        stampUpdate(tag);
        return write("UPDATE tag SET name = :name, lastModifiedOn = :lastModifiedOn, version = :version, "
                     "isDirty = :isDirty WHERE id = :id",
                     tag);
    }
    // A list operation over rows that may fail one by one (a name may be absent).
    Token insertNamed(const std::vector<std::string>& ids)
    {
        return eachItem<SampleTag>(ids, [this](const std::string& id) {
            Token token = newToken();
            sqlService.executeWithResponder("INSERT INTO contact (id) VALUES (:id)", {{"id", id}},
                                            std::make_shared<AsyncResultHandler<SampleTag>>(token));
            return token;
        });
    }
    void fireAndForget(const std::string& sql)
    {
        sqlService.execute(
            sql, {}, [this](const platform::sql::StatementResult& r) { sqlResultHandler(r); },
            [this](const platform::async::Fault& f) { sqlErrorHandler(f); });
    }
    Token nothingToDo()
    {
        Token token = newToken();
        emptyResultFunction<SampleTag>(token);
        return token;
    }

private:
    Token write(const std::string& sql, const SampleTag& tag)
    {
        Token token = newToken();
        sqlService.executeWithResponder(sql, parametersOf(tag), std::make_shared<AsyncResultHandler<SampleTag>>(token));
        return token;
    }
};

class DataAccessObjectTest : public test::DatabaseFixture
{
protected:
    SampleStore& store()
    {
        if (!store_)
            store_ = std::make_unique<SampleStore>(service());
        return *store_;
    }

    std::unique_ptr<SampleStore> store_;
};

// getAll gives the rows of the list query as value objects, absent rows for an empty
// table; a store without a list query answers with a fault.
TEST_F(DataAccessObjectTest, GetAllAnswersTypedRowsOrAbsentRows)
{
    auto empty = test::listen(store().getAll());
    settle();
    ASSERT_TRUE(empty->result);
    EXPECT_FALSE(*empty->result);

    exec("INSERT INTO tag (id, name) VALUES ('b', 'work'), ('a', 'Home');");
    auto all = test::listen(store().getAll());
    auto none = test::listen(SampleStore(service(), false).getAll());
    settle();
    ASSERT_TRUE(all->result && *all->result);
    ASSERT_EQ((*all->result)->size(), 2u);
    EXPECT_EQ((*all->result)->front()->name(), "Home"); // the name column ignores case
    EXPECT_TRUE(none->fault);
}

// An insert stamps a fresh id and version, now as its modified and created time, and
// the dirty flag, on the caller's object; an update restamps time, version and flag.
TEST_F(DataAccessObjectTest, InsertsAndUpdatesStampTheCallersObject)
{
    SampleTag tag;
    tag.setName("home");
    tag.setIsDirty(false);
    tag.setCreatedOn(platform::date::fromMs(1));
    auto inserted = test::listen(store().insertRow(tag));
    ASSERT_TRUE(tag.id());
    EXPECT_EQ(tag.id()->size(), 36u);
    ASSERT_TRUE(tag.version());
    EXPECT_NE(tag.version(), tag.id());
    EXPECT_EQ(tag.lastModifiedOn(), platform::date::now());
    EXPECT_EQ(tag.createdOn(), tag.lastModifiedOn());
    EXPECT_TRUE(tag.isDirty());
    settle();
    EXPECT_TRUE(inserted->result);

    auto firstVersion = tag.version();
    auto id = tag.id();
    tag.setIsDirty(false);
    loop.advance(5000);
    auto updated = test::listen(store().updateRow(tag));
    settle();
    EXPECT_EQ(tag.id(), id);
    EXPECT_NE(tag.version(), firstVersion);
    EXPECT_EQ(tag.lastModifiedOn(), platform::date::now());
    EXPECT_NE(tag.createdOn(), tag.lastModifiedOn());
    EXPECT_TRUE(tag.isDirty());
    auto stored = query("SELECT version, lastModifiedOn FROM tag");
    EXPECT_EQ(stored[0].at("version"), platform::fields::Value{*tag.version()});
    EXPECT_EQ(stored[0].at("lastModifiedOn"), platform::fields::Value{platform::date::toMs(*tag.lastModifiedOn())});
}

// An operation over a list answers once all items have: with the first fault when
// any failed, else with the last item's answer; with no item, absent rows in turn.
TEST_F(DataAccessObjectTest, ListOperationsAnswerWithTheFirstFault)
{
    struct Case
    {
        std::vector<std::string> ids;
        bool faults;
    };
    // contact's key has no conflict clause: a stored id fails its insert.
    exec("INSERT INTO contact (id) VALUES ('taken');");
    const Case cases[] = {{{"a", "b"}, false}, {{"taken", "c"}, true}, {{"d", "taken"}, true}, {{}, false}};
    for (const auto& c : cases) {
        auto answer = test::listen(store().insertNamed(c.ids));
        settle();
        EXPECT_EQ(answer->count, 1);
        EXPECT_EQ(bool(answer->fault), c.faults) << c.ids.size();
        if (!c.faults) {
            ASSERT_TRUE(answer->result);
            EXPECT_FALSE(*answer->result);
        }
    }
    // The later items still ran after an earlier one failed.
    EXPECT_EQ(query("SELECT id FROM contact WHERE id = 'c'").size(), 1u);
}

// emptyResultFunction answers absent rows only after every request queued before.
TEST_F(DataAccessObjectTest, AnEmptyResultAnswersAfterEverythingQueuedBefore)
{
    std::vector<std::string> heard;
    service().execute("SELECT 1", {}, [&](const platform::sql::StatementResult&) { heard.push_back("earlier"); });
    store().nothingToDo().addResponder([&](const Rows<SampleTag>& rows) {
        EXPECT_FALSE(rows);
        heard.push_back("empty");
    });
    settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"earlier", "empty"}));
}

// Writes without a token report by SQLResultEvent on the store: an empty list, not
// absent rows, for a statement without rows, or the error.
TEST_F(DataAccessObjectTest, ReportsUntokenedWritesByEvent)
{
    std::vector<std::string> types;
    std::vector<std::size_t> rowCounts;
    auto listener = [&](platform::events::Event& e) {
        auto& event = platform::events::as<events::SQLResultEvent>(e);
        types.push_back(event.type);
        if (auto* rows = std::get_if<std::vector<platform::sql::Row>>(&event.data))
            rowCounts.push_back(rows->size());
    };
    auto onResult = store().listen(events::SQLResultEvent::RESULT, listener);
    auto onError = store().listen(events::SQLResultEvent::ERROR, listener);
    store().fireAndForget("UPDATE tag SET name = 'x'");
    store().fireAndForget("UPDATE nowhere SET name = 'x'");
    settle();
    EXPECT_EQ(types, (std::vector<std::string>{"SQLResultEvent.RESULT", "SQLResultEvent.ERROR"}));
    EXPECT_EQ(rowCounts, (std::vector<std::size_t>{0}));
}

} // namespace
} // namespace tivora::data
