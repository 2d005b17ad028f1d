/*
 * Works the project, context and tag pickers inside the started phone application and checks what
 * a choice does to the task, the navigation and the database. The fixture stores its sample items
 * by dispatching requests, opens the editor on a task, and then acts through taps, drags and keys.
 * Outcomes are read from the presenter's working task, the state manager's current section, the
 * event types noted by Sent and queries on the database file. After an action the loop runs until
 * idle and frames are advanced, because a check made earlier could meet a slide halfway. A Sent
 * has to be created after the editor is opened, or it would also note the navigation that opening
 * dispatches.
 */
#include <QPointF>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "business/ProjectsManager.h"
#include "business/TagsManager.h"
#include "components/ToggleTapButton.h"
#include "components/events/GestureEvent.h"
#include "components/raw/TopBarEdit.h"
#include "events/ContextEvent.h"
#include "events/NavigationEvent.h"
#include "events/ProjectEvent.h"
#include "events/TagEvent.h"
#include "events/TaskEvent.h"
#include "model/constants/DatabaseSetup.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageView.h"
#include "platform/ui/components/DataGroup.h"
#include "shell/GlobalStateManager.h"
#include "support/FileQuery.h"
#include "support/ui/Finger.h"
#include "ui/renderers/DrillDownPickerRenderer.h"
#include "ui/views/taskEdit/EditorStandIn.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"
#include "ui/views/taskEdit/context/ContextEditItem.h"
#include "ui/views/taskEdit/context/ContextEditList.h"
#include "ui/views/taskEdit/project/ProjectEditItem.h"
#include "ui/views/taskEdit/project/ProjectEditList.h"

namespace tivora::ui::views {
namespace {

using Lines = std::vector<std::string>;
using NS = model::NavigationSection;

// The requests the pickers may send, as the application dispatcher hears them.
class Sent
{
public:
    // The handlers capture this object's address, so it must stay where it was built while they
    // are subscribed; the tests keep it as a local variable.
    explicit Sent(platform::events::EventDispatcher& dispatcher)
    {
        using namespace events;
        // The list is wider than what a single test expects. Comparing `types` with an exact list
        // therefore also proves that none of the other requests, such as a task save or a long
        // tap, was heard.
        for (const char* type :
             {NavigationEvent::GO_TO, NavigationEvent::GO_BACK, ProjectEvent::ADD, ProjectEvent::SAVE,
              ProjectEvent::REMOVE, ContextEvent::ADD, ContextEvent::SAVE, ContextEvent::REMOVE, TagEvent::ADD,
              TagEvent::SAVE, TagEvent::REMOVE, TaskEvent::ADD, TaskEvent::SAVE, components::GestureEvent::LONG_TAP})
            heard_.push_back(dispatcher.listen(
                type, [this](platform::events::Event& event) { types.push_back(event.type); }, 100));
    }
    // Types in the order heard, repeats included. Declared before the subscriptions, so it is
    // destroyed after them and a handler never outlives the list it appends to.
    Lines types;

private:
    std::vector<platform::events::Subscription> heard_;
};

// The phone's root with the real maps and a database in a temporary folder, its main
// view a stand-in holding the editor stack with the three pickers; the projects
// "Garden" and "Work", the context "Shed" and the tags "errands" and "calls" stored.
class PickersOnTheApp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app::PhoneSettings settings;
        // The content factory has to be in the settings before start() takes them; the view it
        // made is then fetched from the root.
        settings.content = [] { return std::make_unique<testing::MainStandIn>(); };
        phone.start(std::move(settings));
        main = dynamic_cast<testing::MainStandIn*>(phone.root->content());
        // A fatal failure in SetUp makes gtest skip the test's body, so the tests can use `main`
        // without checking it.
        ASSERT_TRUE(main);
        for (const char* name : {"Garden", "Work"})
            store<events::ProjectEvent, model::Project>(events::ProjectEvent::ADD, name);
        store<events::ContextEvent, model::Context>(events::ContextEvent::ADD, "Shed");
        for (const char* name : {"errands", "calls"})
            store<events::TagEvent, model::Tag>(events::TagEvent::ADD, name);
        frames(2);
    }

    // Stores an item the way the application is asked to, by a request on its dispatcher. Running
    // the loop until idle lets the work it starts finish before the next item is sent, and the
    // items are then found in the managers' lists.
    template <typename E, typename T> void store(const char* type, const std::string& name)
    {
        auto item = std::make_shared<T>();
        item->setName(name);
        E request(type, item);
        phone.app().dispatcher().dispatchEvent(request);
        phone.harness.loop().runUntilIdle();
    }
    // The held item of that name in a manager's list, or none.
    template <typename List>
    static typename List::Item named(const std::shared_ptr<List>& list, const std::string& name)
    {
        // The comparison is exact, including case, and the first match wins. Callers that
        // dereference the result directly must ask for a name that is stored.
        for (const auto& item : *list)
            if (item->name() == name)
                return item;
        return nullptr;
    }
    std::shared_ptr<model::Project> project(const std::string& name)
    {
        return named(phone.app().get<business::ProjectsManager>().projects(), name);
    }
    std::shared_ptr<model::Tag> tag(const std::string& name)
    {
        return named(phone.app().get<business::TagsManager>().tags(), name);
    }

    void frames(int count) { phone.harness.advanceFrames(count); }
    // Long enough for every slide on the way, each 0.7 s.
    void settle() { frames(200); }

    // Opens the editor on `task` at its menu, as a tapped row does, then goes to `screen`.
    void open(std::shared_ptr<model::Task> task, const std::string& screen)
    {
        // The task is set before the first navigation, so it is in place when the editor's screens
        // appear. Going by way of the menu gives Back and Cancel a menu to return to.
        phone.app().get<shell::GlobalStateManager>().setEditableTask(std::move(task));
        goTo(NS::TASK_EDIT_MAIN);
        goTo(screen);
    }
    void goTo(const std::string& screen)
    {
        events::NavigationEvent request(events::NavigationEvent::GO_TO, false, false, screen);
        phone.app().dispatcher().dispatchEvent(request);
        // Waits out the slide, so the next request or tap meets a screen at rest.
        settle();
    }
    std::shared_ptr<model::Task> taskIn(const std::string& project)
    {
        auto task = std::make_shared<model::Task>();
        task->setTitle("Mow the lawn");
        // An empty or unknown name finds no project and leaves the task without one. A found
        // project gives both its id and its name, which the task holds separately.
        if (auto held = this->project(project)) {
            task->setProjectId(held->id());
            task->setProjectName(*held->name());
        }
        return task;
    }

    // The editor's working copy, once a screen has built the presenter.
    const model::Task& working() { return *phone.app().registry().find<TaskEditPresenter>()->task(); }
    ProjectEditList& projectList() { return stackScreen<ProjectEditList, ProjectEditMain>(); }
    ProjectEditItem& projectItem() { return stackScreen<ProjectEditItem, ProjectEditMain>(); }
    ContextEditList& contextList() { return stackScreen<ContextEditList, ContextEditMain>(); }
    TagEdit& tagEdit() { return main->screen<TagEdit>(); }
    template <typename T, typename Stack> T& stackScreen()
    {
        // Searches by type among all the stack's elements, shown or not, so a test can also look
        // at a screen that has not been opened yet. A missing screen throws, which gtest reports
        // as a failure of the test.
        for (auto* view : main->screen<Stack>().elements())
            if (auto* typed = dynamic_cast<T*>(view))
                return *typed;
        throw std::logic_error("no such screen");
    }

    // The section the navigator shows and the screen each stack on the way shows.
    std::string current() { return phone.app().get<shell::GlobalStateManager>().currentSection()->id().value_or(""); }
    std::string shownInEditor() { return main->editor().selectedElement()->name(); }

    // Taps the middle of the element's own box (a button's hit area reaches beyond it).
    void tap(const platform::ui::LightElement& target)
    {
        const QPointF centre =
            target.localToGlobal(QPointF(target.getLayoutBoundsWidth() / 2, target.getLayoutBoundsHeight() / 2));
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(centre);
        finger.release(centre);
        // First the work that the tap set off, then the slides that may follow from it.
        phone.harness.loop().runUntilIdle();
        settle();
    }
    // Taps a button of a screen's top bar inside the bar: the editor's Done button is
    // taller than the bar at the lower densities.
    void tapBar(const components::raw::TopBarEdit& bar, bool done)
    {
        // Done is the bar's right button and Cancel its left one.
        const auto& button = done ? *bar.rightButton() : *bar.leftButton();
        // The x comes from the button's middle and the y from the bar's. The button's top edge is
        // mapped to the stage, then moved by half the bar's height less the button's y in the bar.
        // With a bar 48 high and a button at y -8, the move is 24 + 8 = 32, which ends 24 below
        // the bar's top.
        const QPointF centre = button.localToGlobal(QPointF(button.getLayoutBoundsWidth() / 2, 0)) +
                               QPointF(0, bar.getLayoutBoundsHeight() / 2 - button.y());
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(centre);
        finger.release(centre);
        phone.harness.loop().runUntilIdle();
        settle();
    }
    template <typename S> void done(S& screen) { tapBar(*screen.topBar(), true); }
    template <typename S> void cancel(S& screen) { tapBar(*screen.topBar(), false); }
    template <typename S> void type(S& screen, const QString& text)
    {
        // Replaces the whole text and needs no focus or window; the add button is then tapped. The
        // return key has its own test below.
        screen.input()->setText(text);
        tap(*screen.inputBar()->rightButton());
    }
    template <typename S> renderers::DrillDownPickerRenderer& row(S& screen, int index)
    {
        // Index 0 is the prompt in the project and context lists, so stored items start at 1. The
        // renderer is looked up at each call, as the list may have changed since the last one.
        return dynamic_cast<renderers::DrillDownPickerRenderer&>(*screen.list()->dataGroup()->rendererAt(index));
    }
    template <typename S> QString rowLabel(S& screen, int index) { return row(screen, index).label(); }
    // Drags the slider's thumb past the end of the track and lets it go.
    template <typename S> void slideToDelete(S& screen)
    {
        auto* thumb = screen.slider()->thumb();
        // In a helper, a failed ASSERT leaves only the helper; the calling test carries on with
        // its next line.
        ASSERT_TRUE(thumb);
        const QPointF start = thumb->localToGlobal(QPointF(thumb->width() / 2, thumb->height() / 2));
        // The end lies 40 beyond the slider's right edge, so the drag does not depend on stopping
        // exactly at the end of the track.
        const QPointF end = screen.slider()->localToGlobal(QPointF(screen.slider()->width() + 40, thumb->height() / 2));
        ::tivora::testing::ui::Finger finger(phone.harness);
        finger.press(start);
        // The way is split into ten equal moves: over a distance of 300 each one is 30. The slider
        // thus sees a drag rather than one jump.
        finger.moveBy((end - start) / 10, 10);
        finger.release(end);
        phone.harness.loop().runUntilIdle();
        settle();
    }
    Lines column(const std::string& sql)
    {
        // Reads the database file itself and not the managers' lists, so a result proves what was
        // stored and not just what is held in memory.
        return test::queryColumn(phone.folder.path() / "storage" / model::DatabaseSetup::DB_NAME, sql);
    }

    app::testing::PhoneFixture phone;
    // Not owned: it points to the content of the phone's root and is valid while `phone` is.
    testing::MainStandIn* main = nullptr;
};

TEST_F(PickersOnTheApp, TheWalkToTheListGivesEachScreenOnTheWayThePresenterOnce)
{
    open(taskIn("Work"), NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(current(), NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(shownInEditor(), NS::PROJECTS_EDIT);
    ASSERT_TRUE(projectList().model());
    EXPECT_FALSE(projectList().injected()) << "given its presenter by its stack, which does not mark it";
    // The item screen exists in the stack from the start but has no presenter until it is opened.
    EXPECT_FALSE(projectItem().model()) << "not shown yet";
    EXPECT_EQ(projectList().topBar()->title(), "Projects");
    EXPECT_EQ(projectList().projectInput()->prompt(), "New project");
    EXPECT_EQ(projectList().inputBar()->rightLabel(), "Add");
    // The prompt, then the manager's order; the task's project is selected.
    ASSERT_EQ(projectList().projectList()->dataProvider()->length(), 3u);
    EXPECT_EQ(rowLabel(projectList(), 0), "- None -");
    // The index is read from the selection, so the test does not rely on the order in which the
    // manager lists the two projects.
    const int work = projectList().projectList()->selectedIndex();
    EXPECT_EQ(rowLabel(projectList(), work), "Work");
    EXPECT_TRUE(row(projectList(), work).selected());
}

TEST_F(PickersOnTheApp, ThePromptRowAloneHasNoDrillDownButton)
{
    // No project has an empty name, so this task is without one.
    open(taskIn(""), NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(projectList().projectList()->selectedIndex(), 0) << "a task without project selects the prompt";
    EXPECT_FALSE(row(projectList(), 0).drillDownButton()->isVisible());
    for (int index : {1, 2})
        EXPECT_TRUE(row(projectList(), index).drillDownButton()->isVisible()) << index;
}

TEST_F(PickersOnTheApp, AnExistingProjectTypedInOtherCaseIsChosenAndTheEditorReturnsToItsMenu)
{
    open(taskIn(""), NS::PROJECTS_EDIT_LIST);
    // Created after open(), whose two GO_TO requests would otherwise head the list.
    Sent sent(phone.app().dispatcher());
    // Spaces around the name and its case are ignored in the match, so this finds the stored
    // "Garden". The exact list below shows that no ADD was sent, just the step back.
    type(projectList(), "  gARDEN ");
    EXPECT_EQ(sent.types, Lines{events::NavigationEvent::GO_BACK});
    EXPECT_EQ(working().projectName(), "Garden");
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    EXPECT_EQ(shownInEditor(), NS::TASK_EDIT_MAIN);
    // Still the two original rows, with the stored spelling.
    EXPECT_EQ(column("SELECT name FROM project ORDER BY name"), (Lines{"Garden", "Work"}));
    EXPECT_EQ(projectList().inputBar()->text(), "");
}

TEST_F(PickersOnTheApp, TheNonePromptTypedClearsTheProject)
{
    open(taskIn("Work"), NS::PROJECTS_EDIT_LIST);
    // Matches the label "- None -" without regard to case and counts as choosing the prompt; the
    // query below shows that no project of that name was created.
    type(projectList(), "- none -");
    EXPECT_FALSE(working().projectId());
    EXPECT_EQ(working().projectName(), "");
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    EXPECT_EQ(column("SELECT name FROM project ORDER BY name"), (Lines{"Garden", "Work"}));
}

TEST_F(PickersOnTheApp, ANewContextShowsRightAfterThePromptSelectedAndStaysOnCancel)
{
    open(taskIn(""), NS::CONTEXT_EDIT_LIST);
    ASSERT_EQ(current(), NS::CONTEXT_EDIT_LIST);
    EXPECT_EQ(contextList().contextInput()->prompt(), "New context");
    // Unlike the name of an existing project, which closes the list, a new name keeps it open with
    // the new row selected.
    type(contextList(), "Garage");
    EXPECT_EQ(current(), NS::CONTEXT_EDIT_LIST) << "the screen stays";
    EXPECT_EQ(rowLabel(contextList(), 1), "Garage");
    EXPECT_EQ(contextList().contextList()->selectedIndex(), 1);
    EXPECT_TRUE(row(contextList(), 1).selected());
    EXPECT_EQ(column("SELECT name FROM context WHERE name = 'Garage'"), Lines{"Garage"});

    // The new context became the task's own when it was added, so Cancel leaves the list without
    // undoing it.
    cancel(contextList());
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    EXPECT_EQ(working().contextName(), "Garage");
}

TEST_F(PickersOnTheApp, DoneOnTheListChoosesTheTappedRowAndCancelKeepsTheTasks)
{
    open(taskIn("Work"), NS::PROJECTS_EDIT_LIST);
    // A tap on a row moves the list's selection alone; the working task keeps "Work" until Done
    // confirms the row.
    tap(row(projectList(), 0));
    EXPECT_TRUE(row(projectList(), 0).selected());
    cancel(projectList());
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    EXPECT_EQ(working().projectName(), "Work") << "Cancel chooses nothing";

    // Opening the list again takes the selection from the task, so the abandoned tap on the prompt
    // leaves no trace.
    goTo(NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(rowLabel(projectList(), projectList().projectList()->selectedIndex()), "Work")
        << "the task's project shows selected again";
    tap(row(projectList(), 0));
    done(projectList());
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    // Confirming the prompt row clears the project's id, and Done also marks the task as
    // processed, which the Back key does not do in the next test.
    EXPECT_FALSE(working().projectId());
    EXPECT_TRUE(working().isProcessed());
}

TEST_F(PickersOnTheApp, TheBackKeyStepsBackChoosingNothing)
{
    open(taskIn("Work"), NS::PROJECTS_EDIT_LIST);
    tap(row(projectList(), 0));
    // The key goes straight to the stage's key handling, so no window is needed; both down and up
    // are sent, as for a real press.
    phone.stage().keys().down({Qt::Key_Back, Qt::NoModifier, {}, false});
    phone.stage().keys().up({Qt::Key_Back, Qt::NoModifier, {}, false});
    settle();
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    EXPECT_EQ(working().projectName(), "Work");
    // Leaving without a choice must not mark the task as processed.
    EXPECT_FALSE(working().isProcessed());
    goTo(NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(rowLabel(projectList(), projectList().projectList()->selectedIndex()), "Work")
        << "the tap not confirmed is gone";
}

TEST_F(PickersOnTheApp, RenamingToAnotherProjectsNameChoosesItAndKeepsBothNames)
{
    open(taskIn(""), NS::PROJECTS_EDIT_LIST);
    // With two projects stored, "Work" is in row 1 or row 2, so this holds for either order.
    const int work = rowLabel(projectList(), 1) == "Work" ? 1 : 2;
    tap(*row(projectList(), work).drillDownButton());
    ASSERT_EQ(current(), NS::PROJECTS_EDIT_ITEM);
    EXPECT_EQ(projectItem().topBar()->title(), "Project");
    EXPECT_EQ(projectItem().projectNameInput()->text(), "Work");
    EXPECT_EQ(projectItem().slider()->label(), "Slide to delete");
    // The task has no project, so the selection must still be on the prompt after the arrow was
    // tapped.
    EXPECT_FALSE(projectList().projectList()->selectedIndex() == work) << "the drill-down chooses nothing";

    // The name belongs to the other project in a different case. Done then chooses "Garden" for
    // the task instead of renaming "Work", and the table keeps both names.
    projectItem().projectNameInput()->setText("GARDEN");
    done(projectItem());
    EXPECT_EQ(current(), NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(working().projectName(), "Garden");
    EXPECT_EQ(column("SELECT name FROM project ORDER BY name"), (Lines{"Garden", "Work"}));
}

TEST_F(PickersOnTheApp, ARenameIsStoredAndTheRowAndTheTaskFollowIt)
{
    open(taskIn("Work"), NS::PROJECTS_EDIT_LIST);
    const int work = projectList().projectList()->selectedIndex();
    tap(*row(projectList(), work).drillDownButton());
    projectItem().projectNameInput()->setText("Office");
    // Done on the item screen goes back one step, to the list, and not to the editor's menu.
    done(projectItem());
    EXPECT_EQ(current(), NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(column("SELECT name FROM project ORDER BY name"), (Lines{"Garden", "Office"}));
    EXPECT_EQ(working().projectName(), "Office");
    // Asks for the selected row anew instead of using `work`, so the check holds wherever the
    // renamed project now stands.
    EXPECT_EQ(rowLabel(projectList(), projectList().projectList()->selectedIndex()), "Office");
}

// Typed names, through the window: the return key adds a name and empties the input;
// a blank one sends nothing, and the input keeps its text and the keyboard.
TEST_F(PickersOnTheApp, TheReturnKeyAddsANameAndABlankOneDoesNothing)
{
    open(taskIn("Work"), NS::PROJECTS_EDIT_LIST);
    // Real key events need a widget, so the stage is shown in a window for this test.
    platform::ui::StageView view(phone.stage());
    view.show();
    // The window must be exposed before it is activated and given the focus; otherwise the key
    // clicks might not reach the stage's input.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    view.setFocus();
    Sent sent(phone.app().dispatcher());
    projectList().projectInput()->setFocus();
    QTest::keyClicks(&view, "   ");
    QTest::keyClick(&view, Qt::Key_Return);
    settle();
    // Neither an ADD nor a GO_BACK: three spaces count as no name.
    EXPECT_EQ(sent.types, Lines{});
    EXPECT_EQ(projectList().projectInput()->text(), "   ");
    EXPECT_EQ(phone.stage().focus(), projectList().projectInput()->focusTarget());

    // The input still holds the three spaces, so the text sent is "   Shed", and it is stored
    // without them. The stored context of the same name does not stand in the way.
    QTest::keyClicks(&view, "Shed");
    QTest::keyClick(&view, Qt::Key_Return);
    phone.harness.loop().runUntilIdle();
    settle();
    // The blank attempt before it left nothing in the list, and no GO_BACK follows: the picker
    // stays open.
    EXPECT_EQ(sent.types, Lines{events::ProjectEvent::ADD});
    EXPECT_EQ(projectList().projectInput()->text(), "");
    EXPECT_EQ(column("SELECT name FROM project ORDER BY name"), (Lines{"Garden", "Shed", "Work"}));
    EXPECT_EQ(working().projectName(), "Shed") << "the new project is the task's";
    // Row 1, straight after the prompt and ahead of the projects stored earlier.
    EXPECT_EQ(rowLabel(projectList(), 1), "Shed");
}

// On the project's screen a blank name renames nothing and the screen stays; Cancel
// steps back and the stored name shows again the next time.
TEST_F(PickersOnTheApp, ABlankRenameDoesNothingAndCancelShowsTheStoredNameAgain)
{
    open(taskIn("Work"), NS::PROJECTS_EDIT_LIST);
    tap(*row(projectList(), projectList().projectList()->selectedIndex()).drillDownButton());
    ASSERT_EQ(current(), NS::PROJECTS_EDIT_ITEM);
    Sent sent(phone.app().dispatcher());
    // A tab between spaces is blank too.
    projectItem().projectNameInput()->setText(" \t ");
    done(projectItem());
    // Not even a GO_BACK, so Done leaves the user on the screen with the rejected text.
    EXPECT_EQ(sent.types, Lines{});
    EXPECT_EQ(current(), NS::PROJECTS_EDIT_ITEM);

    // Gives the input the focus first; without this the check for no focus after Cancel could pass
    // without Cancel having done anything.
    projectItem().projectNameInput()->setFocus();
    cancel(projectItem());
    EXPECT_EQ(sent.types, Lines{events::NavigationEvent::GO_BACK});
    EXPECT_EQ(phone.stage().focus(), nullptr) << "Cancel takes the keyboard away";
    EXPECT_EQ(current(), NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(column("SELECT name FROM project ORDER BY name"), (Lines{"Garden", "Work"}));

    // Opening the same project again must replace the blank text left in the input with the stored
    // name.
    tap(*row(projectList(), projectList().projectList()->selectedIndex()).drillDownButton());
    EXPECT_EQ(projectItem().projectNameInput()->text(), "Work");
}

TEST_F(PickersOnTheApp, DeletingTheTasksOwnProjectReturnsToTheMenuWithoutProject)
{
    open(taskIn("Garden"), NS::PROJECTS_EDIT_LIST);
    const int garden = projectList().projectList()->selectedIndex();
    tap(*row(projectList(), garden).drillDownButton());
    ASSERT_EQ(current(), NS::PROJECTS_EDIT_ITEM);
    // Deletion is asked for by the slider alone; neither Done nor Cancel is tapped.
    slideToDelete(projectItem());
    // The list is passed over on the way back, because the deleted project was the task's own;
    // deleting another one returns to the list.
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    EXPECT_EQ(shownInEditor(), NS::TASK_EDIT_MAIN);
    EXPECT_FALSE(working().projectId());
    EXPECT_EQ(working().projectName(), "");
    EXPECT_EQ(column("SELECT name FROM project ORDER BY name"), Lines{"Work"});
    EXPECT_FALSE(projectItem().slider()->selected()) << "set back for the next delete";
    // The prompt and the one project left.
    ASSERT_EQ(projectList().projectList()->dataProvider()->length(), 2u);
    EXPECT_EQ(rowLabel(projectList(), 1), "Work");
}

TEST_F(PickersOnTheApp, DeletingAnotherProjectReturnsToTheList)
{
    open(taskIn("Garden"), NS::PROJECTS_EDIT_LIST);
    // Finds the project that is not the task's, whichever row it is in.
    const int work = rowLabel(projectList(), 1) == "Work" ? 1 : 2;
    tap(*row(projectList(), work).drillDownButton());
    slideToDelete(projectItem());
    EXPECT_EQ(current(), NS::PROJECTS_EDIT_LIST);
    EXPECT_EQ(working().projectName(), "Garden");
    EXPECT_EQ(column("SELECT name FROM project ORDER BY name"), Lines{"Garden"});
    ASSERT_EQ(projectList().projectList()->dataProvider()->length(), 2u);
    EXPECT_EQ(rowLabel(projectList(), 1), "Garden");
    // The remaining project is now in row 1 and must be the selected one, even if it was in row 2
    // before the deletion.
    EXPECT_TRUE(row(projectList(), 1).selected());
}

TEST_F(PickersOnTheApp, TagDoneWithNothingSelectedLeavesNoTags)
{
    auto task = taskIn("");
    // The task keeps its tags as text made of their ids. They are set before open(), so the
    // toggles take their first state from them.
    task->setTags(*tag("errands")->id());
    open(task, NS::EDIT_TAGS);
    ASSERT_EQ(current(), NS::EDIT_TAGS);
    EXPECT_EQ(tagEdit().topBar()->title(), "Tags");
    EXPECT_EQ(tagEdit().newTagInput()->prompt(), "New tag");
    auto* toggles = tagEdit().tags()->dataGroup();
    ASSERT_EQ(toggles->numRenderers(), 2);
    // Tags have no prompt row, so the first tag is at index 0.
    auto& errands = dynamic_cast<components::ToggleTapButton&>(*toggles->rendererAt(0));
    EXPECT_EQ(errands.label(), "errands");
    EXPECT_TRUE(errands.selected());
    tap(errands);
    EXPECT_FALSE(errands.selected());
    done(tagEdit());
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    // A task without a tags value and one with an empty text both count as having no tags.
    EXPECT_EQ(working().tags().value_or(""), "");
    EXPECT_TRUE(working().isProcessed());
}

TEST_F(PickersOnTheApp, ALongPressOnATagSendsNothing)
{
    open(taskIn(""), NS::EDIT_TAGS);
    auto& calls = dynamic_cast<components::ToggleTapButton&>(*tagEdit().tags()->dataGroup()->rendererAt(1));
    Sent sent(phone.app().dispatcher());
    const QPointF centre = calls.localToGlobal(QPointF(calls.width() / 2, calls.height() / 2));
    ::tivora::testing::ui::Finger finger(phone.harness);
    finger.press(centre);
    // Holds the finger down 100 ms longer than a long tap takes, so the long tap is due before the
    // first check.
    phone.harness.loop().advance(components::ToggleTapButton::LONG_TAP_MS + 100);
    EXPECT_EQ(sent.types, Lines{});
    EXPECT_EQ(current(), NS::EDIT_TAGS);
    finger.release(centre);
    settle();
    // Checked again after the release, since a request could also be sent when the finger is
    // lifted.
    EXPECT_EQ(sent.types, Lines{});
    EXPECT_EQ(current(), NS::EDIT_TAGS);
}

TEST_F(PickersOnTheApp, ANewTagShowsSelectedAndDoneKeepsIt)
{
    auto task = taskIn("");
    // The id is copied here because it is needed again at the end, to build the expected text.
    const std::string errands = *tag("errands")->id();
    task->setTags(errands);
    open(task, NS::EDIT_TAGS);
    tagEdit().newTagInput()->setText("garage");
    tap(*tagEdit().inputBar()->rightButton());
    EXPECT_EQ(current(), NS::EDIT_TAGS) << "no navigation";
    EXPECT_EQ(tagEdit().newTagInput()->text(), "");
    auto* toggles = tagEdit().tags()->dataGroup();
    // The two stored tags and the new one.
    ASSERT_EQ(toggles->numRenderers(), 3);
    auto& garage = dynamic_cast<components::ToggleTapButton&>(*toggles->rendererAt(2));
    EXPECT_EQ(garage.label(), "garage") << "a new tag comes last";
    EXPECT_TRUE(garage.selected());
    // Adding a tag must not switch off the tag that the task already had.
    EXPECT_TRUE(dynamic_cast<components::ToggleTapButton&>(*toggles->rendererAt(0)).selected());

    // Now the name exists as "calls", so its toggle at index 1 is switched on and the count below
    // stays at 3 instead of going to 4.
    tagEdit().newTagInput()->setText("CALLS");
    tap(*tagEdit().inputBar()->rightButton());
    EXPECT_TRUE(dynamic_cast<components::ToggleTapButton&>(*toggles->rendererAt(1)).selected())
        << "an existing tag typed in other case is added";
    EXPECT_EQ(column("SELECT count(*) FROM tag"), Lines{"3"});

    done(tagEdit());
    const std::string garageId = *tag("garage")->id();
    const std::string callsId = *tag("calls")->id();
    // The tags were switched on in the order errands, garage, calls but are joined in list order:
    // with the ids a, b and c for errands, calls and garage, the result is "a,b,c" and not
    // "a,c,b".
    EXPECT_EQ(working().tags(), errands + "," + callsId + "," + garageId) << "in the order of the tag list";
}

TEST_F(PickersOnTheApp, TagCancelStepsBackAndShowsTheTasksTagsAgain)
{
    open(taskIn(""), NS::EDIT_TAGS);
    auto& errands = dynamic_cast<components::ToggleTapButton&>(*tagEdit().tags()->dataGroup()->rendererAt(0));
    tap(errands);
    // Makes sure the tap did switch the tag on, or the last check would prove nothing.
    ASSERT_TRUE(errands.selected());
    Sent sent(phone.app().dispatcher());
    cancel(tagEdit());
    EXPECT_EQ(sent.types, Lines{events::NavigationEvent::GO_BACK});
    EXPECT_EQ(current(), NS::TASK_EDIT_MAIN);
    // The tap changed the toggle alone; the working task takes tags over when Done is tapped.
    EXPECT_EQ(working().tags().value_or(""), "");
    frames(2);
    // Looks at the same toggle as before: Cancel sets it back to the task's state, so a later
    // visit does not start from the abandoned tap.
    EXPECT_FALSE(errands.selected());
}

} // namespace
} // namespace tivora::ui::views
