#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "business/ManagerTestSupport.h"
#include "business/TagsManager.h"
#include "business/TasksManager.h"
#include "data/Stats.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "events/ChangeLogEvent.h"
#include "events/NavigationEvent.h"
#include "events/TaskEvent.h"
#include "maps/NavigationEventMap.h"
#include "maps/TasksEventMap.h"
#include "model/vos/ChangeLog.h"
#include "navigators/MapDescriptor.h"
#include "platform/maps/InstanceRegistry.h"
#include "shell/CSSEmbeddedAsset.h"
#include "shell/GlobalStateManager.h"
#include "shell/NavigationManager.h"
#include "support/DatabaseFixture.h"
#include "support/RecordedNotices.h"
#include "support/RelativeDateScript.h"
#include "support/TaskTitles.h"
#include "sync/SyncManager.h"

namespace tivora::business::testing {

// The tasks manager of user "u1" on a real database file, its requests routed to the
// real stores by the shell's tasks and navigation maps, its change results logged by
// the real change capture, its counters answered into the real menu model, and what
// it asked for heard on the app dispatcher.
class TasksManagerFixture : public test::DatabaseFixture
{
protected:
    using TaskPtr = TasksManager::TaskPtr;
    using Ids = std::vector<std::string>;

    TasksManagerFixture()
    {
        registry.put(std::make_shared<data::TaskDAO>(service()));
        registry.put(std::make_shared<data::TasksGateway>(service()));
        registry.put(std::make_shared<data::Stats>(service()));
        registry.put(std::make_shared<TagsManager>(app));
        registry.put(std::make_shared<shell::GlobalStateManager>(app, loop));
        registry.put(std::make_shared<TasksManager>(app));
        registry.put(std::make_shared<navigators::MapDescriptor>());
        registry.put(std::make_shared<shell::CSSEmbeddedAsset>());
        registry.put(std::make_shared<shell::NavigationManager>(app, registry.get<shell::CSSEmbeddedAsset>()));
        registry.put(std::make_shared<sync::SyncManager>(app, loop, sync::ServiceMonitorFactory{}));
        registry.put<shell::Notices>(shown);
        user->setId("u1");
        registry.get<shell::GlobalStateManager>().setCurrentUser(user);
        manager().setUser(user);
        navigation = std::make_unique<maps::NavigationEventMap>(app, registry);
        map = std::make_unique<maps::TasksEventMap>(app, registry);
        records = app.listen(events::ChangeLogEvent::ADD, [this](platform::events::Event& event) {
            const auto& record = *platform::events::as<events::ChangeLogEvent>(event).changeLog;
            logRecords.push_back(record.action.value_or("") + " " + record.entityType.value_or("") + " " +
                                 record.entityId.value_or(""));
            logFields.push_back(record.field.value_or(""));
        });
        counters = app.listen(events::NavigationEvent::GET_STATS, [this](platform::events::Event& event) {
            countersAsked.push_back(platform::events::as<events::NavigationEvent>(event).section->toString());
        });
        settle();
    }

    TasksManager& manager() { return registry.get<TasksManager>(); }
    data::TaskDAO& dao() { return registry.get<data::TaskDAO>(); }

    // Rows written straight into the file; dates may be written relative to now.
    void write(std::string_view script) { exec(test::RelativeDateScript::fill(script)); }

    static TaskPtr newTask(const std::string& title)
    {
        auto task = std::make_shared<model::Task>();
        task->setTitle(title);
        task->setUserId("u1");
        return task;
    }
    // A copy to save, as the editor hands one over.
    static TaskPtr copyOf(const TaskPtr& task) { return std::make_shared<model::Task>(*task); }

    void send(const char* type, const TaskPtr& task)
    {
        events::TaskEvent request(type, task);
        app.dispatchEvent(request);
        settle();
    }
    void add(const TaskPtr& task) { send(events::TaskEvent::ADD, task); }
    void save(const TaskPtr& task) { send(events::TaskEvent::SAVE, task); }
    template <typename E> void dispatch(E event)
    {
        app.dispatchEvent(event);
        settle();
    }

    static Ids titles(const std::shared_ptr<model::TaskList>& list) { return test::titles(list); }

    // "CREATE TASK t1", "DELETE RECURRENCE_DATE d1": each result's kind, the class of its
    // item and the item's id.
    static Ids describe(const std::vector<model::ChangeResult>& results)
    {
        Ids out;
        for (const auto& result : results) {
            const auto& item = result.newItem ? result.newItem : result.oldItem;
            out.push_back(result.changeType + " " + (item ? item->entityType() + " " + item->id().value_or("") : ""));
        }
        return out;
    }
    // The same form for what change capture logged, one entry
    // for the records of one change (an update without a changed field logs nothing).
    Ids logged() const
    {
        Ids out;
        for (const auto& record : logRecords)
            if (out.empty() || out.back() != record)
                out.push_back(record);
        return out;
    }
    // The change-log records change capture sent: "UPDATE TASK a isDeleted", "CREATE
    // RECURRENCE_DATE d id".
    Ids changeLog() const
    {
        Ids out;
        for (std::size_t i = 0; i < logRecords.size(); ++i)
            out.push_back(logRecords[i] + " " + logFields[i]);
        return out;
    }
    // The notices shown, in order.
    const Ids& notices() const { return shown->shown; }
    // How many counter requests the menu model has been answered, and the plain counter
    // of the main menu's row of a section.
    std::size_t countersAnswered() { return menu().answerCount(); }
    std::uint32_t rowCount(const std::string& section) { return menu().menuItemsDictionary().at(section)->count(); }
    shell::NavigationManager& menu() { return registry.get<shell::NavigationManager>(); }
    void forgetLogged()
    {
        logRecords.clear();
        logFields.clear();
        shown->shown.clear();
        countersAsked.clear();
    }

    platform::events::EventDispatcher app;
    platform::maps::InstanceRegistry registry;
    std::shared_ptr<model::User> user = std::make_shared<model::User>();
    std::unique_ptr<maps::NavigationEventMap> navigation;
    std::unique_ptr<maps::TasksEventMap> map;
    std::shared_ptr<test::RecordedNotices> shown = std::make_shared<test::RecordedNotices>();
    // The sections of the counter requests, as "today null" or "future TODAY".
    std::vector<std::string> countersAsked;

private:
    Ids logRecords;
    Ids logFields;
    platform::events::Subscription records;
    platform::events::Subscription counters;
};

} // namespace tivora::business::testing
