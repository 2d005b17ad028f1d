/*
 * Checks that a new notification has only its read flag set, to false, and that changing a field
 * is announced once, with details.
 */
#include <gtest/gtest.h>

#include "model/vos/Notification.h"
#include "model/vos/RecordChecks.h"

namespace tivora::model {
namespace {

using namespace checks;

// A new entry is unread.
TEST(Notification, Defaults)
{
    expectDefaults<Notification>({{"isRead", pf::toValue(false)}});
}

TEST(Notification, EveryPropertyAnnouncesWithDetails)
{
    expectSetterAnnouncements<Notification>([](const std::string&) { return Announces::Details; });
}

} // namespace
} // namespace tivora::model
