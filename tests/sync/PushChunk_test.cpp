#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sync/PushChunk.h"

namespace tivora::sync {
namespace {

std::shared_ptr<model::ChangeLog> record(const std::string& entityType, const std::string& entityId,
                                         std::optional<std::string> version)
{
    auto r = std::make_shared<model::ChangeLog>();
    r->id = "row-" + entityId;
    r->entityType = entityType;
    r->entityId = entityId;
    r->field = "id";
    r->action = "CREATE";
    r->version = std::move(version);
    return r;
}

// A log of `count` records of distinct items, each of its own version unless the
// case gives one.
LogRecords logOf(int count, const std::vector<std::pair<int, std::optional<std::string>>>& versions = {})
{
    LogRecords log;
    for (int i = 1; i <= count; ++i) {
        std::optional<std::string> version = "v" + std::to_string(i);
        for (const auto& [at, v] : versions)
            if (at == i)
                version = v;
        log.log.push_back(record("TASK", "t" + std::to_string(i), version));
    }
    return log;
}

// The sizes of the chunks a log goes out in, each push taking what is left.
std::vector<std::size_t> chunkSizes(LogRecords log)
{
    std::vector<std::size_t> sizes;
    while (!log.log.empty()) {
        auto chunk = pushChunk(log, 10);
        sizes.push_back(chunk.log.size());
        log.log.erase(log.log.begin(), log.log.begin() + static_cast<std::ptrdiff_t>(chunk.log.size()));
    }
    return sizes;
}

// A push holds ten records, plus the rest of the change whose record is the tenth:
// the records that follow with the very same version.
TEST(PushChunkTest, TenRecordsAndTheRestOfTheLastChange)
{
    struct Case
    {
        const char* name;
        LogRecords log;
        std::vector<std::size_t> sizes;
    };
    const Case cases[] = {
        {"25 changes", logOf(25), {10, 10, 5}},
        {"fewer than ten", logOf(4), {4}},
        {"records 10 to 12 of one change", logOf(12, {{10, "x"}, {11, "x"}, {12, "x"}}), {12}},
        {"record 11 of another version", logOf(12, {{10, "x"}, {11, "y"}, {12, "x"}}), {10, 2}},
        {"records 9 to 11 of one change", logOf(12, {{9, "x"}, {10, "x"}, {11, "x"}}), {11, 1}},
        {"no versions after the tenth", logOf(12, {{10, std::nullopt}, {11, std::nullopt}}), {10, 2}},
        {"empty versions after the tenth", logOf(12, {{10, ""}, {11, ""}, {12, ""}}), {10, 2}},
    };
    for (const auto& c : cases)
        // given the case's log / when it is pushed chunk by chunk / then the chunks have these sizes
        EXPECT_EQ(chunkSizes(c.log), c.sizes) << c.name;
}

// A chunk carries the full records of the items its records name, and only those; a
// rule is named by its master task's id.
TEST(PushChunkTest, ItemListsKeepWhatTheChunkNames)
{
    // given a log of eleven task creations whose second is replaced by the creation of
    // t1's rule, and the full records of t1, t2, t11, the rule and a project
    LogRecords log = logOf(11);
    log.log[1] = record("RECURRENCE", "t1", "r1");
    auto t1 = std::make_shared<model::Task>();
    t1->setId(std::string("t1"));
    auto t2 = std::make_shared<model::Task>();
    t2->setId(std::string("t2"));
    auto t11 = std::make_shared<model::Task>();
    t11->setId(std::string("t11"));
    auto rule = std::make_shared<model::Recurrence>();
    rule->setTaskId(std::string("t1"));
    auto project = std::make_shared<model::Project>();
    project->setId(std::string("p9"));
    log.tasks = {t1, t2, t11};
    log.recurrence = {rule};
    log.projects = {project};
    // when the first chunk is cut
    auto chunk = pushChunk(log, 10);
    // then it names t1 (twice) and t3 ... t10: t2 and t11 stay out, and so does the project
    ASSERT_EQ(chunk.log.size(), 10u);
    ASSERT_EQ(chunk.tasks.size(), 1u);
    EXPECT_EQ(chunk.tasks[0], t1);
    ASSERT_EQ(chunk.recurrence.size(), 1u);
    EXPECT_EQ(chunk.recurrence[0], rule);
    EXPECT_TRUE(chunk.projects.empty());
}

} // namespace
} // namespace tivora::sync
