/*
 * Keeps the writes of a run with the steps between which they must have reached the service, and
 * derives from these bounds what may be expected at the end. A write starts with an open delivery
 * step; logSeen closes it once the write's log row is gone, and expectedValues then drops the
 * writes that a later one surely follows.
 */
#include "sync/ConvergenceModel.h"

namespace tivora::sync::testing {

void ConvergenceModel::taskCreated(const std::string& id, const std::map<std::string, std::string>& values)
{
    created_[id] = values;
}

void ConvergenceModel::taskDeleted(const std::string& id)
{
    deleted_.insert(id);
}

void ConvergenceModel::projectCreated(const std::string& id)
{
    projects_.insert(id);
}

void ConvergenceModel::fieldWritten(int device, int step, const std::string& taskId, const std::string& field,
                                    const std::string& value, std::int64_t modifiedOn)
{
    writes_.push_back(Write{device, step, std::nullopt, taskId, field, value, modifiedOn});
}

void ConvergenceModel::logSeen(int device, int step, const std::set<LogKey>& rows)
{
    // The rows must be the device's whole log, as a missing one passes for delivered. A delivery
    // step once set is kept, so later calls do not loosen the bound.
    for (auto& write : writes_)
        if (write.device == device && !write.delivered && !rows.contains({write.taskId, write.field, write.modifiedOn}))
            write.delivered = step;
}

std::set<std::string> ConvergenceModel::liveTasks() const
{
    std::set<std::string> out;
    for (const auto& [id, values] : created_)
        if (!deleted_.contains(id))
            out.insert(id);
    return out;
}

std::set<std::string> ConvergenceModel::expectedValues(const std::string& taskId, const std::string& field) const
{
    std::vector<const Write*> writes;
    for (const auto& write : writes_)
        if (write.taskId == taskId && write.field == field)
            writes.push_back(&write);
    std::set<std::string> out;
    if (writes.empty()) {
        // Any write of another device comes after the creation it pulled, and the
        // creating device's own writes follow it in its log.
        auto task = created_.find(taskId);
        // A task that was not recorded as created, or a field absent from its first values, gives
        // an empty set.
        if (task != created_.end())
            if (auto value = task->second.find(field); value != task->second.end())
                out.insert(value->second);
        return out;
    }
    for (const auto* candidate : writes) {
        bool followed = false;
        // A write gone from the log at step 5 is ruled out by one committed at step 6, but not by
        // one of step 5, since those two may have overlapped. An undelivered write has no upper
        // bound and stays in.
        for (const auto* other : writes)
            if (candidate->delivered && other->committed > *candidate->delivered)
                followed = true;
        if (!followed)
            out.insert(candidate->value);
    }
    return out;
}

std::size_t ConvergenceModel::undelivered() const
{
    std::size_t count = 0;
    for (const auto& write : writes_)
        if (!write.delivered)
            ++count;
    return count;
}

} // namespace tivora::sync::testing
