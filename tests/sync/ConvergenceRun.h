#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/vos/Task.h"
#include "platform/loop/ManualRunLoop.h"
#include "support/LoopbackSyncService.h"
#include "sync/ConvergenceModel.h"
#include "sync/SyncDevice.h"

namespace tivora::sync::testing {

struct ConvergenceCase
{
    std::uint32_t seed;
    int devices;
    int steps;
    // One push whose answer comes after the client gave up (2 s of real time).
    bool lateAnswer = false;
};

// "seed3_2devices": the name a case runs under.
inline void PrintTo(const ConvergenceCase& c, std::ostream* out)
{
    *out << "seed" << c.seed << "_" << c.devices << "devices";
}

// Devices linked to one account that add, edit and delete tasks and add projects at
// random, sync now, after the debounce and after long pauses, sometimes with a change
// made while their sync is under way, while the service misbehaves at random: refusals,
// server errors, answers without status, unknown operations, refused and forgotten
// sessions, short delays, a stopped service and, when asked, a late answer. Then the
// faults stop and every device syncs twice around.
//
// Deterministic for a seed as long as one device syncs at a time; the steps after
// which several devices sync at once (debounce, long pause) leave the order of their
// requests to the threads. The step log names every step.
class ConvergenceRun
{
public:
    using DeviceFactory = std::function<std::unique_ptr<SyncDevice>()>;

    // The fields the run edits, as the task table names them.
    static const std::vector<std::string>& editedFields();

    ConvergenceRun(platform::loop::ManualRunLoop& loop, test::LoopbackSyncService& service, DeviceFactory linkedDevice,
                   ConvergenceCase c);
    ~ConvergenceRun();
    ConvergenceRun(const ConvergenceRun&) = delete;
    ConvergenceRun& operator=(const ConvergenceRun&) = delete;

    // The random steps, with faults.
    void changeAndSync();
    // Faults stop, the service is reachable again, and each device syncs in turn, twice
    // around.
    void syncTwiceAround();

    std::vector<std::unique_ptr<SyncDevice>>& devices() { return devices_; }
    const ConvergenceModel& model() const { return model_; }
    // "seed 7, 3 devices, 50 steps" and every step taken.
    std::string log() const;
    // The short name of a task id used in the log.
    std::string nameOf(const std::string& id) const;

private:
    enum class Phase { Start, Push, Pull, FetchTasks };
    struct LoggedRow
    {
        std::string entityType;
        std::string entityId;
        std::string field;
        std::string action;
        std::int64_t modifiedOn;
    };

    void step();
    void note(const std::string& line);
    int pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    void moveOn(std::int64_t ms);

    // Changes; `settle` false when made inside a sync, where the step settles.
    void addTask(int device, bool settle);
    void editTask(int device, bool settle);
    void deleteTask(int device, bool settle);
    void addProject(int device);
    void randomChange(int device, bool settle);
    void syncWithChangeAt(int device, Phase phase);
    void afterStep();
    void lateAnswer();

    // Faults.
    void scriptFault();
    void script(test::ScriptedFault fault, const std::string& text);
    void replayRequests();
    void drainFaults();

    std::shared_ptr<model::Task> editable(int device);
    std::map<std::string, std::string> taskValues(SyncDevice& device, const std::string& id);
    // Whether `device` logged such a record since its `from`-th; gives its time.
    bool logged(int device, const std::string& entityId, const std::string& field, const std::string& action,
                std::size_t from, std::int64_t* modifiedOn = nullptr) const;

    platform::loop::ManualRunLoop& loop_;
    test::LoopbackSyncService& service_;
    ConvergenceCase case_;
    std::mt19937 rng_;
    std::vector<std::unique_ptr<SyncDevice>> devices_;
    std::vector<std::vector<LoggedRow>> logged_;
    std::vector<platform::events::Subscription> subscriptions_;
    ConvergenceModel model_;
    std::vector<std::string> log_;
    std::map<std::string, std::string> names_;
    // What changes made inside a sync check and note once the step has settled.
    std::vector<std::function<void()>> afterSettle_;
    int step_ = 0;
    int made_ = 0;
    bool stopped_ = false;
    bool lateAnswerUsed_ = false;
    // The scripted faults that no request has met yet, with their text.
    std::deque<std::pair<test::ScriptedFault, std::string>> waiting_;
};

} // namespace tivora::sync::testing
