#include <string>

#include <gtest/gtest.h>

#include "model/constants/NotificationType.h"

namespace tivora::model {
namespace {

// The activity list and its error counter group every entry whose type begins with
// "ERROR"; any other type, even one that mentions an error elsewhere, stands as it is.
TEST(NotificationType, GenericTypeOfEntryTypes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"ERROR", "ERROR"},
        {"ERROR_LOGIN", "ERROR"},
        {"ERRORS", "ERROR"},
        {"TASK_ADDED", "TASK_ADDED"},
        {"TASK_DELETED", "TASK_DELETED"},
        {"Client.Error.MessageSend", "Client.Error.MessageSend"},
        {"SYNC_ERROR", "SYNC_ERROR"},
        {"error_login", "error_login"},
        {"", ""},
    };
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(NotificationType::getGenericType(type), expected) << type;
}

} // namespace
} // namespace tivora::model
