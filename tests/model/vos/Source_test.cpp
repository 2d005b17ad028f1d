/*
 * Checks the defaults, copying, differences and announcements of Source by handing the shared
 * check templates the property names to expect, so the tests hold the expectations and the
 * templates do the work.
 */
#include <gtest/gtest.h>

#include "model/vos/RecordChecks.h"
#include "model/vos/Source.h"

namespace tivora::model {
namespace {

using namespace checks;

TEST(Source, Defaults)
{
    expectDefaults<Source>({});
}

TEST(Source, CopyHasNoVersion)
{
    expectCopies<Source>({"id", "name", "userId"});
}

TEST(Source, DifferencesLookAtTheNameOnly)
{
    expectDifferencesLookAt<Source>({"name"});

    Source source;
    EXPECT_EQ(source.entityType(), "SOURCE");
}

TEST(Source, EveryPropertyAnnouncesWithDetails)
{
    expectSetterAnnouncements<Source>([](const std::string&) { return Announces::Details; });
}

} // namespace
} // namespace tivora::model
