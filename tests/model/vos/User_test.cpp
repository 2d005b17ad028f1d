#include <gtest/gtest.h>

#include "model/vos/RecordChecks.h"
#include "model/vos/User.h"

namespace tivora::model {
namespace {

using namespace checks;

// A new user has no linked account.
TEST(User, Defaults)
{
    expectDefaults<User>({{"isRegistered", pf::toValue(false)}});
}

// The account screen's copies carry every property, the password included.
TEST(User, CopyTakesEveryProperty)
{
    expectCopies<User>({"id", "name", "email", "password", "isRegistered", "registeredUserId"});
}

// The name and the e-mail address announce with details; the password and the account
// fields announce nothing, so no listener ever sees the password.
TEST(User, NameAndEmailAnnounce)
{
    expectSetterAnnouncements<User>([](const std::string& name) {
        return name == "name" || name == "email" ? Announces::Details : Announces::Nothing;
    });
}

} // namespace
} // namespace tivora::model
