#include <gtest/gtest.h>

#include "model/vos/Notification.h"
#include "model/vos/RecordChecks.h"

namespace tivora::model {
namespace {

using namespace checks;
using pf::FieldType;

// The notification store writes and reads the activity entries under these names.
TEST(Notification, FieldTable)
{
    expectFieldList(Notification::fields(), {{"id", FieldType::Text},
                                             {"userId", FieldType::Text},
                                             {"title", FieldType::Text},
                                             {"description", FieldType::Text},
                                             {"createdOn", FieldType::Date},
                                             {"type", FieldType::Text},
                                             {"isRead", FieldType::Boolean},
                                             {"relatedObjectId", FieldType::Text},
                                             {"relatedObjectType", FieldType::Text}});
}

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
