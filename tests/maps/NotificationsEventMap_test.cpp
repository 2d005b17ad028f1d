#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NotificationEvent.h"
#include "maps/MapsFixture.h"
#include "model/vos/Notification.h"
#include "platform/date/Clock.h"

namespace tivora::maps {
namespace {

namespace date = platform::date;

class NotificationsEventMapTest : public testing::MapsFixture
{
protected:
    static std::shared_ptr<model::Notification> syncError()
    {
        auto entry = std::make_shared<model::Notification>();
        entry->setTitle("Synchronization error");
        entry->setType("ERROR_LOGIN");
        entry->setDescription("Your current login information is not valid.");
        entry->setRelatedObjectType("USER");
        return entry;
    }
    business::NotificationsManager& manager() { return get<business::NotificationsManager>(); }
    Ids titles()
    {
        Ids out;
        if (auto list = loaded([&] { return manager().notifications(); }))
            for (const auto& entry : *list)
                out.push_back(entry->title().value_or(""));
        return out;
    }
};

// A sync error becomes an activity entry of the current user; the list the activity
// screen holds is loaded again and the counter shows one unread error. The same error
// again refreshes that entry's time instead of adding one.
TEST_F(NotificationsEventMapTest, SyncErrorsBecomeOneEntryAndAreCounted)
{
    // given
    ASSERT_TRUE(titles().empty());
    // when
    dispatch(events::NotificationEvent(events::NotificationEvent::ADD, syncError()));
    // then
    EXPECT_EQ(column("SELECT title || ' ' || userId || ' ' || isRead FROM notification"),
              (Ids{"Synchronization error u1 0"}));
    EXPECT_EQ(titles(), (Ids{"Synchronization error"}));
    EXPECT_EQ(menuRow("notifications").count(), 0u);
    EXPECT_EQ(menuRow("notifications").countAlert(), 1u);

    // when it happens again a minute later
    loop.advance(60000);
    dispatch(events::NotificationEvent(events::NotificationEvent::ADD, syncError()));
    // then
    EXPECT_EQ(column("SELECT createdOn FROM notification"), (Ids{std::to_string(date::toMs(date::now()))}));
    EXPECT_EQ(titles().size(), 1u);
}

// Leaving the activity list, by any navigation, marks every entry read and counts again.
TEST_F(NotificationsEventMapTest, LeavingTheActivityListMarksEverythingRead)
{
    // given
    write("INSERT INTO notification (id, title, type, createdOn, isRead, userId) VALUES "
          "('n1', 'one', 'TASK_ADDED', {now-3h}, 0, 'u1'), ('n2', 'two', 'TASK_ADDED', {now-2h}, 0, 'u1'), "
          "('n3', 'three', 'ERROR_LOGIN', {now-1h}, 0, 'u1')");
    state().startData();
    goTo("notifications");
    EXPECT_EQ(titles(), (Ids{"three", "two", "one"}));
    EXPECT_EQ(column("SELECT count(*) FROM notification WHERE isRead = 0"), (Ids{"3"}));
    EXPECT_EQ(menuRow("notifications").count(), 2u);
    EXPECT_EQ(menuRow("notifications").countAlert(), 1u);
    forget();
    // when
    goTo("today");
    // then
    EXPECT_EQ(column("SELECT count(*) FROM notification WHERE isRead = 0"), (Ids{"0"}));
    EXPECT_EQ(answersSinceForget(), 1u);
    EXPECT_EQ(menuRow("notifications").count(), 0u);
    EXPECT_EQ(menuRow("notifications").countAlert(), 0u);
}

} // namespace
} // namespace tivora::maps
