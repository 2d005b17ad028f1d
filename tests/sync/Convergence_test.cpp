#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants/Synchronization.h"
#include "support/PrintedName.h"
#include "sync/ConvergenceRun.h"
#include "sync/SyncScenario.h"

namespace tivora::sync {
namespace {

using testing::ConvergenceCase;
using testing::ConvergenceRun;
using testing::SyncDevice;
using Strings = std::vector<std::string>;
using IdSet = std::set<std::string>;

std::string textOf(const platform::fields::Value& value)
{
    return platform::fields::isNull(value) ? std::string("NULL") : platform::fields::toText(value);
}

// Each task row by id, every column as "column=value", in column order.
std::map<std::string, std::string> taskTable(SyncDevice& device)
{
    std::map<std::string, std::string> out;
    for (const auto& row : device.query("SELECT * FROM task ORDER BY id")) {
        std::string line;
        for (const auto& [column, value] : row)
            line += column + "=" + textOf(value) + " ";
        out[textOf(row.at("id"))] = line;
    }
    return out;
}

// The run's names of ids ("T7"), so a difference reads at a glance.
IdSet namesOf(const ConvergenceRun& run, const IdSet& ids)
{
    IdSet out;
    for (const auto& id : ids)
        out.insert(run.nameOf(id));
    return out;
}

IdSet keysOf(const std::map<std::string, std::string>& table)
{
    IdSet out;
    for (const auto& [key, value] : table)
        out.insert(key);
    return out;
}

class ConvergenceTest : public testing::SyncScenario, public ::testing::WithParamInterface<ConvergenceCase>
{
protected:
    // What the run left on each device, checked against the model and against the
    // first device.
    void expectConverged(ConvergenceRun& run)
    {
        const auto& model = run.model();
        const IdSet live = model.liveTasks();
        auto& devices = run.devices();
        const auto reference = taskTable(*devices.front());

        EXPECT_EQ(model.undelivered(), 0u) << "changes whose log rows never left their device";
        IdSet onService;
        for (const auto& id : service.recordIds(account, "TASK"))
            onService.insert(id);
        EXPECT_EQ(namesOf(run, onService), namesOf(run, live)) << "the service's tasks";

        for (std::size_t d = 0; d < devices.size(); ++d) {
            SCOPED_TRACE("device d" + std::to_string(d));
            auto& device = *devices[d];
            EXPECT_EQ(device.count("sync_log"), 0u);
            EXPECT_EQ(device.engine().syncStatus(), model::Synchronization::SLEEPING);
            const auto table = taskTable(device);
            // Every task made and never deleted is here, once; no deleted one is.
            EXPECT_EQ(namesOf(run, keysOf(table)), namesOf(run, live));
            EXPECT_EQ(device.count("task"), table.size());
            for (const auto& id : model.deletedTasks())
                EXPECT_FALSE(table.contains(id)) << run.nameOf(id) << " was deleted";
            const auto titles = device.column("SELECT title AS v FROM task");
            EXPECT_EQ(IdSet(titles.begin(), titles.end()).size(), titles.size()) << "a title appears twice";
            // The same rows as the first device.
            for (const auto& [id, row] : table) {
                if (reference.contains(id)) {
                    EXPECT_EQ(row, reference.at(id)) << run.nameOf(id);
                }
            }
            // The same projects as were made.
            auto projects = device.column("SELECT id AS v FROM project");
            EXPECT_EQ(namesOf(run, IdSet(projects.begin(), projects.end())), namesOf(run, model.projects()));
            // What the screens show agrees with the file.
            auto inbox = device.get<business::TasksManager>().inboxTasks();
            ASSERT_NE(inbox, nullptr);
            IdSet shown;
            for (const auto& task : inbox->items()) {
                shown.insert(task->id().value_or(""));
                auto stored = device.query("SELECT title FROM task WHERE id = :id", {{"id", task->id().value_or("")}});
                ASSERT_EQ(stored.size(), 1u) << run.nameOf(task->id().value_or(""));
                EXPECT_EQ(textOf(stored.front().at("title")), task->title().value_or("NULL"))
                    << run.nameOf(task->id().value_or(""));
            }
            EXPECT_EQ(namesOf(run, shown), namesOf(run, live)) << "the Inbox";
        }

        // No change is lost: each field holds a value that may have been written last.
        for (const auto& id : live) {
            auto rows = devices.front()->query("SELECT * FROM task WHERE id = :id", {{"id", id}});
            if (rows.empty())
                continue;
            for (const auto& field : ConvergenceRun::editedFields()) {
                const auto expected = model.expectedValues(id, field);
                const std::string held = textOf(rows.front().at(field));
                EXPECT_TRUE(expected.contains(held)) << run.nameOf(id) << "." << field << " is " << held
                                                     << ", expected one of " << ::testing::PrintToString(expected);
            }
        }
    }
};

// Devices that change tasks and projects at random and sync while the service
// misbehaves end up, once the faults stop and each has synced twice around, with the
// same tasks and projects as each other and as the service: every task made and not
// deleted, no deleted one, none twice, and each field as some device last set it.
//
// CI runs the fixed seeds 1 to 6 (two devices for 1-3, three for 4-6, 30 steps; seed
// 3 with a push answered after the client gave up). A longer run is started by hand
// through the environment:
//   TIVORA_CONVERGENCE_FIRST_SEED  the first seed; when it is set, only these seeds run
//   TIVORA_CONVERGENCE_SEEDS       how many seeds from it on (default 1)
//   TIVORA_CONVERGENCE_STEPS       random steps per seed (default 30)
// Odd seeds run two devices, even ones three. For example:
//   export TIVORA_CONVERGENCE_FIRST_SEED=100 TIVORA_CONVERGENCE_SEEDS=500 TIVORA_CONVERGENCE_STEPS=80
//   TZ=UTC0 build/test/tests/sync_tests --gtest_filter='Seeds/ConvergenceTest.*'
// A failing seed prints its step log.
TEST_P(ConvergenceTest, DevicesConvergeAfterFaultsStop)
{
    // given linked devices that changed and synced at random under faults
    ConvergenceRun run(
        loop, service, [this] { return linkedDevice(); }, GetParam());
    run.changeAndSync();
    // when the faults stop and every device syncs twice around
    run.syncTwiceAround();
    // then
    expectConverged(run);
    if (HasFailure())
        ADD_FAILURE() << "to reproduce:\n" << run.log();
}

// A whole number of at least `minimum` from the environment variable `name`;
// `fallback` when it is not set. Anything else stops the run: a long run started by
// hand must not quietly test something else.
std::uint32_t fromEnvironment(const char* name, std::uint32_t fallback, std::uint32_t minimum)
{
    const char* text = std::getenv(name);
    if (!text)
        return fallback;
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
    if (error != std::errc{} || *end != '\0' || value < minimum) {
        std::fprintf(stderr, "%s=\"%s\" is not a whole number of at least %u\n", name, text, minimum);
        std::exit(2);
    }
    return value;
}

// The fixed seeds, or the ones the environment asks for (see the test's comment).
std::vector<ConvergenceCase> convergenceCases()
{
    if (!std::getenv("TIVORA_CONVERGENCE_FIRST_SEED"))
        return {{1, 2, 30}, {2, 2, 30}, {3, 2, 30, true}, {4, 3, 30}, {5, 3, 30}, {6, 3, 30}};
    const std::uint32_t first = fromEnvironment("TIVORA_CONVERGENCE_FIRST_SEED", 1, 0);
    const std::uint32_t count = fromEnvironment("TIVORA_CONVERGENCE_SEEDS", 1, 1);
    const int steps = static_cast<int>(fromEnvironment("TIVORA_CONVERGENCE_STEPS", 30, 1));
    std::vector<ConvergenceCase> cases;
    for (std::uint32_t n = 0; n < count; ++n)
        cases.push_back({first + n, (first + n) % 2 == 1 ? 2 : 3, steps});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConvergenceTest, ::testing::ValuesIn(convergenceCases()), test::PrintedName());

// Two devices whose changes are a second apart on both clocks.
class SaveAfterRemoteDeletion : public testing::SyncScenario
{
protected:
    void later()
    {
        loop.advance(1000);
        loop.runUntilIdle();
        service.advanceClock(std::chrono::seconds(1));
    }
};

// A task deleted on one device while another still has it open: the other device's
// save of the open copy after its sync has removed the task. The deletion is kept by
// the service, which stamps it anew when the save arrives, so the saving device's next
// pull removes the task again and every device ends without it.
TEST_F(SaveAfterRemoteDeletion, TaskSavedAfterItsDeletionWasPulledIsGoneEverywhere)
{
    // given a task both devices hold, open in an edit form on the first
    auto first = linkedDevice();
    auto second = linkedDevice();
    first->get<business::TasksManager>().inboxTasks();
    second->get<business::TasksManager>().inboxTasks();
    first->settle();
    const std::string id = *first->addTask("Buy milk")->id();
    first->syncNow();
    later();
    second->syncNow();
    ASSERT_EQ(second->taskRows(), Strings{id + " Buy milk"});
    auto open = std::make_shared<model::Task>(*first->get<business::TasksManager>().heldTask(id));
    open->setTitle(std::string("Buy oat milk"));
    // and deleted on the second, which syncs, and the first syncs too
    later();
    second->deleteTask(second->get<business::TasksManager>().heldTask(id));
    second->syncNow();
    later();
    first->syncNow();
    ASSERT_EQ(first->count("task"), 0u);
    // when the first saves the open copy and both sync twice around
    later();
    first->saveTask(open);
    for (int round = 0; round < 2; ++round) {
        later();
        first->syncNow();
        later();
        second->syncNow();
    }
    // then
    EXPECT_TRUE(service.isDeleted(account, "TASK", id));
    EXPECT_EQ(first->taskRows(), Strings{});
    EXPECT_EQ(second->taskRows(), Strings{});
    EXPECT_EQ(first->count("sync_log"), 0u);
}

} // namespace
} // namespace tivora::sync
