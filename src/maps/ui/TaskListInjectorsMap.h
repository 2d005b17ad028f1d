#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "business/TasksManager.h"
#include "events/NavigationEvent.h"
#include "platform/maps/EventMap.h"
#include "shell/GlobalStateManager.h"
#include "ui/views/taskList/ListMainPresenter.h"
#include "ui/views/taskList/PlainListPresenter.h"

namespace tivora::maps::ui {

// The task-list screens and their presenters, and the injection settings of the whole
// app: from its creation on, "lateInjection" is the one notice on which a view is
// given its data, for every map. Each list presenter, when it is built, is bound to
// its list of the task manager (and a grouping's to all its groupings and the current
// section), to the tag index, and hears every navigation, which ends its edit mode.
// The screens' lists come with the screens.
class TaskListInjectorsMap : public platform::maps::EventMap
{
public:
    TaskListInjectorsMap(platform::events::EventDispatcher& dispatcher, platform::maps::InstanceRegistry& registry);

private:
    template <typename List> using Read = std::shared_ptr<List> (business::TasksManager::*)();

    template <typename P, typename List> void bucket(const char* changeEvent, Read<List> read)
    {
        injectInto<P>([this, changeEvent, read](P& presenter) {
            bindTasks(presenter, changeEvent, read);
            filtersAndNavigation(presenter);
        });
    }
    // A grouping's presenter: its list, then all its groupings (`items`), the tags, the
    // current section and the navigation.
    template <typename P, typename List>
    void grouping(const char* changeEvent, Read<List> read, std::function<void(P&)> items)
    {
        injectInto<P>([this, changeEvent, read, items = std::move(items)](P& presenter) {
            bindTasks(presenter, changeEvent, read);
            items(presenter);
            filtersAndNavigation(presenter);
            auto& state = get<shell::GlobalStateManager>();
            bind(state, state.currentSectionProperty(),
                 [&presenter](const auto& section) { presenter.setCurrentSection(section); });
        });
    }
    template <typename P, typename List> void plain(const char* changeEvent, Read<List> read)
    {
        injectInto<P>([this, changeEvent, read](P& presenter) {
            auto& tasks = get<business::TasksManager>();
            follow(
                tasks, changeEvent, [&tasks, read] { return (tasks.*read)(); },
                [&presenter](auto list) { presenter.setItems(std::move(list)); });
            listenOn(static_cast<tivora::ui::views::PlainListPresenter&>(presenter), events::NavigationEvent::GO_TO,
                     &tivora::ui::views::PlainListPresenter::navigationChangeHandler);
            listenOn(static_cast<tivora::ui::views::PlainListPresenter&>(presenter), events::NavigationEvent::GO_BACK,
                     &tivora::ui::views::PlainListPresenter::navigationChangeHandler);
        });
    }
    template <typename P, typename List> void bindTasks(P& presenter, const char* changeEvent, Read<List> read)
    {
        auto& tasks = get<business::TasksManager>();
        follow(
            tasks, changeEvent, [&tasks, read] { return (tasks.*read)(); },
            [&presenter](auto list) { presenter.setTasks(std::move(list)); });
    }
    void filtersAndNavigation(tivora::ui::views::ListMainPresenter& presenter);
};

} // namespace tivora::maps::ui
