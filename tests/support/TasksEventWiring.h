#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/vos/ChangeResult.h"
#include "platform/events/EventDispatcher.h"
#include "platform/maps/EventMap.h"
#include "platform/maps/InstanceRegistry.h"

namespace tivora::test {

// The task requests wired to the real stores the way the shell's tasks map routes
// them: load requests to the list queries and back to the manager's setters; saves,
// inserts and deletions to TaskDAO and then to taskAdded, taskUpdated or taskDeleted;
// every bulk request to its preparer, one all-or-nothing save and its follower; the
// repeating-task requests to their store calls and followers; every counter request
// to Stats and to statsRequested. Change capture and the notices are recorded here
// instead of reaching the sync engine and the screen.
//
// The registry must hold (or build) TasksManager, TaskDAO, TasksGateway and Stats.
class TasksEventWiring : public platform::maps::EventMap
{
public:
    TasksEventWiring(platform::events::EventDispatcher& app, platform::maps::InstanceRegistry& registry);

    // Every change result handed to change capture, in order.
    std::vector<model::ChangeResult> logged;
    // Every notice shown (non-empty first messages and search notices), in order.
    std::vector<std::string> notices;
    // The error events announced for failed writes.
    std::vector<std::string> errors;
    // How many counter requests have been answered, and the last normal total of each
    // section (its id, a blank and its item's text).
    int countersAnswered = 0;
    std::map<std::string, std::int64_t> totals;

private:
    void wireLoads();
    void wireSingleChanges();
    void wireBulkChanges();
    void wireRepeating();
    void wireDayChange();
    void log(std::vector<model::ChangeResult> results, bool showNotice);
};

} // namespace tivora::test
