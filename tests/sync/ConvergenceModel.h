#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace tivora::sync::testing {

// What the devices of a convergence run committed, step by step, and what that lets
// one expect once every device has synced: the tasks made and never deleted, the
// deletions, the projects, and for each field of a task the values that may have been
// applied last by the service.
//
// The service applies the updates of one field in the order the pushes reach it. The
// run cannot see that order, only bounds on it: a write is committed at one step and
// is known delivered at the first step after which its log row is gone. A write made
// after another was delivered comes after it; two whose windows overlap may come in
// either order. So the expected value of a field is one of the writes that no other
// write of it is known to follow.
class ConvergenceModel
{
public:
    // A row of the change log as far as the run tells writes apart: entity id, field
    // and the time of the change (one change per device and step).
    using LogKey = std::tuple<std::string, std::string, std::int64_t>;

    void taskCreated(const std::string& id, const std::map<std::string, std::string>& values);
    void taskDeleted(const std::string& id);
    void projectCreated(const std::string& id);
    // `value` is the field's value as the task table holds it, as text ("NULL" for none).
    void fieldWritten(int device, int step, const std::string& taskId, const std::string& field,
                      const std::string& value, std::int64_t modifiedOn);
    // After a step: each write of `device` whose row is no longer in its log has been
    // delivered (or purged with its task).
    void logSeen(int device, int step, const std::set<LogKey>& rows);

    // Made and never deleted, by id.
    std::set<std::string> liveTasks() const;
    const std::set<std::string>& deletedTasks() const { return deleted_; }
    const std::set<std::string>& projects() const { return projects_; }
    // The values the field of a live task may hold in the end.
    std::set<std::string> expectedValues(const std::string& taskId, const std::string& field) const;
    // The writes whose rows were never seen gone.
    std::size_t undelivered() const;

private:
    struct Write
    {
        int device;
        int committed;
        std::optional<int> delivered;
        std::string taskId;
        std::string field;
        std::string value;
        std::int64_t modifiedOn;
    };

    std::map<std::string, std::map<std::string, std::string>> created_;
    std::set<std::string> deleted_;
    std::set<std::string> projects_;
    std::vector<Write> writes_;
};

} // namespace tivora::sync::testing
