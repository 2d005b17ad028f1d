/*
 * Runs the started app with its maps, managers and list presenters together, and checks that
 * requests on the shared dispatcher end in the right lists, selections and edit states. The
 * fixture starts the app with the list injection map, and a second event map builds presenters on
 * demand from the same dispatcher and registry. A request sent through dispatch() has run to its
 * end when the call returns; after calling a presenter directly, a test must drain the loop
 * itself. Presenters and recorders have to exist before the event they are meant to hear.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ApplicationFixture.h"
#include "business/TasksManager.h"
#include "events/BulkEditEvent.h"
#include "events/NavigationEvent.h"
#include "events/ProjectEvent.h"
#include "events/TaskCollectionEvent.h"
#include "events/TaskEvent.h"
#include "maps/ui/TaskListInjectorsMap.h"
#include "model/constants/Flag.h"
#include "model/constants/Order.h"
#include "model/vos/Project.h"
#include "model/vos/Task.h"
#include "platform/maps/EventMap.h"
#include "ui/views/taskList/Recorded.h"
#include "ui/views/taskList/future/FutureMainPresenter.h"
#include "ui/views/taskList/next/NextListMainPresenter.h"
#include "ui/views/taskList/projects/ProjectsMainPresenter.h"
#include "ui/views/taskList/today/TodayListMainPresenter.h"
#include "ui/views/taskList/trash/TrashMainPresenter.h"

namespace tivora::ui::views {
namespace {

using business::TasksManager;
using events::NavigationEvent;
using testing::Announced;
using testing::Requests;
using Texts = std::vector<std::string>;
using TaskPtr = std::shared_ptr<model::Task>;

// What a screen's row will do when it is first shown: build its presenter.
class Screens : public platform::maps::EventMap
{
public:
    using EventMap::EventMap;
    // Asking twice for one type gives the same object, which the first test checks by address.
    template <typename P> P& show() { return build<P>(); }
};

// The real app with its maps and the list presenters' injection rows, on a database in
// a temporary folder.
class ListInjectionTest : public app::testing::ApplicationTest
{
protected:
    ListInjectionTest()
    {
        app::ScreenMaps maps;
        // Passed as a factory, because the map needs a dispatcher and a registry that are handed
        // in only when it is called.
        maps.taskListInjectorsMap = [](platform::events::EventDispatcher& dispatcher,
                                       platform::maps::InstanceRegistry& registry) {
            return std::make_unique<maps::ui::TaskListInjectorsMap>(dispatcher, registry);
        };
        start(std::move(maps));
        // Has to follow start(), as it takes the dispatcher and registry of the running app.
        screens = std::make_unique<Screens>(app->dispatcher(), app->registry());
    }
    // The screens work on the app's dispatcher and registry, so they go before the base class
    // takes the app down.
    ~ListInjectionTest() override { screens.reset(); }

    // Stores the task by sending the same request a screen would. With `today` false it stays out
    // of today's list. The pointer returned is the object that was sent, so a test can change it
    // and save it again.
    TaskPtr add(const std::string& title, std::uint32_t flag = 0, bool today = true)
    {
        auto task = std::make_shared<model::Task>();
        task->setTitle(title);
        task->setFlag(flag);
        task->setIsProcessed(true);
        task->setIsToday(today);
        dispatch(events::TaskEvent(events::TaskEvent::ADD, task));
        return task;
    }
    // A template, because taking a base event by value would cut off the task or section it
    // carries. The by-value parameter also lets callers pass a temporary where dispatchEvent gets
    // a named object.
    template <typename E> void dispatch(E event)
    {
        app->dispatcher().dispatchEvent(event);
        loop.runUntilIdle();
    }
    // The item is the thing to open within the section, such as a project id. It must be set
    // before dispatching, since handlers read it from the section.
    void go(const char* id, std::any item = {})
    {
        NavigationEvent goTo(NavigationEvent::GO_TO, false, false, std::string(id));
        goTo.section->setItemId(std::move(item));
        dispatch(goTo);
    }
    // A list that is absent reads as empty here, so tests that care about the difference check the
    // pointer first.
    static Texts titles(const std::shared_ptr<model::TaskList>& list)
    {
        Texts out;
        if (list)
            for (const auto& task : *list)
                out.push_back(task->title().value_or("?"));
        return out;
    }
    TasksManager& manager() { return app->get<TasksManager>(); }

    std::unique_ptr<Screens> screens;
};

TEST_F(ListInjectionTest, APresenterIsBoundOnceAndItsFirstReadLoadsTheList)
{
    int todayLoads = 0;
    // Listening starts before the presenter is built, because building it is what asks for the
    // load. The handle has to stay in scope for the counting to go on.
    auto counting = app->dispatcher().listen(events::TaskCollectionEvent::GET_TODAY,
                                             [&todayLoads](platform::events::Event&) { ++todayLoads; });

    auto& presenter = screens->show<TodayListMainPresenter>();
    EXPECT_EQ(todayLoads, 1);
    EXPECT_FALSE(presenter.tasks()) << "absent until loaded";
    // The second call neither builds another presenter nor loads again: the count is still 1
    // below.
    EXPECT_EQ(&screens->show<TodayListMainPresenter>(), &presenter);
    loop.runUntilIdle();

    ASSERT_TRUE(presenter.tasks());
    // Compared by pointer: the presenter shows the manager's own list, so later additions appear
    // in it without another load.
    EXPECT_EQ(presenter.tasks(), std::shared_ptr<model::TaskList>(manager().todayTasks()));
    EXPECT_EQ(todayLoads, 1);
    // Both are added before the loop runs. The newer one ends on top, and the spaces around "Tea"
    // are dropped.
    presenter.addTask("Buy milk");
    presenter.addTask(" Tea ");
    loop.runUntilIdle();
    EXPECT_EQ(titles(presenter.tasks()), (Texts{"Tea", "Buy milk"}));

    Announced heard(presenter, {ListMainPresenter::EDIT_MODE_CHANGED});
    // Entering edit mode and leaving it by navigation makes one announcement, so the two rounds
    // make two. Going to a section and going back both end it.
    presenter.setEditMode(true);
    go("next");
    EXPECT_EQ(presenter.editState(), "pull");
    presenter.setEditMode(true);
    dispatch(NavigationEvent(NavigationEvent::GO_BACK));
    EXPECT_EQ(presenter.editState(), "pull");
    EXPECT_EQ(heard.all.size(), 2u) << "one handler per navigation";
}

TEST_F(ListInjectionTest, AChosenProjectReachesItsPresenter)
{
    auto project = std::make_shared<model::Project>();
    project->setName(std::string("Garden"));
    dispatch(events::ProjectEvent(events::ProjectEvent::ADD, project));
    // Adding the project gives it the id that the task and the navigation below dereference.
    ASSERT_TRUE(project->id());
    // Stored without a project first and then saved with one, so the project's list depends on the
    // save having gone through.
    auto task = add("Dig", 0, false);
    task->setProjectId(project->id());
    dispatch(events::TaskEvent(events::TaskEvent::SAVE, task));
    // Built before the navigation, so that it is there to receive the section.
    auto& presenter = screens->show<ProjectsMainPresenter>();
    Announced heard(presenter, {MultiListPresenter::ITEM_CHANGED});

    go("projects-tasks", *project->id());

    EXPECT_EQ(presenter.itemName(), "Garden");
    EXPECT_EQ(titles(presenter.tasks()), Texts{"Dig"});
    EXPECT_TRUE(presenter.showingItems());
    EXPECT_EQ(heard.all.size(), 1u);
    ASSERT_TRUE(presenter.currentSection());
    EXPECT_EQ(presenter.currentSection()->itemText(), project->id());
}

TEST_F(ListInjectionTest, TrashingTheLastTaskShownClearsTheFilters)
{
    add("blue", model::Flag::TYPE_A);
    add("green", model::Flag::TYPE_B);
    add("green too", model::Flag::TYPE_B);
    auto& presenter = screens->show<TodayListMainPresenter>();
    loop.runUntilIdle();
    // Position 1 is Blue, after the "- Any -" row, which leaves a single task in view.
    presenter.filterByFlag(presenter.flags()->getItemAt(1));
    ASSERT_EQ(titles(presenter.tasks()), Texts{"blue"});

    presenter.setEditMode(true);
    presenter.tasks()->getItemAt(0)->setSelected(true);
    presenter.moveTasks({"trash", "Trash", std::nullopt});
    loop.runUntilIdle();

    // With "blue" gone the filter would match nothing, so it is dropped and the manager's full
    // list returns, newest first.
    EXPECT_FALSE(presenter.hasFilters());
    EXPECT_EQ(presenter.tasks(), std::shared_ptr<model::TaskList>(manager().todayTasks()));
    EXPECT_EQ(titles(presenter.tasks()), (Texts{"green too", "green"}));
}

// The maps place the tasks before any presenter ends edit mode; a presenter made or
// dropped while the request is under way neither breaks it nor hears it.
TEST_F(ListInjectionTest, AnInsertIsPlacedByTheMapsThenEveryEditModeEnds)
{
    for (const char* title : {"a", "b", "c", "d"})
        add(title);
    add("later", 0, false);
    auto& today = screens->show<TodayListMainPresenter>();
    auto& next = screens->show<NextListMainPresenter>();
    loop.runUntilIdle();
    // Navigating ends edit mode, so this comes before either presenter enters it.
    go("today");
    ASSERT_EQ(titles(today.tasks()), (Texts{"d", "c", "b", "a"})) << "the newest first";
    Announced todayHeard(today, {ListMainPresenter::EDIT_MODE_CHANGED});
    Announced nextHeard(next, {ListMainPresenter::EDIT_MODE_CHANGED});
    today.setEditMode(true);
    next.setEditMode(true);
    // Selects "d", the task that is going to be moved.
    today.tasks()->getItemAt(0)->setSelected(true);
    today.orderTasks({model::Order::INSERT, "", std::nullopt});
    // Alive when the request starts and destroyed by the listener below while the request is being
    // handed out.
    auto dropped = std::make_unique<NextListMainPresenter>(app->dispatcher());
    std::unique_ptr<NextListMainPresenter> made;
    auto meddling = app->dispatcher().listen(events::TaskEvent::ORDER, [&](platform::events::Event&) {
        dropped.reset();
        made = std::make_unique<NextListMainPresenter>(app->dispatcher());
    });
    int orders = 0;
    // The insert request leads to one bulk order request, which this listener catches midway,
    // while the selection is still needed.
    auto counting = app->dispatcher().listen(events::BulkEditEvent::ORDER, [&](platform::events::Event&) {
        ++orders;
        EXPECT_EQ(today.editState(), "push") << "the selection is read before edit mode ends";
    });

    // Position 2 of d, c, b, a is "b". The selected "d" is placed right below it, which gives c,
    // b, d, a.
    auto target = today.tasks()->getItemAt(2);
    dispatch(events::TaskEvent(events::TaskEvent::ORDER, target, true));

    EXPECT_EQ(orders, 1);
    EXPECT_EQ(titles(today.tasks()), (Texts{"c", "b", "d", "a"}));
    EXPECT_EQ(today.editState(), "pull");
    EXPECT_EQ(next.editState(), "pull");
    EXPECT_EQ(todayHeard.all.size(), 1u);
    EXPECT_EQ(nextHeard.all.size(), 1u);
    ASSERT_TRUE(made);
    Announced madeHeard(*made, {ListMainPresenter::EDIT_MODE_CHANGED});
    // Without this the second request would run the listener again and replace `made`, destroying
    // the presenter that is being recorded.
    meddling.reset();
    dispatch(events::TaskEvent(events::TaskEvent::ORDER, target, true));
    // The announcement comes even though this presenter was never put into edit mode.
    EXPECT_EQ(madeHeard.all.size(), 1u) << "heard from the next request on";
}

TEST_F(ListInjectionTest, ARealRestoreLeavesNothingSelectedInTheTrash)
{
    auto a = add("a");
    auto b = add("b");
    auto c = add("c");
    events::BulkEditEvent trashAll(events::BulkEditEvent::DELETE);
    trashAll.items = {a, b, c};
    dispatch(trashAll);
    auto& trash = screens->show<TrashMainPresenter>();
    loop.runUntilIdle();
    ASSERT_EQ(titles(trash.items()).size(), 3u);

    trash.setEditMode(true);
    // Selects a and b and leaves c out.
    for (const auto& task : *trash.items())
        task->setSelected(task->title() != std::optional<std::string>("c"));
    trash.undelete();
    // The request is still under way, as the loop has not run. Selecting everything now must not
    // widen the restore, which took a and b when it was asked for.
    for (const auto& task : *trash.items())
        task->setSelected(true);
    loop.runUntilIdle();

    EXPECT_EQ(titles(trash.items()), Texts{"c"});
    // The restore's result clears the selection, so "c", selected in the meantime, is left
    // unselected.
    EXPECT_TRUE(trash.items()->getSelected().empty());
    EXPECT_EQ(titles(manager().todayTasks()).size(), 2u);
}

TEST_F(ListInjectionTest, TheFirstFutureVisitOpensThePastDay)
{
    // No day is chosen yet, which is what makes the coming visit count as the first.
    auto& presenter = screens->show<FutureMainPresenter>();
    Requests sent(app->dispatcher());

    go("future");

    ASSERT_TRUE(presenter.selectedDate());
    EXPECT_EQ(presenter.selectedDate()->id(), "PAST");
    // One request is the test's own navigation, the other is sent by the presenter in answer and
    // carries the chosen day.
    ASSERT_EQ(sent.types(), (Texts{"NavigationEvent.GO_TO", "NavigationEvent.GO_TO"}));
    EXPECT_EQ(sent.all[1].section->futureDate(), presenter.selectedDate());
    ASSERT_TRUE(presenter.tasks());
    // Nothing was stored, so the past day's list is loaded but empty, and the help shows.
    EXPECT_TRUE(presenter.showInlineHelp());
}

} // namespace
} // namespace tivora::ui::views
