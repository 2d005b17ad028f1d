#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "model/vos/Task.h"
#include "model/vos/lists/TaskList.h"
#include "platform/events/EventDispatcher.h"
#include "ui/model/Section.h"

namespace tivora::ui::views {

// The requests the list presenters send on the application dispatcher. Each sends
// nothing without what it needs.
class ListRequests
{
public:
    using TaskPtr = std::shared_ptr<model::Task>;

    // "TaskEvent.VIEW" with `task`.
    static void view(platform::events::EventDispatcher& app, const TaskPtr& task);
    // "TaskEvent.ADD" with a new task of `list` titled with `typed` without the white
    // space around it; a blank title, or no list, sends nothing.
    static void quickAdd(platform::events::EventDispatcher& app, const model::TaskList* list, const std::string& typed);
    // A bulk edit of `tasks` ("BulkEditEvent.MOVE" with its target); none sends nothing.
    static void bulk(platform::events::EventDispatcher& app, const char* type, std::vector<TaskPtr> tasks,
                     std::shared_ptr<Section> moveTo = nullptr);
    static void goBack(platform::events::EventDispatcher& app);
    // "print" with `content`; nothing on the phone handles it.
    static void print(platform::events::EventDispatcher& app, std::any content);
};

} // namespace tivora::ui::views
