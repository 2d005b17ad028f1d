#include "model/vos/Message.h"

#include <gtest/gtest.h>

namespace tivora::model {
namespace {

TEST(Message, StartsEmpty)
{
    Message message;

    EXPECT_FALSE(message.title);
    EXPECT_FALSE(message.text);
}

} // namespace
} // namespace tivora::model
