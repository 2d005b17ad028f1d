#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "data/ProjectDAO.h"
#include "platform/date/LocalCalendar.h"
#include "support/CountersDatabase.h"
#include "support/DatabaseFixture.h"

namespace tivora::data {
namespace {

using platform::fields::Value;
using Totals = std::tuple<std::string, std::string, std::int32_t, std::int32_t>;

std::vector<Totals> totalsOf(const Rows<model::Project>& rows)
{
    std::vector<Totals> out;
    if (rows)
        for (const auto& project : *rows)
            out.emplace_back(project->id().value_or(""), project->name().value_or(""), project->totalTasks(),
                             project->totalAlertTasks());
    return out;
}

class ProjectDAOTest : public test::DatabaseFixture
{
protected:
    ProjectDAO& store()
    {
        if (!store_)
            store_ = std::make_unique<ProjectDAO>(service());
        return *store_;
    }

    std::unique_ptr<ProjectDAO> store_;
};

// An insert stamps the caller's project before anything runs and writes the seven
// columns; every update gives a new version, even when nothing else changed.
TEST_F(ProjectDAOTest, LocalWritesStampTheCallersProject)
{
    model::Project project;
    project.setName("Garden");
    project.setUserId("u1");
    auto inserted = test::listen(store().insertRow(project));
    ASSERT_TRUE(project.id() && project.version());
    EXPECT_TRUE(project.isDirty());
    EXPECT_EQ(project.createdOn(), project.lastModifiedOn());
    EXPECT_EQ(project.lastModifiedOn(), platform::date::now());
    settle();
    ASSERT_TRUE(inserted->result);
    EXPECT_FALSE(*inserted->result);

    const auto firstVersion = project.version();
    loop.advance(60'000);
    project.setIsDirty(false);
    auto updated = test::listen(store().updateRow(project));
    const auto secondVersion = project.version();
    auto again = test::listen(store().updateRow(project));
    settle();
    EXPECT_TRUE(updated->result && again->result);
    EXPECT_NE(secondVersion, firstVersion);
    EXPECT_NE(project.version(), secondVersion);

    auto rows = query("SELECT * FROM project");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("id"), Value{*project.id()});
    EXPECT_EQ(rows[0].at("name"), Value{"Garden"});
    EXPECT_EQ(rows[0].at("isDirty"), Value{std::int64_t{1}});
    EXPECT_EQ(rows[0].at("version"), Value{*project.version()});
    EXPECT_EQ(rows[0].at("userId"), Value{"u1"});
    EXPECT_EQ(rows[0].at("lastModifiedOn"), Value{platform::date::toMs(*project.lastModifiedOn())});
    EXPECT_EQ(rows[0].at("createdOn"), Value{platform::date::toMs(*project.createdOn())});
}

// The reads carry each project's open tasks and those due or scheduled before today (a
// past schedule date counts even with a later due date); names sort without regard to
// letter case; only id, name and the totals are read.
TEST_F(ProjectDAOTest, ReadsCarryTheTotalsOfTheFixture)
{
    ASSERT_TRUE(test::writeCountersFixture(file, platform::date::todayDayValue()));
    exec("UPDATE project SET version = 'v1', isDirty = 1, createdOn = 5 WHERE id = 'P1';");

    auto all = test::listen(store().getAll());
    auto one = test::listen(store().getById(std::string("P1")));
    auto missing = test::listen(store().getById(std::string("nope")));
    auto active = test::listen(store().getActiveProjects());
    settle();

    ASSERT_TRUE(all->result);
    // P1: t01 t03 t07 t12 open (t12 delayed, counted); t01 t12 due and t07 scheduled
    // before today. P3's only task is archived, P4 has none.
    EXPECT_EQ(totalsOf(*all->result),
              (std::vector<Totals>{
                  {"P1", "Alpha", 4, 3}, {"P2", "beta", 2, 0}, {"P4", "delta", 0, 0}, {"P3", "Gamma", 0, 0}}));
    const auto& alpha = (**all->result)[0];
    EXPECT_FALSE(alpha->version());
    EXPECT_FALSE(alpha->isDirty());
    EXPECT_FALSE(alpha->createdOn());

    ASSERT_TRUE(one->result);
    EXPECT_EQ(totalsOf(*one->result), (std::vector<Totals>{{"P1", "Alpha", 4, 3}}));
    ASSERT_TRUE(missing->result);
    EXPECT_FALSE(*missing->result);
    ASSERT_TRUE(active->result);
    EXPECT_EQ(totalsOf(*active->result), (std::vector<Totals>{{"P1", "Alpha", 4, 3}, {"P2", "beta", 2, 0}}));
}

// Today is the local date of each call: the same task is overdue once the day is over.
TEST_F(ProjectDAOTest, TotalsCompareWithTodayOfEachCall)
{
    loop.setWallClock(platform::date::fromLocalFields({2025, 3, 5, 23, 30, 0, 0, 0}));
    const auto fifth = platform::date::fromUtcFields({2025, 3, 5, 0, 0, 0, 0, 0});
    exec("INSERT INTO project (id, name) VALUES ('p', 'Home');"
         "INSERT INTO task (id, projectId, dueDate) VALUES ('t', 'p', " +
         std::to_string(platform::date::toMs(fifth)) + ");");

    auto lateOnTheFifth = test::listen(store().getAll());
    settle();
    loop.advance(60LL * 60 * 1000);
    auto onTheSixth = test::listen(store().getAll());
    settle();

    EXPECT_EQ(totalsOf(*lateOnTheFifth->result), (std::vector<Totals>{{"p", "Home", 1, 0}}));
    EXPECT_EQ(totalsOf(*onTheSixth->result), (std::vector<Totals>{{"p", "Home", 1, 1}}));
}

} // namespace
} // namespace tivora::data
