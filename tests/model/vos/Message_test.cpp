/*
 * Checks that a newly made message has neither a title nor a text.
 */
#include <gtest/gtest.h>

#include "model/vos/Message.h"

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
