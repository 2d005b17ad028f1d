#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/vos/ChangeResult.h"
#include "model/vos/Task.h"
#include "platform/maps/EventMap.h"

namespace tivora::maps {

// The only road from a task request to the database and back: loads go to the list
// queries and their rows to the tasks manager's setters; a change is written first,
// and only when the write answers does the tasks manager take it, its change results go
// to change capture and the first message is shown as a notice; each bulk request goes
// to its preparer, one all-or-nothing save and its follower; the repeating-task and
// day-change requests go to their store calls and followers. A task the user added or
// saved that could not be stored is told with an error message.
//
// The registry must hold TaskDAO, TasksGateway, TasksManager, TagsManager,
// GlobalStateManager, NavigationManager, SyncManager and shell::Notices.
class TasksEventMap : public platform::maps::EventMap
{
public:
    TasksEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);
    ~TasksEventMap() override;

private:
    using Tasks = std::vector<std::shared_ptr<model::Task>>;
    using Results = std::vector<model::ChangeResult>;
    using Follower = std::function<Results(const Tasks&)>;

    void routeTaskRequests();
    void routeLoads();
    void routeDayChange();
    void routeBulkRequests();
    void routeRepeating();

    // Writes `tasks` in one transaction; on success runs `follower` on them and hands
    // its results to change capture, then `then`. No task: nothing is written or run.
    void saveTogether(Tasks tasks, Follower follower, std::function<void()> then = {},
                      std::function<void()> onFault = {});
    void toSync(const model::ChangeResult& result);
    void toSync(const Results& results);
    // Shows a message when it is not empty.
    void notice(const std::optional<std::string>& message);
    // Tells the user that the change `title` names was not stored.
    void notStored(const char* title);
    // The groupings' counts follow the tasks: their collections are asked for again.
    void refreshGroupings();
    // Reads the tasks whose reload was asked for since the last time, in one query.
    void reloadTogether();

    // The ids waiting to be reloaded; shared with the turn that reads them, which does
    // nothing once the map is gone.
    struct Reloads
    {
        std::vector<std::string> ids;
        bool alive = true;
    };
    std::shared_ptr<Reloads> reloads_ = std::make_shared<Reloads>();
};

} // namespace tivora::maps
