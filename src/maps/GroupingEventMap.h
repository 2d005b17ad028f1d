#pragma once

#include <memory>
#include <string>
#include <vector>

#include "business/TasksManager.h"
#include "data/TaskDAO.h"
#include "data/TasksGateway.h"
#include "maps/FailedChangeMessages.h"
#include "platform/maps/EventMap.h"
#include "shell/GlobalStateManager.h"
#include "shell/Notices.h"
#include "sync/SyncManager.h"

namespace tivora::maps {

// The routing shared by projects, contexts and contacts, which differ only in names.
// `Area` names them: the item, its store, manager, request, result and collection
// event classes, the manager's operations, the tasks manager's rename and clearing of
// the item, the kind of the related-task query, and whether pulled items are reloaded.
//
// The full load goes to the store's list and its rows to the manager (a failed load may
// be asked for again). An add, save or removal is written first; once the write answers,
// the manager takes it, its change result goes to change capture, its message is shown
// and the result event carries the item to the task editor. A removal then clears the
// item from every task that refers to it, in one transaction. A write that fails
// announces the area's error event, changes nothing held and tells the user, with the
// area's title of what failed.
template <typename Area> class GroupingEventMap : public platform::maps::EventMap
{
protected:
    using Item = typename Area::Item;
    using ItemPtr = std::shared_ptr<Item>;
    using Manager = typename Area::Manager;
    using Store = typename Area::Store;
    using Request = typename Area::Request;
    using Result = typename Area::Result;
    using Rows = data::Rows<Item>;

    GroupingEventMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry)
        : EventMap(dispatcher, registry)
    {
        on<typename Area::Collection>(Area::GET_ALL, [this](auto&) {
            call(
                get<Store>().getAll(), [this](const Rows& rows) { (get<Manager>().*Area::setAll)(rows); },
                [this](const platform::async::Fault&) { get<Manager>().loadFailed(); });
        });
        on<Request>(Request::ADD, [this](Request& request) {
            auto item = request.*Area::item;
            if (!item)
                return;
            get<shell::GlobalStateManager>().setUser(item);
            call(
                get<Store>().insertRow(*item),
                [this, item](const Rows&) {
                    changed((get<Manager>().*Area::added)(item));
                    announceResult(Result::ADD_RESULT, item);
                },
                [this](const platform::async::Fault&) { failed(Result::ADD_ERROR, Area::NOT_ADDED); });
        });
        on<Request>(Request::SAVE, [this](Request& request) {
            auto item = request.*Area::item;
            if (!item)
                return;
            call(
                get<Store>().updateRow(*item),
                [this, item](const Rows&) {
                    changed((get<Manager>().*Area::updated)(item));
                    (get<business::TasksManager>().*Area::renameInTasks)(*item);
                    announceResult(Result::UPDATE_RESULT, item);
                },
                [this](const platform::async::Fault&) { failed(Result::UPDATE_ERROR, Area::NOT_RENAMED); });
        });
        on<Request>(Request::REMOVE, [this](Request& request) {
            auto item = request.*Area::item;
            if (!item)
                return;
            call(
                get<Store>().deleteRow(*item),
                [this, item](const Rows&) {
                    changed((get<Manager>().*Area::deleted)(item));
                    announceResult(Result::DELETE_RESULT, item);
                    clearFromTasks(item);
                },
                [this](const platform::async::Fault&) { failed(Result::DELETE_ERROR, Area::NOT_DELETED); });
        });
        if constexpr (Area::RELOADS)
            // A pulled item is read again and taken as it is stored; nothing is logged back.
            on<Request>(Request::RELOAD, [this](Request& request) {
                auto item = request.*Area::item;
                if (!item)
                    return;
                call(get<Store>().getById(item->id()), [this, item](const Rows& rows) {
                    get<Manager>().itemsUpdated(rows.value_or(std::vector<ItemPtr>{}));
                    (get<business::TasksManager>().*Area::renameInTasks)(*item);
                });
            });
    }

private:
    void changed(const model::ChangeResult& result)
    {
        get<sync::SyncManager>().itemChanged(result);
        if (result.message && !result.message->empty())
            get<shell::Notices>().show(*result.message);
    }

    void failed(const char* errorType, const char* title)
    {
        announce(Result(errorType));
        get<shell::Notices>().showError(title, FailedChangeMessages::TEXT);
    }

    void announceResult(const char* type, const ItemPtr& item)
    {
        Result event(type);
        event.result = item;
        announce(event);
    }

    void clearFromTasks(const ItemPtr& item)
    {
        if (!item->id())
            return;
        call(get<data::TasksGateway>().getTasksWithRelatedItem(Area::RELATED_KIND, *item->id()),
             [this, item](const business::TasksManager::Rows& rows) {
                 auto tasks = rows.value_or(business::TasksManager::Tasks{});
                 (get<business::TasksManager>().*Area::clearInTasks)(*item, tasks);
                 if (tasks.empty())
                     return;
                 call(get<data::TaskDAO>().updateRowsTogether(tasks), [this, tasks](const data::BatchResult&) {
                     get<sync::SyncManager>().itemsChanged(get<business::TasksManager>().tasksUpdated(tasks));
                 });
             });
    }
};

} // namespace tivora::maps
