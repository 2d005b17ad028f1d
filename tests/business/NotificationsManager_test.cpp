#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "business/ManagerTestSupport.h"
#include "business/NotificationsManager.h"
#include "events/NotificationCollectionEvent.h"

namespace tivora::business {
namespace {

using events::NotificationCollectionEvent;
using testing::Heard;

std::shared_ptr<model::Notification> entry(const std::string& title)
{
    auto notification = std::make_shared<model::Notification>();
    notification->setTitle(title);
    return notification;
}

class NotificationsManagerTest : public ::testing::Test
{
protected:
    platform::events::EventDispatcher app;
    Heard requests{app, {NotificationCollectionEvent::GET_ALL, NotificationCollectionEvent::MARK_READ}};
    NotificationsManager manager{app};
};

// Every read while the list is none asks for it; the answer is kept in its order.
TEST_F(NotificationsManagerTest, ReadsAskUntilTheEntriesArrive)
{
    // when
    EXPECT_EQ(manager.notifications(), nullptr);
    EXPECT_EQ(manager.notifications(), nullptr);
    manager.setNotifications(std::vector{entry("newest"), entry("older")});
    auto list = manager.notifications();
    // then
    EXPECT_EQ(requests.count(NotificationCollectionEvent::GET_ALL), 2u);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->length(), 2u);
    EXPECT_EQ(list->getItemAt(0)->title(), "newest");
}

// When the stored entries change, a reader bound to the list reads it again and so asks
// for a fresh load.
TEST_F(NotificationsManagerTest, UpdatedEntriesAreLoadedAgainByTheirReaders)
{
    // given a loaded list and a reader that reads it on every announcement
    manager.setNotifications(std::nullopt);
    ASSERT_NE(manager.notifications(), nullptr);
    auto reader = manager.listen(NotificationsManager::NOTIFICATIONS_CHANGED,
                                 [this](platform::events::Event&) { manager.notifications(); });
    // when
    manager.notificationsUpdated();
    // then the list is none and the reader asked on both announcements
    EXPECT_EQ(manager.notificationsProperty().get(), nullptr);
    EXPECT_EQ(requests.count(NotificationCollectionEvent::GET_ALL), 2u);
}

// Sections in the order the shell sets them, and the mark-read requests they lead to:
// leaving the activity screen marks read, and so does being told of it first.
struct Navigation
{
    std::string name;
    std::vector<std::optional<std::string>> sectionIds; // none: no section given
    std::size_t markReads;
};

void PrintTo(const Navigation& navigation, std::ostream* out)
{
    *out << navigation.name;
}

class MarkingRead : public NotificationsManagerTest, public ::testing::WithParamInterface<Navigation>
{};

TEST_P(MarkingRead, FollowsTheSectionsLeft)
{
    for (const auto& id : GetParam().sectionIds)
        manager.setCurrentSection(id ? std::make_shared<ui::Section>(*id) : nullptr);

    EXPECT_EQ(requests.count(NotificationCollectionEvent::MARK_READ), GetParam().markReads);
}

INSTANTIATE_TEST_SUITE_P(
    NotificationsManager, MarkingRead,
    ::testing::Values(Navigation{"IntoTheActivityScreen", {"today", "notifications"}, 0},
                      Navigation{"OutOfTheActivityScreen", {"today", "notifications", "today"}, 1},
                      Navigation{"ActivityScreenFirst", {"notifications"}, 1},
                      Navigation{"ActivityScreenFirstThenOn", {"notifications", "inbox", "today"}, 2},
                      Navigation{"NoSectionIsNoStep", {std::nullopt, "notifications"}, 1},
                      Navigation{"ActivityScreenTwice", {"inbox", "notifications", "notifications", "next"}, 2}),
    [](const auto& info) { return info.param.name; });

// The shell changes its one current section object in place: what counts is where the
// user was when the manager was told.
TEST_F(NotificationsManagerTest, ASectionChangedInPlaceStillCountsAsLeft)
{
    auto current = std::make_shared<ui::Section>("today");
    manager.setCurrentSection(current);
    current->setId("notifications");
    manager.setCurrentSection(current);
    EXPECT_EQ(requests.count(NotificationCollectionEvent::MARK_READ), 0u) << "entering the activity screen";
    current->setId("today");
    manager.setCurrentSection(current);
    EXPECT_EQ(requests.count(NotificationCollectionEvent::MARK_READ), 1u) << "leaving the activity screen";
}

} // namespace
} // namespace tivora::business
