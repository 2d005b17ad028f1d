#include <memory>

#include <gtest/gtest.h>

#include "model/vos/ChangeLog.h"
#include "model/vos/ChangeResult.h"
#include "model/vos/Project.h"
#include "model/vos/RecordChecks.h"

namespace tivora::model {
namespace {

using checks::describe;

TEST(ChangeResult, DefaultsToAnUpdateWithNothingInIt)
{
    ChangeResult result;

    EXPECT_EQ(result.changeType, "UPDATE");
    EXPECT_FALSE(result.oldItem);
    EXPECT_FALSE(result.newItem);
    EXPECT_FALSE(result.message);
}

// The sync engine copies a result's change type into the action of its log records.
TEST(ChangeResult, TypesMatchTheLogActions)
{
    EXPECT_EQ(ChangeResult(ChangeResult::CREATE).changeType, "CREATE");
    EXPECT_EQ(ChangeResult(ChangeResult::DELETE).changeType, "DELETE");
    EXPECT_STREQ(ChangeResult::CREATE, ChangeLog::CREATE);
    EXPECT_STREQ(ChangeResult::UPDATE, ChangeLog::UPDATE);
    EXPECT_STREQ(ChangeResult::DELETE, ChangeLog::DELETE);
}

// A manager hands over the project it holds as the new item and a copy taken before the
// change as the old one: the engine logs what differs between them.
TEST(ChangeResult, CarriesTheHeldItemAndItsOldCopy)
{
    // given a held project
    auto held = std::make_shared<Project>();
    held->setId("p1");
    held->setName("Garden");

    // when the manager renames it and reports the change
    ChangeResult result;
    result.oldItem = std::make_shared<Project>(*held);
    Project saved(*held);
    saved.setName("Allotment");
    held->copyFrom(saved);
    result.newItem = held;
    result.message = "Project updated";

    // then the new item is the held instance, and the old copy kept the old name
    EXPECT_EQ(result.newItem.get(), held.get());
    EXPECT_EQ(result.newItem->getDifferences(*result.oldItem), std::vector<std::string>{"name"});
    EXPECT_EQ(describe(result.oldItem->readProperty("name")->value), "\"Garden\"");
}

} // namespace
} // namespace tivora::model
