#include <gtest/gtest.h>

#include "model/vos/RecordChecks.h"
#include "model/vos/Source.h"

namespace tivora::model {
namespace {

using namespace checks;
using pf::FieldType;

// The source table has no version column: the version lives in memory only.
TEST(Source, FieldTables)
{
    const FieldList stored{{"id", FieldType::Text}, {"userId", FieldType::Text}, {"name", FieldType::Text}};
    FieldList all = stored;
    all.emplace_back("version", FieldType::Text);

    expectFieldList(Source::storedFields(), stored);
    expectFieldList(Source::fields(), all);
}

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
