#include <gtest/gtest.h>

#include "data/Notifications.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using model::Notification;
using platform::fields::Value;

std::shared_ptr<Notification> entry(std::string type, std::string relatedId = "u1", std::string title = "Sync failed")
{
    auto notification = std::make_shared<Notification>();
    notification->setTitle(std::move(title));
    notification->setDescription("Could not reach the service");
    notification->setType(std::move(type));
    notification->setRelatedObjectId(std::move(relatedId));
    notification->setRelatedObjectType("USER");
    notification->setUserId("u1");
    return notification;
}

class NotificationsTest : public test::DatabaseFixture
{
protected:
    Notifications& store()
    {
        if (!store_)
            store_ = std::make_unique<Notifications>(service());
        return *store_;
    }
    // Records an entry a second after the one before, as errors arrive.
    std::shared_ptr<test::Answer<Rows<Notification>>> record(Notification& notification)
    {
        loop.advance(1000);
        auto answer = test::listen(store().insertRow(notification));
        settle();
        return answer;
    }
    std::vector<platform::sql::Row> stored()
    {
        return query("SELECT * FROM notification ORDER BY createdOn DESC, rowid DESC");
    }

    std::unique_ptr<Notifications> store_;
};

// An insert stamps a fresh id and now as its time on the caller's entry, and stores
// every column as the entry carries it.
TEST_F(NotificationsTest, InsertStampsIdAndTimeAndStoresTheEntry)
{
    auto notification = entry("TASK_ADDED", "t1", "Task added");
    notification->setId("given");
    auto answer = record(*notification);
    ASSERT_TRUE(notification->id());
    EXPECT_NE(*notification->id(), "given");
    EXPECT_EQ(notification->createdOn(), platform::date::now());
    ASSERT_TRUE(answer->result);
    EXPECT_FALSE(*answer->result);
    auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), Value{*notification->id()});
    EXPECT_EQ(rows[0].at("title"), Value{"Task added"});
    EXPECT_EQ(rows[0].at("description"), Value{"Could not reach the service"});
    EXPECT_EQ(rows[0].at("createdOn"), Value{platform::date::toMs(platform::date::now())});
    EXPECT_EQ(rows[0].at("type"), Value{"TASK_ADDED"});
    EXPECT_EQ(rows[0].at("isRead"), Value{std::int64_t{0}});
    EXPECT_EQ(rows[0].at("relatedObjectId"), Value{"t1"});
    EXPECT_EQ(rows[0].at("relatedObjectType"), Value{"USER"});
    EXPECT_EQ(rows[0].at("userId"), Value{"u1"});
}

// An error that repeats the newest entry (type containing "ERROR", same type and
// related object) refreshes that entry's time instead of adding one; anything else
// is a new entry.
TEST_F(NotificationsTest, AnErrorRepeatingTheNewestEntryRefreshesIt)
{
    struct Step
    {
        std::string type;
        std::string relatedId;
        bool refreshes;
    };
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"same error twice", {{"ERROR_LOGIN", "u1", false}, {"ERROR_LOGIN", "u1", true}}},
        {"another type in between",
         {{"ERROR_LOGIN", "u1", false}, {"TASK_ADDED", "u1", false}, {"ERROR_LOGIN", "u1", false}}},
        {"another error type", {{"ERROR_LOGIN", "u1", false}, {"ERROR_PUSH", "u1", false}}},
        {"another related object", {{"ERROR_LOGIN", "u1", false}, {"ERROR_LOGIN", "u2", false}}},
        {"ERROR inside the type", {{"SYNC_ERROR", "u1", false}, {"SYNC_ERROR", "u1", true}}},
        {"no error", {{"TASK_ADDED", "u1", false}, {"TASK_ADDED", "u1", false}}},
        {"newest without a type", {{"", "u1", false}, {"ERROR_LOGIN", "u1", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM notification;");
        std::size_t added = 0;
        for (const auto& step : c.steps) {
            auto notification = entry(step.type, step.relatedId);
            if (step.type.empty())
                notification->setType(std::nullopt);
            auto answer = record(*notification);
            ASSERT_TRUE(answer->result);
            // An empty list tells that the newest entry was refreshed; absent rows, an insert.
            EXPECT_EQ(bool(*answer->result), step.refreshes);
            if (*answer->result) {
                EXPECT_TRUE((*answer->result)->empty());
            }
            added += step.refreshes ? 0 : 1;
        }
        EXPECT_EQ(stored().size(), added);
    }
}

// The refreshed entry takes the second error's time and keeps the first error's text
// and read flag, so a read error that repeats does not count as unread again.
TEST_F(NotificationsTest, ARefreshedEntryKeepsItsTextAndReadFlag)
{
    auto first = entry("ERROR_LOGIN", "u1", "Login failed");
    record(*first);
    exec("UPDATE notification SET isRead = 1;");
    auto second = entry("ERROR_LOGIN", "u1", "Login failed again");
    record(*second);
    auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), Value{*first->id()});
    EXPECT_EQ(rows[0].at("title"), Value{"Login failed"});
    EXPECT_EQ(rows[0].at("createdOn"), Value{platform::date::toMs(*second->createdOn())});
    EXPECT_EQ(rows[0].at("isRead"), Value{std::int64_t{1}});
}

// The refresh is written before the insert's token answers, so a reload queued by a
// receiver sees the new time; the refresh itself is reported by event on the store.
TEST_F(NotificationsTest, TheRefreshIsWrittenBeforeTheAnswer)
{
    auto first = entry("ERROR_LOGIN");
    record(*first);
    std::vector<std::string> events;
    auto onResult =
        store().listen(events::SQLResultEvent::RESULT, [&](platform::events::Event& e) { events.push_back(e.type); });
    Rows<Notification> reloaded;
    loop.advance(1000);
    auto second = entry("ERROR_LOGIN");
    store().insertRow(*second).addResponder([&](const Rows<Notification>&) {
        store().getAll().addResponder([&](const Rows<Notification>& rows) { reloaded = rows; });
    });
    settle();
    ASSERT_TRUE(reloaded);
    ASSERT_EQ(reloaded->size(), 1u);
    EXPECT_EQ(reloaded->front()->createdOn(), second->createdOn());
    EXPECT_EQ(events, (std::vector<std::string>{"SQLResultEvent.RESULT"}));
}

// getAll lists every entry of every user, newest first; absent rows when there is none.
TEST_F(NotificationsTest, GetAllListsNewestFirst)
{
    auto none = test::listen(store().getAll());
    settle();
    ASSERT_TRUE(none->result);
    EXPECT_FALSE(*none->result);

    auto older = entry("TASK_ADDED", "t1", "older");
    auto newer = entry("TASK_ADDED", "t2", "newer");
    newer->setUserId("u2");
    record(*older);
    record(*newer);
    auto all = test::listen(store().getAll());
    settle();
    ASSERT_TRUE(all->result && *all->result);
    ASSERT_EQ((*all->result)->size(), 2u);
    EXPECT_EQ((*all->result)->at(0)->title(), "newer");
    EXPECT_EQ((*all->result)->at(1)->title(), "older");
    EXPECT_EQ((*all->result)->at(1)->createdOn(), older->createdOn());
}

// markRead makes every unread entry read and answers absent rows, also when there is
// nothing unread.
TEST_F(NotificationsTest, MarkReadReadsEveryEntry)
{
    auto nothing = test::listen(store().markRead());
    settle();
    ASSERT_TRUE(nothing->result);
    EXPECT_FALSE(*nothing->result);

    record(*entry("TASK_ADDED", "t1"));
    record(*entry("TASK_DONE", "t2"));
    auto marked = test::listen(store().markRead());
    settle();
    ASSERT_TRUE(marked->result);
    EXPECT_FALSE(*marked->result);
    EXPECT_TRUE(query("SELECT id FROM notification WHERE isRead = 0").empty());
    EXPECT_EQ(query("SELECT id FROM notification WHERE isRead = 1").size(), 2u);
}

// Updates and deletes answer no token: they report by SQLResultEvent on the store, an
// empty list for their result, or the database error.
TEST_F(NotificationsTest, UpdatesAndDeletesReportByEvent)
{
    auto notification = entry("TASK_ADDED", "t1", "Task added");
    record(*notification);
    std::vector<std::string> events;
    auto listener = [&](platform::events::Event& e) {
        auto& event = platform::events::as<events::SQLResultEvent>(e);
        events.push_back(event.type);
        if (auto* rows = std::get_if<std::vector<platform::sql::Row>>(&event.data)) {
            EXPECT_TRUE(rows->empty());
        }
    };
    auto onResult = store().listen(events::SQLResultEvent::RESULT, listener);
    auto onError = store().listen(events::SQLResultEvent::ERROR, listener);

    notification->setTitle("Task renamed");
    notification->setIsRead(true);
    notification->setRelatedObjectId("elsewhere");
    store().updateRow(*notification);
    settle();
    auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("title"), Value{"Task renamed"});
    EXPECT_EQ(rows[0].at("isRead"), Value{std::int64_t{1}});
    EXPECT_EQ(rows[0].at("relatedObjectId"), Value{"t1"}); // not among the updated columns

    exec("CREATE TRIGGER refuse BEFORE DELETE ON notification BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    store().deleteRow(*notification);
    settle();
    EXPECT_EQ(stored().size(), 1u);
    exec("DROP TRIGGER refuse;");
    store().deleteRow(*notification);
    settle();
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(events,
              (std::vector<std::string>{"SQLResultEvent.RESULT", "SQLResultEvent.ERROR", "SQLResultEvent.RESULT"}));
}

// A pulled entry is written as received, unstamped, only when no entry has its id;
// an entry with a stored id is held back with an empty list and left as it was.
TEST_F(NotificationsTest, PulledEntriesAreWrittenOnlyUnderANewId)
{
    exec("INSERT INTO notification (id, title, createdOn) VALUES ('kept', 'local', 5);");
    auto fresh = entry("TASK_ADDED", "t1", "pulled");
    fresh->setId("fresh");
    fresh->setCreatedOn(platform::date::fromMs(42));
    fresh->setIsRead(true);
    auto known = entry("TASK_ADDED", "t1", "pulled");
    known->setId("kept");
    auto written = test::listen(store().singleSyncInsert(*fresh));
    auto held = test::listen(store().singleSyncInsert(*known));
    settle();
    ASSERT_TRUE(written->result);
    EXPECT_FALSE(*written->result);
    ASSERT_TRUE(held->result && *held->result);
    EXPECT_TRUE((*held->result)->empty());
    auto rows = query("SELECT * FROM notification ORDER BY id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("id"), Value{"fresh"});
    EXPECT_EQ(rows[0].at("createdOn"), Value{std::int64_t{42}});
    EXPECT_EQ(rows[0].at("isRead"), Value{std::int64_t{1}});
    EXPECT_EQ(rows[1].at("title"), Value{"local"});
}

// A list of pulled entries runs one guarded write each, in order: the answer is the
// first fault when any failed (the others still written), else the last entry's; an
// empty list answers absent rows.
TEST_F(NotificationsTest, SyncOverwriteAnswersTheFirstFault)
{
    auto empty = test::listen(store().syncOverwrite({}));
    settle();
    ASSERT_TRUE(empty->result);
    EXPECT_FALSE(*empty->result);

    auto a = entry("TASK_ADDED");
    a->setId("a");
    auto noId = entry("TASK_ADDED"); // the id column takes no NULL
    auto b = entry("TASK_ADDED");
    b->setId("b");
    auto faulted = test::listen(store().syncOverwrite({a, noId, b}));
    settle();
    EXPECT_EQ(faulted->count, 1);
    EXPECT_TRUE(faulted->fault);
    EXPECT_EQ(query("SELECT id FROM notification").size(), 2u);

    auto last = test::listen(store().syncOverwrite({b})); // held back: the id exists
    settle();
    ASSERT_TRUE(last->result && *last->result);
    EXPECT_TRUE((*last->result)->empty());
}

} // namespace
} // namespace tivora::data
