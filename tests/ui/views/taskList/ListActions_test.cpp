/*
 * Checks what the list presenters ask of the application when a user edits, orders, moves, opens,
 * prints or quickly adds tasks, with no screen involved. The presenters send their requests
 * through an event dispatcher, where a recorder keeps them for the tests to compare by type, tasks
 * and section. Changes of edit mode are heard on the presenter itself. Selection lives on the
 * tasks of the list, which the test and the presenter share, so a test marks tasks there first and
 * then calls the action.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/constants/NavigationSection.h"
#include "model/constants/Order.h"
#include "model/vos/Task.h"
#include "model/vos/lists/DelayedList.h"
#include "model/vos/lists/FutureList.h"
#include "model/vos/lists/InboxList.h"
#include "model/vos/lists/NextList.h"
#include "model/vos/lists/ProjectList.h"
#include "model/vos/lists/TodayList.h"
#include "model/vos/lists/WaitingList.h"
#include "platform/loop/ManualRunLoop.h"
#include "shell/CSSEmbeddedAsset.h"
#include "ui/model/FutureDate.h"
#include "ui/views/taskList/Recorded.h"
#include "ui/views/taskList/backburner/BackburnerMainPresenter.h"
#include "ui/views/taskList/contexts/ContextsMainPresenter.h"
#include "ui/views/taskList/future/FutureMainPresenter.h"
#include "ui/views/taskList/inbox/InboxListMainPresenter.h"
#include "ui/views/taskList/next/NextListMainPresenter.h"
#include "ui/views/taskList/projects/ProjectsMainPresenter.h"
#include "ui/views/taskList/search/SearchMainPresenter.h"
#include "ui/views/taskList/tags/TagsMainPresenter.h"
#include "ui/views/taskList/today/TodayListMainPresenter.h"
#include "ui/views/taskList/waiting/WaitingMainPresenter.h"

namespace tivora::ui::views {
namespace {

using model::Order;
using model::Task;
using model::TaskList;
using testing::Announced;
using testing::Requests;
using Texts = std::vector<std::string>;
using TaskPtr = std::shared_ptr<Task>;
using NS = model::NavigationSection;

// Every picture the sheet would register is found, named after its style.
shell::CSSEmbeddedAsset everyPicture()
{
    // The selector is appended to "asset", so ".pickerIconNext" becomes "asset.pickerIconNext",
    // the form the expected names below have.
    return shell::CSSEmbeddedAsset([](const std::string& selector) { return ImageClassRef("asset" + selector); });
}

// Builds t0, t1 and so on with falling priorities: four tasks get 100, 99, 98 and 97, so the order
// in the list matches the priority. Counts above 101 would make the difference negative and wrap
// it to a huge unsigned value.
std::vector<TaskPtr> numbered(int count)
{
    std::vector<TaskPtr> tasks;
    for (int i = 0; i < count; ++i) {
        auto task = std::make_shared<Task>();
        task->setId("t" + std::to_string(i));
        task->setTitle("t" + std::to_string(i));
        task->setPriority(static_cast<std::uint32_t>(100 - i));
        tasks.push_back(task);
    }
    return tasks;
}

// Dereferences the id without a check, so the tasks passed in must all have one.
Texts ids(const std::vector<TaskPtr>& tasks)
{
    Texts out;
    for (const auto& task : tasks)
        out.push_back(*task->id());
    return out;
}

// Gives the tests a Today presenter over a list of t0 to t3. The dispatcher is declared before the
// recorder and the presenter that are built on it, and so also outlives them.
class ListActionsTest : public ::testing::Test
{
protected:
    ListActionsTest()
    {
        list = std::make_shared<model::TodayList>(numbered(4), std::string("today"), std::string("u1"));
        presenter.setTasks(list);
    }
    // Adds marks and clears none, so an earlier selection stays unless something else removes it.
    // The indexes are positions in the list.
    void select(const std::vector<std::size_t>& at)
    {
        for (auto i : at)
            list->getItemAt(i)->setSelected(true);
    }

    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    Requests sent{app};
    TodayListMainPresenter presenter{app};
    std::shared_ptr<TaskList> list;
};

// Entering announces a change of state alone; leaving announces the state first and the end of the
// mode second. Leaving also takes the editable mark and the selection off the tasks, so nothing
// stays selected for a later action.
TEST_F(ListActionsTest, EditModeAnnouncesItsStateAndOnLeavingItsEnd)
{
    Announced heard(presenter, {ListMainPresenter::EDIT_STATE_CHANGED, ListMainPresenter::EDIT_MODE_CHANGED});

    presenter.setEditMode(true);
    EXPECT_EQ(presenter.editState(), "push");
    EXPECT_EQ(heard.all, Texts{"editStateChanged"});
    EXPECT_TRUE(list->getItemAt(0)->editable());
    select({1});

    presenter.setEditMode(false);
    EXPECT_EQ(presenter.editState(), "pull");
    EXPECT_EQ(heard.all, (Texts{"editStateChanged", "editStateChanged", "editModeChanged"}));
    EXPECT_FALSE(list->getItemAt(0)->editable());
    EXPECT_FALSE(list->getItemAt(1)->selected());
}

TEST_F(ListActionsTest, NavigationEndsOnlyAnEditModeThatIsOn)
{
    Announced heard(presenter, {ListMainPresenter::EDIT_MODE_CHANGED});
    // A plain event that carries just the type, so the handler has to work without any details of
    // the navigation.
    platform::events::Event navigation(events::NavigationEvent::GO_TO);

    // With edit mode off the handler must stay silent, or each change of screen would announce an
    // end that did not happen.
    presenter.navigationChangeHandler(navigation);
    EXPECT_TRUE(heard.all.empty());
    presenter.setEditMode(true);
    presenter.navigationChangeHandler(navigation);
    EXPECT_EQ(presenter.editState(), "pull");
    EXPECT_EQ(heard.all, Texts{"editModeChanged"});
}

TEST_F(ListActionsTest, OrderActionsSendTheChangedCopiesOrNothing)
{
    struct Case
    {
        const char* order;
        std::vector<std::size_t> selected;
        Texts changed;
    };
    // The ids are those of the tasks whose place changes, in their new order. From t0 t1 t2 t3,
    // moving t2 first gives t2 t0 t1 t3; t3 keeps its place and is left out. Moving t2 up swaps it
    // with t1, so two tasks are sent. The last three cases select tasks that already stand at the
    // end they are sent to, so nothing changes.
    const std::vector<Case> cases = {
        {Order::FIRST, {2}, {"t2", "t0", "t1"}},
        {Order::LAST, {1}, {"t2", "t3", "t1"}},
        {Order::UP, {2}, {"t2", "t1"}},
        {Order::DOWN, {2}, {"t3", "t2"}},
        {Order::UP, {0}, {}},
        {Order::FIRST, {0, 1}, {}},
        {Order::LAST, {3}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.order) + " with " + std::to_string(c.selected.size()) + " selected");
        // All cases share one list and select() clears nothing, so each case relies on the marks
        // of the one before being gone once edit mode is set again.
        presenter.setEditMode(true);
        select(c.selected);
        // Cleared after the set-up, so that what is checked comes from orderTasks() alone.
        sent.clear();

        presenter.orderTasks({c.order, "", std::nullopt});

        if (c.changed.empty()) {
            EXPECT_TRUE(sent.all.empty());
            continue;
        }
        // Stops the test here if nothing was sent, since the next line would otherwise index an
        // empty list.
        ASSERT_EQ(sent.types(), Texts{"BulkEditEvent.ORDER"});
        EXPECT_EQ(ids(sent.all[0].items), c.changed);
        // The copies have the same ids as the list's tasks, so this tells them apart by object.
        // Because the list keeps its own tasks unchanged, the next case starts again from t0 to
        // t3.
        for (const auto& copy : sent.all[0].items)
            EXPECT_FALSE(list->contains(copy)) << "the list's own tasks are not touched";
    }
}

TEST_F(ListActionsTest, InsertMarksTheUnselectedEditableTasksShown)
{
    presenter.setEditMode(true);
    select({1});

    // Inserting takes two steps: this action just marks the tasks the selection can be placed
    // after, and sends no request. With t1 selected, t0, t2 and t3 are marked; t1 cannot be its
    // own target.
    presenter.orderTasks({Order::INSERT, "", std::nullopt});

    EXPECT_TRUE(sent.all.empty());
    std::vector<bool> insertable;
    for (const auto& task : *list)
        insertable.push_back(task->insertable());
    EXPECT_EQ(insertable, (std::vector<bool>{true, false, true, true}));
}

TEST_F(ListActionsTest, MovesSendTheSelectedTasksInListOrder)
{
    presenter.moveTasks({NS::NEXT, "Next", std::nullopt});
    EXPECT_TRUE(sent.all.empty()) << "nothing selected";

    // Selected as 3, then 1, yet sent as t1, t3: the order comes from the list and not from the
    // order of selection. The second move below finds the same two tasks, so sending a move must
    // leave the selection in place.
    select({3, 1});
    presenter.moveTasks({NS::NEXT, "Next", std::nullopt});
    presenter.moveTasks({NS::TRASH, "Trash", std::nullopt});

    // Trash is a move target like the others, but it becomes a delete request, which carries no
    // section.
    ASSERT_EQ(sent.types(), (Texts{"BulkEditEvent.MOVE", "BulkEditEvent.DELETE"}));
    EXPECT_EQ(ids(sent.all[0].items), (Texts{"t1", "t3"}));
    ASSERT_TRUE(sent.all[0].section);
    EXPECT_EQ(sent.all[0].section->id(), std::optional<std::string>("next"));
    EXPECT_FALSE(sent.all[0].section->hasItem());
    EXPECT_EQ(ids(sent.all[1].items), (Texts{"t1", "t3"}));
    EXPECT_FALSE(sent.all[1].section);
}

TEST_F(ListActionsTest, NothingIsSentBeforeAList)
{
    // This presenter shares the fixture's dispatcher, so the recorder would hear anything it sent.
    // Without a list its actions must return quietly, and it shows neither the list nor the inline
    // help.
    TodayListMainPresenter empty(app);
    empty.addTask("Buy milk");
    empty.moveTasks({NS::TRASH, "Trash", std::nullopt});
    empty.orderTasks({Order::FIRST, "", std::nullopt});
    empty.taskSelected(nullptr);

    EXPECT_TRUE(sent.all.empty());
    EXPECT_FALSE(empty.showList());
    EXPECT_FALSE(empty.showInlineHelp());
}

TEST_F(ListActionsTest, ViewBackAndPrintAreRequests)
{
    presenter.taskSelected(list->getItemAt(2));
    presenter.goBack();
    presenter.print();

    ASSERT_EQ(sent.types(), (Texts{"TaskEvent.VIEW", "NavigationEvent.GO_BACK", "print"}));
    EXPECT_EQ(sent.all[0].task, list->getItemAt(2));
    // The by-value cast throws if the print request carries anything but a task list pointer,
    // which fails the test. Pointers are compared, so it must be the presenter's own list.
    EXPECT_EQ(std::any_cast<std::shared_ptr<TaskList>>(sent.all[2].content), list);
}

// Each presenter's move targets with their labels and pictures, and the order actions.
TEST(ListOptionsTest, EveryPresenterOffersItsTargetsInOrder)
{
    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    // Declared before the presenters, which are given its address, so it is still there when they
    // are destroyed.
    auto pictures = everyPicture();
    InboxListMainPresenter inbox(app);
    TodayListMainPresenter today(app);
    NextListMainPresenter next(app);
    BackburnerMainPresenter backburner(app);
    WaitingMainPresenter waiting(app);
    ProjectsMainPresenter projects(app);
    ContextsMainPresenter contexts(app);
    TagsMainPresenter tags(app);
    SearchMainPresenter search(app);
    struct Case
    {
        const char* name;
        ListMainPresenter& presenter;
        Texts targets;
    };
    // Today, Next and Back Burner leave themselves out of their own targets. Waiting offers just
    // the trash, and Search nothing at all, which is why showMove() is false for it.
    const std::vector<Case> cases = {
        {"inbox", inbox, {"next Next", "today Today", "backburner Back Burner", "trash Trash"}},
        {"today", today, {"next Next", "backburner Back Burner", "trash Trash"}},
        {"next", next, {"today Today", "backburner Back Burner", "trash Trash"}},
        {"backburner", backburner, {"next Next", "today Today", "trash Trash"}},
        {"waiting", waiting, {"trash Trash"}},
        {"projects", projects, {"today Today", "backburner Back Burner", "trash Trash"}},
        {"contexts", contexts, {"today Today", "backburner Back Burner", "trash Trash"}},
        {"tags", tags, {"today Today", "backburner Back Burner", "trash Trash"}},
        {"search", search, {}},
    };
    const std::map<std::string, std::string> icons = {{"next", "asset.pickerIconNext"},
                                                      {"today", "asset.pickerIconToday"},
                                                      {"backburner", "asset.pickerIconBackburner"},
                                                      {"trash", "asset.pickerIconTrash"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.presenter.setAssets(&pictures);
        auto first = c.presenter.moveOptions();
        Texts shown;
        for (const auto& option : first) {
            shown.push_back(option.id + " " + option.label);
            // Checked before the picture's name is read through the pointer. The lookup by id then
            // throws for a target that has no entry in `icons`.
            ASSERT_TRUE(option.icon);
            EXPECT_EQ(option.icon->assetName(), icons.at(option.id));
        }
        EXPECT_EQ(shown, c.targets);
        // Search has no options, and front() on an empty list is undefined, so this part is
        // skipped for it. For the others a label is changed in the returned options and must not
        // show up in the next read.
        if (!first.empty()) {
            first.front().label = "changed";
            EXPECT_NE(c.presenter.moveOptions().front().label, "changed") << "each read is a new array";
        }
    }
    EXPECT_FALSE(search.showMove());
    EXPECT_TRUE(today.showMove());

    Texts orders;
    // Joins id, label and picture name into one text per action, so a single comparison also
    // covers the order of the actions.
    for (const auto& option : today.orderOptions())
        orders.push_back(option.id + " " + option.label + " " + option.icon->assetName());
    EXPECT_EQ(orders,
              (Texts{"FIRST First asset.pickerIconFirst", "LAST Last asset.pickerIconLast", "UP Up asset.pickerIconUp",
                     "DOWN Down asset.pickerIconDown", "INSERT Insert after... asset.pickerIconinsert"}));
}

// Quick add through each kind of list: the trimmed title, the list's defaults and the
// list's user.
TEST(QuickAddTest, EveryListGivesItsDefaults)
{
    platform::loop::ManualRunLoop loop;
    platform::events::EventDispatcher app;
    Requests sent(app);
    const std::string user = "u1";
    auto project = std::make_shared<model::ProjectList>(std::vector<TaskPtr>{}, std::string("projects"), user);
    project->setProjectId(std::string("p1"));
    project->setProjectName(std::string("House"));
    // Two days of 86,400,000 ms are added to the loop's time, so the day lies ahead and a task
    // wrongly scheduled for today would not match.
    auto day = ui::FutureDate::makeDay(platform::date::fromMs(platform::date::toMs(loop.now()) + 2 * 86'400'000));
    auto future = std::make_shared<model::FutureList>(std::vector<TaskPtr>{}, std::string("future"), user);
    future->setDate(day);
    InboxListMainPresenter inbox(app);
    TodayListMainPresenter today(app);
    NextListMainPresenter next(app);
    BackburnerMainPresenter backburner(app);
    ProjectsMainPresenter projects(app);
    FutureMainPresenter days(app);
    inbox.setTasks(std::make_shared<model::InboxList>(std::vector<TaskPtr>{}, std::string("inbox"), user));
    today.setTasks(std::make_shared<model::TodayList>(std::vector<TaskPtr>{}, std::string("today"), user));
    next.setTasks(std::make_shared<model::NextList>(std::vector<TaskPtr>{}, std::string("next"), user));
    backburner.setTasks(std::make_shared<model::DelayedList>(std::vector<TaskPtr>{}, std::string("backburner"), user));
    projects.setTasks(project);
    days.setTasks(future);
    // The presenters have different types, so each case wraps its own in a function, paired with a
    // check of the defaults that kind of list gives. The lambdas refer to the presenters and the
    // day by reference and run while those are still in scope.
    struct Case
    {
        const char* name;
        std::function<void(const std::string&)> add;
        std::function<void(const Task&)> check;
    };
    const std::vector<Case> cases = {
        {"inbox", [&](const std::string& t) { inbox.addTask(t); },
         [](const Task& task) {
             // The inbox is the one list here whose tasks start unprocessed; adding through any of
             // the others marks them processed.
             EXPECT_FALSE(task.isProcessed());
             EXPECT_FALSE(task.isToday());
         }},
        {"today", [&](const std::string& t) { today.addTask(t); },
         [](const Task& task) {
             EXPECT_TRUE(task.isProcessed());
             EXPECT_TRUE(task.isToday());
         }},
        {"next", [&](const std::string& t) { next.addTask(t); },
         [](const Task& task) {
             // Next has no mark of its own: it is a processed task that is neither for today nor
             // delayed.
             EXPECT_TRUE(task.isProcessed());
             EXPECT_FALSE(task.isToday());
             EXPECT_FALSE(task.isDelayed());
         }},
        {"backburner", [&](const std::string& t) { backburner.addTask(t); },
         [](const Task& task) {
             EXPECT_TRUE(task.isProcessed());
             EXPECT_TRUE(task.isDelayed());
         }},
        {"project", [&](const std::string& t) { projects.addTask(t); },
         [](const Task& task) {
             EXPECT_TRUE(task.isProcessed());
             // Both the id and the name must come over from the list, where they were set
             // separately above.
             EXPECT_EQ(task.projectId(), std::optional<std::string>("p1"));
             EXPECT_EQ(task.projectName(), std::optional<std::string>("House"));
         }},
        {"future day", [&](const std::string& t) { days.addTask(t); },
         [&](const Task& task) {
             EXPECT_TRUE(task.isProcessed());
             EXPECT_EQ(task.localScheduleDate(), std::optional(day->date()));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // A title of nothing but spaces, tabs or line breaks is empty once trimmed, so no request
        // may be sent. These calls come first so that the single ADD expected below can stem just
        // from the real title.
        c.add("   ");
        c.add("\t\n");
        EXPECT_TRUE(sent.all.empty());

        c.add("  Buy milk ");

        ASSERT_EQ(sent.types(), Texts{"TaskEvent.ADD"});
        const auto& task = *sent.all[0].task;
        EXPECT_EQ(task.title(), std::optional<std::string>("Buy milk"));
        EXPECT_EQ(task.userId(), std::optional<std::string>(user));
        c.check(task);
    }
}

} // namespace
} // namespace tivora::ui::views
