/*
 * Checks the presenters behind the project, context, tag, search, future and trash lists on a bare
 * dispatcher, without managers or a database. Tests hand lists, days and sections straight to a
 * presenter and watch two outputs: what it announces itself and which requests it sends on the
 * dispatcher. No manager answers those requests, so a test plays that part by setting the list or
 * dispatching the result event. Recorders have to be made before the step they should hear.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/BulkEditStateEvent.h"
#include "model/constants/Flag.h"
#include "model/vos/Project.h"
#include "model/vos/Task.h"
#include "model/vos/lists/ProjectList.h"
#include "model/vos/lists/TaskList.h"
#include "platform/collections/ObservableList.h"
#include "platform/loop/ManualRunLoop.h"
#include "ui/model/FutureDate.h"
#include "ui/model/FutureDatesList.h"
#include "ui/views/taskList/Recorded.h"
#include "ui/views/taskList/archives/ArchivesMainPresenter.h"
#include "ui/views/taskList/contexts/ContextsMainPresenter.h"
#include "ui/views/taskList/future/FutureMainPresenter.h"
#include "ui/views/taskList/projects/ProjectsMainPresenter.h"
#include "ui/views/taskList/search/SearchMainPresenter.h"
#include "ui/views/taskList/tags/TagsMainPresenter.h"
#include "ui/views/taskList/trash/TrashMainPresenter.h"

namespace tivora::ui::views {
namespace {

using model::Task;
using model::TaskList;
using testing::Announced;
using testing::Requests;
using Texts = std::vector<std::string>;
using TaskPtr = std::shared_ptr<Task>;
using Projects = platform::collections::ObservableList<std::shared_ptr<model::Project>>;

// The id is also the title; flag 0 stands for no flag.
TaskPtr flagged(const std::string& id, std::uint32_t flag)
{
    auto task = std::make_shared<Task>();
    task->setId(id);
    task->setTitle(id);
    task->setFlag(flag);
    return task;
}

// The project id is what lets a presenter tell one project's list from another's. The name follows
// from it: "a" becomes "Project a".
std::shared_ptr<model::ProjectList> projectList(const std::string& id, std::vector<TaskPtr> tasks = {})
{
    auto list = std::make_shared<model::ProjectList>(std::move(tasks), std::string("projects"), std::string("u1"));
    list->setProjectId(id);
    list->setProjectName("Project " + id);
    return list;
}

// Blank projects, for tests that look only at how many there are. A count of 0 gives an empty
// list, which is not the same as no list.
std::shared_ptr<Projects> projects(int count)
{
    auto list = std::make_shared<Projects>();
    for (int i = 0; i < count; ++i)
        list->addItem(std::make_shared<model::Project>());
    return list;
}

class MultiListTest : public ::testing::Test
{
protected:
    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    // Stands between the dispatcher it listens on and the presenter, so requests sent while the
    // presenter is being built would be recorded too.
    Requests sent{app};
    ProjectsMainPresenter presenter{app};
};

TEST_F(MultiListTest, EachProjectKeepsItsOwnFilter)
{
    auto a = projectList("a", {flagged("a1", model::Flag::TYPE_A), flagged("a2", model::Flag::TYPE_B)});
    auto b = projectList("b", {flagged("b1", model::Flag::TYPE_A)});
    presenter.setTasks(a);
    // Project a has both flags, so its rows are "- Any -", Blue, Green, and 1 is Blue.
    const auto blue = presenter.flags()->getItemAt(1);
    presenter.filterByFlag(blue);

    Announced heard(presenter, {ListMainPresenter::SELECTED_PERSON_CHANGED, ListMainPresenter::SELECTED_CONTEXT_CHANGED,
                                ListMainPresenter::SELECTED_FLAG_CHANGED, ListMainPresenter::SELECTED_ENERGY_CHANGED,
                                ListMainPresenter::SELECTED_TIME_CHANGED, ListMainPresenter::SELECTED_TAG_CHANGED,
                                ListMainPresenter::SELECTED_DATE_CHANGED});
    // Project b has no filter of its own, so its list is shown as it is. The seven selections are
    // announced although only the flag was set before, so a view refreshes each of its filter
    // fields.
    presenter.setTasks(b);
    EXPECT_FALSE(presenter.hasFilters());
    EXPECT_EQ(presenter.tasks(), b);
    EXPECT_EQ(heard.all,
              (Texts{"selectedPersonChanged", "selectedContextChanged", "selectedFlagChanged", "selectedEnergyChanged",
                     "selectedTimeChanged", "selectedTagChanged", "selectedDateChanged"}));

    // Coming back to a restores its filter: Blue is selected again and only a1 of its two tasks is
    // shown.
    presenter.setTasks(a);
    EXPECT_EQ(presenter.selectedFlag(), blue);
    ASSERT_EQ(presenter.tasks()->length(), 1u);
    EXPECT_EQ(presenter.tasks()->getItemAt(0)->id(), std::optional<std::string>("a1"));
    EXPECT_EQ(presenter.itemName(), "Project a");
}

TEST_F(MultiListTest, OnlyANewSectionOfItsOwnWithAnItemIsTaken)
{
    Announced heard(presenter, {MultiListPresenter::ITEM_CHANGED});
    auto own = std::make_shared<Section>(std::string("projects-tasks"), std::string("p1"));

    presenter.setCurrentSection(own);
    EXPECT_EQ(heard.all.size(), 1u);
    // None of these four is taken: the section already held, one of this screen without an item,
    // one of another screen, and null. The earlier section stays.
    presenter.setCurrentSection(own);
    presenter.setCurrentSection(std::make_shared<Section>(std::string("projects")));
    presenter.setCurrentSection(std::make_shared<Section>(std::string("context-tasks"), std::string("c1")));
    presenter.setCurrentSection(nullptr);
    EXPECT_EQ(heard.all.size(), 1u);
    EXPECT_EQ(presenter.currentSection(), own);

    presenter.setCurrentSection(std::make_shared<Section>(std::string("projects"), std::string("p2")));
    EXPECT_EQ(heard.all.size(), 2u) << "the global state's id of the same screen";
}

TEST_F(MultiListTest, InlineHelpWithoutProjectsOrWithAnEmptyOne)
{
    EXPECT_FALSE(presenter.showInlineHelp());
    // Before this there were no items at all and no help. An empty list is a known answer, so now
    // the help shows.
    auto none = projects(0);
    presenter.setItems(none);
    EXPECT_TRUE(presenter.showInlineHelp());
    EXPECT_FALSE(presenter.showingItems());

    auto two = projects(2);
    presenter.setItems(two);
    EXPECT_FALSE(presenter.showInlineHelp()) << "no list of a project yet";
    // With projects present the help depends on the chosen one: an empty project shows it, a
    // project with a task does not.
    presenter.setTasks(projectList("a"));
    EXPECT_TRUE(presenter.showInlineHelp());
    presenter.setTasks(projectList("b", {flagged("b1", 0)}));
    EXPECT_FALSE(presenter.showInlineHelp());
    EXPECT_TRUE(presenter.showingItems());
}

TEST_F(MultiListTest, ItemsAreAnnouncedWhenTheirLengthChanges)
{
    auto items = projects(2);
    Announced heard(presenter, {MultiListPresenter::ITEMS_CHANGED});
    presenter.setItems(items);
    // Setting the same list again announces nothing.
    presenter.setItems(items);
    EXPECT_EQ(heard.all.size(), 1u);

    items->setItemAt(std::make_shared<model::Project>(), 0);
    EXPECT_EQ(heard.all.size(), 1u) << "a replaced item keeps the length";
    // The length goes from 2 to 3 and back to 2. Each change is announced, which makes three with
    // the first.
    items->addItem(std::make_shared<model::Project>());
    items->removeItemAt(0);
    EXPECT_EQ(heard.all.size(), 3u);
}

TEST(GroupingFiltersTest, AContextOrTagScreenOffersNoFilterOfItsOwnKind)
{
    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    ContextsMainPresenter contexts(app);
    TagsMainPresenter tags(app);
    ProjectsMainPresenter projects(app);

    // A null pointer, not an empty list, says that a filter kind is not offered: a screen that
    // groups by context does not filter by it.
    EXPECT_EQ(contexts.contexts(), nullptr);
    EXPECT_NE(contexts.tags(), nullptr);
    EXPECT_EQ(tags.tags(), nullptr);
    EXPECT_NE(tags.contexts(), nullptr);
    for (IFilterPresenter* offered : {static_cast<IFilterPresenter*>(&projects)}) {
        EXPECT_NE(offered->contexts(), nullptr);
        EXPECT_NE(offered->tags(), nullptr);
        EXPECT_NE(offered->flags(), nullptr);
    }
    // Each grouping presenter names the id property its lists are grouped by.
    EXPECT_EQ(contexts.listIdProperty(), "contextId");
    EXPECT_EQ(tags.listIdProperty(), "tagId");
    EXPECT_EQ(projects.listIdProperty(), "projectId");
}

TEST(SearchPresenterTest, AnEmptySearchIsSentAndTheHelpGoesForGood)
{
    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    Requests sent(app);
    SearchMainPresenter presenter(app);
    Announced heard(presenter, {SearchMainPresenter::SEARCH_CHANGED});
    EXPECT_TRUE(presenter.showInlineHelp());

    // Empty text is searched for like any other. One search sends two requests: the search itself,
    // then the navigation that carries the text as the section's item.
    presenter.search("");
    // Stands in for the answer, here without results. The help stays away because a search was
    // made, not because something was found.
    presenter.setTasks(std::make_shared<TaskList>());

    ASSERT_EQ(sent.types(), (Texts{"TaskCollectionEvent.SEARCH", "NavigationEvent.GO_TO"}));
    EXPECT_EQ(sent.all[0].searchString, std::optional<std::string>(""));
    EXPECT_EQ(sent.all[1].section->id(), std::optional<std::string>("search"));
    EXPECT_EQ(sent.all[1].section->itemText(), std::optional<std::string>(""));
    EXPECT_EQ(heard.all.size(), 1u);
    EXPECT_FALSE(presenter.showInlineHelp()) << "also with no results";

    presenter.search(" milk ");
    // Entry 2 is the second search, since the first one sent entries 0 and 1.
    EXPECT_EQ(sent.all[2].searchString, std::optional<std::string>(" milk ")) << "used as typed";
    EXPECT_FALSE(presenter.showInlineHelp());
}

class FuturePresenterTest : public ::testing::Test
{
protected:
    // Position 0 is the past and 1 is today. Each call makes new day objects with the same ids,
    // which the test of a replaced strip relies on.
    static std::shared_ptr<FutureDatesList> strip(platform::date::TimePoint now)
    {
        return std::make_shared<FutureDatesList>(
            std::vector<std::shared_ptr<FutureDate>>{FutureDate::makePast(now), FutureDate::makeToday(now)});
    }
    // Carries no day, as on a plain visit to the screen.
    std::shared_ptr<Section> future() { return std::make_shared<Section>(std::string("future")); }

    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    Requests sent{app};
    FutureMainPresenter presenter{app};
};

TEST_F(FuturePresenterTest, TheFirstVisitChoosesThePastOnce)
{
    presenter.setCurrentSection(future());
    EXPECT_TRUE(sent.all.empty()) << "no strip yet";

    auto days = strip(loop.now());
    presenter.setDates(days);
    Announced heard(presenter, {FutureMainPresenter::ITEM_SELECTED_CHANGED});
    // Now there is a strip, no chosen day and no list, so the presenter picks the past itself and
    // asks for it.
    presenter.setCurrentSection(future());

    ASSERT_EQ(sent.types(), Texts{"NavigationEvent.GO_TO"});
    EXPECT_EQ(sent.all[0].section->id(), std::optional<std::string>("future"));
    EXPECT_EQ(sent.all[0].section->futureDate(), days->getItemAt(0)) << "the day itself";
    EXPECT_EQ(presenter.selectedDate()->id(), "PAST");
    EXPECT_EQ(heard.all.size(), 1u);

    // Choosing the day that is already selected sends nothing.
    presenter.selectDay(days->getItemAt(0));
    EXPECT_EQ(sent.all.size(), 1u);
    // From here a list is on show, so another plain visit leaves the chosen day alone. Picking a
    // different day still sends a request.
    presenter.setTasks(std::make_shared<model::TaskList>());
    presenter.setCurrentSection(future());
    EXPECT_EQ(sent.all.size(), 1u) << "a list is shown";
    presenter.selectDay(days->getItemAt(1));
    EXPECT_EQ(sent.all.size(), 2u);
}

TEST_F(FuturePresenterTest, AReplacedStripKeepsTheDayById)
{
    presenter.setDates(strip(loop.now()));
    presenter.selectDay(presenter.dates()->getItemAt(1));
    // The same days as new objects, so the presenter can find the selected one only by its id.
    auto again = strip(loop.now());
    Announced heard(presenter, {FutureMainPresenter::ITEM_SELECTED_CHANGED, FutureMainPresenter::DATES_CHANGED});

    presenter.setDates(again);

    EXPECT_EQ(presenter.selectedDate(), again->getItemAt(1));
    // The selection is moved to the new object before the strip is announced, so a listener to the
    // dates already reads a day that belongs to them.
    EXPECT_EQ(heard.all, (Texts{"itemSelectedChanged", "datesChanged"}));
    // Losing the strip keeps the last day selected.
    presenter.setDates(nullptr);
    EXPECT_EQ(presenter.selectedDate(), again->getItemAt(1));
}

TEST_F(FuturePresenterTest, TheDaysListTellsWhetherItHasTasks)
{
    Announced heard(presenter, {FutureMainPresenter::TASKS_CHANGE, FutureMainPresenter::ITEMS_EXIST_CHANGED});
    auto list = std::make_shared<model::TaskList>();
    presenter.setTasks(list);
    // The repeated list is not announced again: one change of tasks is expected below.
    presenter.setTasks(list);
    EXPECT_TRUE(presenter.showInlineHelp());

    // The presenter follows the list it was given: the first item ends the help and is announced
    // without another call to setTasks.
    list->addItem(flagged("x", 0));

    EXPECT_FALSE(presenter.showInlineHelp());
    EXPECT_EQ(heard.all, (Texts{"tasksChange", "itemsExistChanged"}));
    // A blank title and a missing task are dropped without a request.
    presenter.addTask("  ");
    presenter.taskSelected(nullptr);
    EXPECT_TRUE(sent.all.empty());
}

class TrashPresenterTest : public ::testing::Test
{
protected:
    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    // Both presenters send to this one dispatcher, so their requests are recorded together in the
    // order of the calls.
    Requests sent{app};
    TrashMainPresenter trash{app};
    ArchivesMainPresenter archives{app};
};

TEST_F(TrashPresenterTest, BulkActionsNeedASelectionButEmptyingDoesNot)
{
    // Emptying works before there is a list; the request then names no items.
    trash.empty();
    ASSERT_EQ(sent.types(), Texts{"BulkEditEvent.EMPTY_TRASH"});
    EXPECT_TRUE(sent.all[0].items.empty());

    auto list = std::make_shared<TaskList>(std::vector<TaskPtr>{flagged("a", 0), flagged("b", 0), flagged("c", 0)});
    trash.setItems(list);
    archives.setItems(list);
    sent.clear();
    // There are tasks but none is selected, so neither call sends anything.
    trash.undelete();
    archives.deleteTasks();
    EXPECT_TRUE(sent.all.empty());

    // Selected as c, then a, but the request lists a, then c: the order of the list counts, not
    // that of selecting.
    list->getItemAt(2)->setSelected(true);
    list->getItemAt(0)->setSelected(true);
    trash.undelete();
    archives.deleteTasks();
    // Takes the whole list, whatever is selected.
    trash.empty();
    ASSERT_EQ(sent.types(), (Texts{"BulkEditEvent.RESTORE", "BulkEditEvent.DELETE", "BulkEditEvent.EMPTY_TRASH"}));
    EXPECT_EQ(sent.all[0].items, (std::vector<TaskPtr>{list->getItemAt(0), list->getItemAt(2)}));
    EXPECT_EQ(sent.all[1].items, sent.all[0].items);
    EXPECT_EQ(sent.all[2].items, list->items());
}

TEST_F(TrashPresenterTest, ItemsAndEditModeAreAnnounced)
{
    Announced heard(trash, {PlainListPresenter::ITEMS_CHANGED, PlainListPresenter::ITEMS_EXIST_CHANGED,
                            PlainListPresenter::EDIT_STATE_CHANGED, PlainListPresenter::EDIT_MODE_CHANGED});
    // Without a list neither the list nor the help is shown; the help needs a list that is known
    // to be empty.
    EXPECT_FALSE(trash.showList());
    EXPECT_FALSE(trash.showInlineHelp());
    auto list = std::make_shared<TaskList>();
    trash.setItems(list);
    trash.setItems(list);
    EXPECT_TRUE(trash.showInlineHelp());
    list->addItem(flagged("a", 0));
    EXPECT_TRUE(trash.showList());

    trash.setEditMode(true);
    list->getItemAt(0)->setSelected(true);
    platform::events::Event navigation(events::NavigationEvent::GO_BACK);
    // The second call finds edit mode already ended, so the mode change appears once in the
    // expected texts. Leaving also drops the selection.
    trash.navigationChangeHandler(navigation);
    trash.navigationChangeHandler(navigation);

    EXPECT_EQ(trash.editState(), "pull");
    EXPECT_FALSE(list->getItemAt(0)->selected());
    EXPECT_EQ(heard.all, (Texts{"itemsChanged", "itemsChanged", "itemsExistChanged", "editStateChanged",
                                "editStateChanged", "editModeChanged"}));
}

TEST_F(TrashPresenterTest, ARestoreResultClearsTheSelection)
{
    auto list = std::make_shared<TaskList>(std::vector<TaskPtr>{flagged("a", 0), flagged("b", 0)});
    trash.setItems(list);
    list->getItemAt(1)->setSelected(true);

    // A failed restore keeps the selection; only the result event sent next clears it. The
    // presenter hears both on the app's dispatcher.
    events::BulkEditStateEvent failed(events::BulkEditStateEvent::RESTORE_ERROR);
    app.dispatchEvent(failed);
    EXPECT_TRUE(list->getItemAt(1)->selected());
    events::BulkEditStateEvent restored(events::BulkEditStateEvent::RESTORE_RESULT);
    app.dispatchEvent(restored);
    EXPECT_FALSE(list->getItemAt(1)->selected());
}

} // namespace
} // namespace tivora::ui::views
