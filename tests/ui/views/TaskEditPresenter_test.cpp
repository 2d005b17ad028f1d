/*
 * Drives a task edit presenter through its public calls and checks what it shows, what lands in
 * its working copy of the task and which events leave it. The fixture hands over the source lists
 * and starts a journal; a test then loads a task, acts, and compares the recorded lines in exact
 * order. In those lines a leading "~" marks an announcement by the presenter, "task" a notice from
 * the working copy, and the rest are requests sent through the application dispatcher. Tables of
 * cases feed the parameterized tests, and single tests cover sequences of calls. Loading has to
 * come before watching the copy or acting on it, because it replaces the task and empties the
 * journal.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/ContextStateEvent.h"
#include "events/ProjectStateEvent.h"
#include "events/TagStateEvent.h"
#include "model/vos/Context.h"
#include "model/vos/Project.h"
#include "model/vos/Tag.h"
#include "model/vos/Task.h"
#include "platform/date/LocalCalendar.h"
#include "platform/loop/ManualRunLoop.h"
#include "ui/views/Journal.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"
#include "ui/views/taskEdit/utils/PickerUtil.h"
#include "utils/TimeUtils.h"

namespace tivora::ui::views {
namespace {

namespace date = platform::date;
using Lines = std::vector<std::string>;
using P = TaskEditPresenter;

// Sets just an id and a name. The same helper makes the entries of the source lists and the
// results that tests pass to the presenter's result handlers.
template <typename T> std::shared_ptr<T> item(const char* id, const char* name)
{
    auto made = std::make_shared<T>();
    made->setId(std::string(id));
    made->setName(std::string(name));
    return made;
}

// The DueDate case relies on this being the start of the day: saving 1 April 2025 at 15:00 must
// store exactly localDay(2025, 4, 1).
date::TimePoint localDay(int year, int month, int day)
{
    return date::fromLocalFields({.year = year, .month = month, .day = day});
}

// The presenter with two projects, two contexts and two tags, the clock on 14 March
// 2025, and a journal of what it sends and announces.
class TaskEditPresenterTest : public ::testing::Test
{
public:
    // The lists go in before the journal listens, so whatever these setters announce is not
    // recorded. LoadingCopiesTheTaskAndAnnounces compares the lines without clearing them first
    // and depends on this.
    TaskEditPresenterTest()
    {
        presenter.setProjects(projects);
        presenter.setContexts(contexts);
        presenter.setTags(tags);
        // The journal is asked to hear just the types named here and below. A request or
        // announcement the presenter gains later must be added, or the exact comparisons of lines
        // cannot notice it.
        journal.hearRequests(app, {events::NavigationEvent::GO_BACK, events::NavigationEvent::GO_TO,
                                   events::TaskEvent::ADD, events::TaskEvent::SAVE, events::ProjectEvent::ADD,
                                   events::ProjectEvent::SAVE, events::ProjectEvent::REMOVE, events::ContextEvent::ADD,
                                   events::ContextEvent::SAVE, events::ContextEvent::REMOVE, events::TagEvent::ADD,
                                   events::TagEvent::SAVE, events::TagEvent::REMOVE});
        journal.hearAnnouncements(presenter, {P::TASK_CHANGED, P::SECTION_CHANGED, P::CONTEXTS_CHANGED,
                                              P::PROJECTS_CHANGED, P::TAGS_CHANGED, P::EDITABLE_ITEM_CHANGE,
                                              P::ENERGY_CHANGED, P::FLAG_CHANGED, P::TIME_CHANGED, P::CONTEXT_CHANGED,
                                              P::PROJECT_CHANGED, P::SCHEDULE_DATE_CHANGED, P::DUE_DATE_CHANGED});
    }

    // Loads a task made by `setup` and forgets what loading announced.
    void load(const std::function<void(model::Task&)>& setup = {})
    {
        // The presenter works on a copy, so setup shapes the task before it is handed over;
        // changing this object afterwards would not reach presenter.task().
        auto task = std::make_shared<model::Task>();
        if (setup)
            setup(*task);
        presenter.setTask(task);
        // Clearing comes last so that "~taskChanged" from the load does not appear in the lines a
        // test compares.
        journal.lines.clear();
    }
    // Listens to the object presenter.task() returns at this moment, so call it after load(). The
    // subscription is kept in a member because it must outlast this call.
    void watchTask()
    {
        taskChanges = presenter.task()->listen(model::Task::TASK_CHANGE,
                                               [this](platform::events::Event&) { journal.lines.push_back("task"); });
    }

    // Members are built in this order and destroyed in reverse. The loop is there before the
    // presenter, and the dispatcher outlives the presenter that refers to it. The year matters to
    // the date labels: 5 March 2025 reads "Mar 5", while the same day in 2011 reads "Mar 5, 2011".
    platform::loop::ManualRunLoop loop{date::fromLocalFields({.year = 2025, .month = 3, .day = 14, .hour = 12})};
    platform::events::EventDispatcher app;
    TaskEditPresenter presenter{app};
    // The fixture keeps its own pointer to each source list, so a test can change the list behind
    // the presenter's back and compare items by identity.
    std::shared_ptr<P::Projects> projects = std::make_shared<P::Projects>(
        std::vector<P::ProjectPtr>{item<model::Project>("p1", "Garden"), item<model::Project>("p2", "Taxes")});
    // The accented name takes matching without regard to case beyond ASCII: addContext("ÉTÉ") has
    // to find c2.
    std::shared_ptr<P::Contexts> contexts = std::make_shared<P::Contexts>(
        std::vector<P::ContextPtr>{item<model::Context>("c1", "Home"), item<model::Context>("c2", "Été")});
    std::shared_ptr<P::Tags> tags = std::make_shared<P::Tags>(
        std::vector<P::TagPtr>{item<model::Tag>("t1", "errand"), item<model::Tag>("t2", "phone")});
    testing::Journal journal;
    // Declared last and so destroyed first, while the journal its callback writes to still exists.
    platform::events::Subscription taskChanges;
};

// ---- What the screens read --------------------------------------------------------

struct ValueCase
{
    // Becomes the suffix of the test's name, so it must be unique within its table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    std::function<void(model::Task&)> setup;
    std::function<std::string(const TaskEditPresenter&)> read;
    std::string expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. Failures then show the case's name instead of its raw bytes.
void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.name;
}

class TaskEditValues : public TaskEditPresenterTest, public ::testing::WithParamInterface<ValueCase>
{};

TEST_P(TaskEditValues, ShowTheWorkingCopy)
{
    load(GetParam().setup);
    EXPECT_EQ(GetParam().read(presenter), GetParam().expected);
}

// Joins index and label so that one comparison covers both; the quotes make an empty label
// visible. Flags 1 to 3 select rows 0 to 2, and a task without a flag selects row 3, giving "3
// ''".
std::string flagOf(const TaskEditPresenter& p)
{
    return std::to_string(p.selectedFlagIndex()) + " '" + p.flagLabel() + "'";
}
// Unlike the flag, an unset energy has no row of its own and gives -1. Energy 3 gives row 2, so
// the text is "2 'High'".
std::string energyOf(const TaskEditPresenter& p)
{
    return std::to_string(p.selectedEnergyIndex()) + " '" + p.energyLabel() + "'";
}
std::string timeOf(const TaskEditPresenter& p)
{
    return std::to_string(p.selectedTimeIndex()) + " '" + p.timeLabel() + "'";
}
// The due date comes first and the schedule date second. A missing date reads " - ".
std::string datesOf(const TaskEditPresenter& p)
{
    return "'" + p.dueDateLabel() + "' '" + p.scheduleDateLabel() + "'";
}
// Lists the labels and then the positions in the source list, both in the order of the task's ids.
// For "t2,gone,t1" the unknown id is dropped and the result is "'phone,errand' 1 0".
std::string tagsOf(const TaskEditPresenter& p)
{
    std::string out = "'" + p.tagsLabel() + "'";
    for (int position : p.selectedTags())
        out += " " + std::to_string(position);
    return out;
}
// Project first, then context. These indexes count the prompt, so they are one higher than the
// position in the source list.
std::string groupingsOf(const TaskEditPresenter& p)
{
    return std::to_string(p.selectedProjectIndex()) + " " + std::to_string(p.selectedContextIndex());
}

// This table is built before main runs, but the setup functions run inside a test, when the
// fixture's clock is already in place.
const ValueCase valueCases[] = {
    {"NoFlag", [](model::Task&) {}, flagOf, "3 ''"},
    {"FlagBlue", [](model::Task& t) { t.setFlag(1); }, flagOf, "0 'Blue'"},
    {"FlagGreen", [](model::Task& t) { t.setFlag(2); }, flagOf, "1 'Green'"},
    {"FlagYellow", [](model::Task& t) { t.setFlag(3); }, flagOf, "2 'Yellow'"},
    {"NoEnergy", [](model::Task&) {}, energyOf, "-1 ''"},
    {"EnergyHigh", [](model::Task& t) { t.setEnergy(3); }, energyOf, "2 'High'"},
    {"NoTime", [](model::Task&) {}, timeOf, "-1 ''"},
    {"TimeMedium", [](model::Task& t) { t.setTime(2); }, timeOf, "1 'Medium'"},
    {"CustomMinutes",
     [](model::Task& t) {
         // Time 4 is the Custom choice, row 3. With minutes the label is the formatted span; with
         // none, as in the next case, it falls back to "Custom".
         t.setTime(4);
         t.setCustomTime(90);
     },
     timeOf, "3 '" + utils::TimeUtils::getFormattedSpanFromMinutes(90) + "'"},
    {"CustomWithoutMinutes", [](model::Task& t) { t.setTime(4); }, timeOf, "3 'Custom'"},
    {"NoDates", [](model::Task&) {}, datesOf, "' - ' ' - '"},
    {"DatesOfThisAndAnotherYear",
     [](model::Task& t) {
         t.setLocalDueDate(localDay(2025, 3, 5));
         t.setLocalScheduleDate(localDay(2011, 3, 5));
     },
     datesOf, "'Mar 5' 'Mar 5, 2011'"},
    {"TagsInTheTasksOrderWithoutUnknownIds", [](model::Task& t) { t.setTags(std::string("t2,gone,t1")); }, tagsOf,
     "'phone,errand' 1 0"},
    {"NoTags", [](model::Task&) {}, tagsOf, "''"},
    {"NoGroupingSelectsThePrompt", [](model::Task&) {}, groupingsOf, "0 0"},
    {"GroupingsFoundById",
     [](model::Task& t) {
         // The prompt holds row 0, so Garden is 1 and Taxes 2; p2 with c1 gives "2 1". A task
         // without an id selects the prompt, whereas an id that is not in the list gives -1.
         t.setProjectId(std::string("p2"));
         t.setContextId(std::string("c1"));
     },
     groupingsOf, "2 1"},
    {"UnknownGroupings",
     [](model::Task& t) {
         t.setProjectId(std::string("gone"));
         t.setContextId(std::string("gone"));
     },
     groupingsOf, "-1 -1"},
    {"NewTaskTitle", [](model::Task&) {}, [](const TaskEditPresenter& p) { return p.mainMenuTitle(); }, "New task"},
};
INSTANTIATE_TEST_SUITE_P(Cases, TaskEditValues, ::testing::ValuesIn(valueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskEditPresenterTest, ListsNotLoadedYetFindNothing)
{
    // A second presenter that never receives lists. Its task has no project or context, yet the
    // index is -1 and not 0, since there is no prompt row to select either.
    TaskEditPresenter bare{app};
    auto task = std::make_shared<model::Task>();
    task->setTags(std::string("t1"));
    bare.setTask(task);
    EXPECT_EQ(bare.selectedProjectIndex(), -1);
    EXPECT_EQ(bare.selectedContextIndex(), -1);
    EXPECT_TRUE(bare.selectedTags().empty());
    EXPECT_EQ(bare.tagsLabel(), "");
}

TEST_F(TaskEditPresenterTest, LoadingCopiesTheTaskAndAnnounces)
{
    auto held = std::make_shared<model::Task>();
    held->setTitle(std::string("Call"));
    presenter.setTask(held);
    EXPECT_NE(presenter.task(), held);
    // Saving the title announces nothing by itself; it only steps back. The task passed in must
    // keep "Call", because edits belong to the copy until they are sent.
    presenter.saveTitle("Call mum");
    EXPECT_EQ(held->title(), "Call");
    EXPECT_EQ(journal.lines, (Lines{"~taskChanged", "GO_BACK"}));

    // Null is accepted and leaves the presenter reading like one with a new task.
    presenter.setTask(nullptr);
    EXPECT_EQ(presenter.mainMenuTitle(), "New task");
}

TEST_F(TaskEditPresenterTest, OfferedListsFollowTheirSourceWithThePromptFirst)
{
    ASSERT_EQ(presenter.projects()->length(), 3u);
    EXPECT_EQ(presenter.projects()->getItemAt(0)->name(), "- None -");
    // The prompt has no id at all, as opposed to an empty one. Choosing it is therefore the same
    // as clearing the task's project.
    EXPECT_FALSE(presenter.projects()->getItemAt(0)->id());
    EXPECT_EQ(projects->length(), 2u);

    // Inserting at source position 0 shows up at offered position 1, because the prompt stays in
    // front. The source itself never contains the prompt, hence 2 items against 3 above.
    projects->addItemAt(item<model::Project>("p3", "Attic"), 0);
    EXPECT_EQ(journal.lines, (Lines{"~projectsChanged"}));
    ASSERT_EQ(presenter.projects()->length(), 4u);
    EXPECT_EQ(presenter.projects()->getItemAt(1)->name(), "Attic");

    // A list that is no longer the source is not followed.
    presenter.setProjects(std::make_shared<P::Projects>());
    // Drops anything the change of source announced, so the next check sees only the effect of
    // editing the old list.
    journal.lines.clear();
    projects->removeItemAt(0);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(presenter.projects()->length(), 1u);

    auto anyPrompt = PickerUtil::addPrompt(projects.get());
    EXPECT_EQ(anyPrompt->getItemAt(0)->name(), "- Any -");
    // The items are shared with the source, not copied, so this compares pointers. The prompt text
    // differs as well: "- Any -" is what addPrompt gives by default, while the presenter offers "-
    // None -".
    EXPECT_EQ(anyPrompt->getItemAt(1), projects->getItemAt(0));
}

// ---- Which rows a new task may use -------------------------------------------------

struct EnablingCase
{
    const char* name;
    std::shared_ptr<ui::Section> section;
    // Whether the task gets an id. An id is what makes it a stored task, and for stored tasks both
    // rows are expected to be enabled whatever the section.
    bool stored;
    bool schedule;
    bool project;
};

void PrintTo(const EnablingCase& c, std::ostream* out)
{
    *out << c.name;
}

class TaskEditEnabling : public TaskEditPresenterTest, public ::testing::WithParamInterface<EnablingCase>
{};

TEST_P(TaskEditEnabling, DependsOnTheListANewTaskComesFrom)
{
    const auto& c = GetParam();
    load([&c](model::Task& t) {
        if (c.stored)
            t.setId(std::string("task-1"));
    });
    presenter.setCurrentSection(c.section);
    EXPECT_EQ(presenter.enabledScheduleDate(), c.schedule);
    EXPECT_EQ(presenter.enabledProject(), c.project);
}

// An empty item stands for a section opened without a particular day or project. The cases pass
// plain strings as items, so they depend on an item being present.
std::shared_ptr<ui::Section> section(const char* id, std::any item = {})
{
    return std::make_shared<ui::Section>(std::string(id), std::move(item));
}

// For a new task, "next" and a chosen future day disable the schedule date, and a chosen project
// disables the project row. Without an item, "future" and "projects" disable nothing.
const EnablingCase enablingCases[] = {
    {"NewFromNext", section("next"), false, false, true},
    {"NewFromAFutureDay", section("future", std::string("day")), false, false, true},
    {"NewFromFutureWithoutADay", section("future"), false, true, true},
    {"NewFromOneProject", section("projects", std::string("p1")), false, true, false},
    {"NewFromProjectsWithoutOne", section("projects"), false, true, true},
    {"NewFromToday", section("today"), false, true, true},
    {"NewWithoutSection", nullptr, false, true, true},
    {"StoredFromNext", section("next"), true, true, true},
    {"StoredFromOneProject", section("projects", std::string("p1")), true, true, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, TaskEditEnabling, ::testing::ValuesIn(enablingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskEditPresenterTest, OnlyAnotherSectionAnnounces)
{
    auto next = section("next");
    presenter.setCurrentSection(next);
    presenter.setCurrentSection(next);
    EXPECT_EQ(journal.lines, (Lines{"~sectionChanged"}));
}

// ---- Saves and reverts -------------------------------------------------------------

struct SaveCase
{
    const char* name;
    // Receives the fixture too, so a case can reach the source lists or clear the journal between
    // two calls.
    std::function<void(TaskEditPresenterTest&, TaskEditPresenter&)> act;
    std::function<std::string(const model::Task&)> field;
    std::string value;
    // The expected isProcessed() of the copy afterwards. It is true for saves that announce a
    // changed field and false for title, notes, pending custom minutes and reverts.
    bool processed;
    Lines lines;
};

void PrintTo(const SaveCase& c, std::ostream* out)
{
    *out << c.name;
}

class TaskEditSaves : public TaskEditPresenterTest, public ::testing::WithParamInterface<SaveCase>
{};

TEST_P(TaskEditSaves, ChangeTheCopyAnnounceAndStepBack)
{
    const auto& c = GetParam();
    // Starts with a project and a tag so that clearing, removing and reverting have something to
    // act on. Reverting the project, for instance, must give back "p1 Garden".
    load([](model::Task& t) {
        t.setProjectId(std::string("p1"));
        t.setProjectName(std::string("Garden"));
        t.setTags(std::string("t1"));
    });
    watchTask();
    journal.lines.clear();
    c.act(*this, presenter);
    EXPECT_EQ(c.field(*presenter.task()), c.value);
    EXPECT_EQ(presenter.task()->isProcessed(), c.processed);
    // The working copy's own notice ("task") counts only where a revert sends it; the
    // setters of its fields send it too.
    Lines lines = journal.lines;
    // RevertTitle lists "task", so its lines are compared as recorded. Energy does not list it, so
    // a notice from the setter is removed before comparing with "~energyChanged", "GO_BACK".
    if (std::find(c.lines.begin(), c.lines.end(), "task") == c.lines.end())
        std::erase(lines, std::string("task"));
    EXPECT_EQ(lines, c.lines);
}

// "none" tells a missing value from an empty string; reverting the title of a task that never had
// one yields "".
std::string titleOf(const model::Task& t)
{
    return t.title().value_or("none");
}
std::string notesOf(const model::Task& t)
{
    return t.description().value_or("none");
}
std::string energyField(const model::Task& t)
{
    return std::to_string(t.energy());
}
std::string flagField(const model::Task& t)
{
    return std::to_string(t.flag());
}
// Shows the choice and its minutes together, because they must change together: "4/45" is Custom
// with 45 minutes, and "1/0" has no minutes left over.
std::string timeField(const model::Task& t)
{
    return std::to_string(t.time()) + "/" + std::to_string(t.customTime());
}
std::string tagsField(const model::Task& t)
{
    return t.tags().value_or("none");
}
// After the prompt is chosen the text is "none " with nothing behind the space: the id is gone,
// while the name is present but empty.
std::string projectField(const model::Task& t)
{
    return t.projectId().value_or("none") + " " + t.projectName().value_or("none");
}
std::string contextField(const model::Task& t)
{
    return t.contextId().value_or("none") + " " + t.contextName().value_or("none");
}
std::string dueField(const model::Task& t)
{
    return t.localDueDate() ? std::to_string(date::toMs(*t.localDueDate())) : "none";
}

// The order of lines differs by kind: a save announces its field and then steps back, while a
// revert steps back first. saveTag does not step back at all, which lets several tags be toggled
// in a row.
const SaveCase saveCases[] = {
    {"TitleUntrimmed", [](auto&, P& p) { p.saveTitle("  Call mum "); }, titleOf, "  Call mum ", false, {"GO_BACK"}},
    {"NotesTrimmed",
     [](auto&, P& p) { p.saveDescription("\n  bring keys  \t"); },
     notesOf,
     "bring keys",
     false,
     {"GO_BACK"}},
    {"Energy", [](auto&, P& p) { p.saveEnergy(2); }, energyField, "2", true, {"~energyChanged", "GO_BACK"}},
    {"Flag", [](auto&, P& p) { p.saveFlag(3); }, flagField, "3", true, {"~flagChanged", "GO_BACK"}},
    {"Time", [](auto&, P& p) { p.saveTime(1); }, timeField, "1/0", true, {"~timeChanged", "GO_BACK"}},
    {"CustomTimeWaitsForTheOptions", [](auto&, P& p) { p.saveCustomTime(45); }, timeField, "0/0", false, {"GO_BACK"}},
    {"CustomTimeThenCustom",
     [](auto& test, P& p) {
         // Custom minutes are only held at this point. They reach the task when saveTime(4)
         // follows, so the field goes from "0/0" to "4/45".
         p.saveCustomTime(45);
         // Removes the GO_BACK of the first call, leaving just the lines of saveTime.
         test.journal.lines.clear();
         p.saveTime(4);
     },
     timeField,
     "4/45",
     true,
     {"~timeChanged", "GO_BACK"}},
    {"TagsFromPositions",
     [](auto&, P& p) {
         // The order of the positions is kept: position 1 is t2 and position 0 is t1, so the field
         // becomes "t2,t1".
         p.saveTags({1, 0});
     },
     tagsField,
     "t2,t1",
     true,
     {"~tagsChanged", "GO_BACK"}},
    {"NoTagsSelected", [](auto&, P& p) { p.saveTags({}); }, tagsField, "", true, {"~tagsChanged", "GO_BACK"}},
    {"TagAddedOnce",
     [](auto& test, P& p) {
         p.saveTag(test.tags->getItemAt(1), true);
         // The second call leaves the field at "t1,t2" without a duplicate, but it still
         // announces.
         p.saveTag(test.tags->getItemAt(1), true);
     },
     tagsField,
     "t1,t2",
     true,
     {"~tagsChanged", "~tagsChanged"}},
    {"TagRemoved",
     [](auto& test, P& p) { p.saveTag(test.tags->getItemAt(0), false); },
     tagsField,
     "",
     true,
     {"~tagsChanged"}},
    {"Context",
     [](auto& test, P& p) { p.saveContext(test.contexts->getItemAt(1)); },
     contextField,
     "c2 Été",
     true,
     {"~contextChanged", "GO_BACK"}},
    {"ContextStaying",
     [](auto& test, P& p) { p.saveContext(test.contexts->getItemAt(0), false); },
     contextField,
     "c1 Home",
     true,
     {"~contextChanged"}},
    {"ThePromptClearsTheProject",
     [](auto&, P& p) { p.saveProject(p.projects()->getItemAt(0)); },
     projectField,
     "none ",
     true,
     {"~projectChanged", "GO_BACK"}},
    {"DueDate",
     [](auto&, P& p) { p.saveDueDate(localDay(2025, 4, 1) + std::chrono::hours(15)); },
     dueField,
     std::to_string(date::toMs(localDay(2025, 4, 1))),
     true,
     {"~dueDateChanged", "GO_BACK"}},
    {"DueDateCleared",
     [](auto&, P& p) { p.saveDueDate(std::nullopt); },
     dueField,
     "none",
     true,
     {"~dueDateChanged", "GO_BACK"}},
    {"RevertTitle", [](auto&, P& p) { p.revertTitle(); }, titleOf, "", false, {"GO_BACK", "task"}},
    {"RevertNotes", [](auto&, P& p) { p.revertNotes(); }, notesOf, "", false, {"GO_BACK", "task"}},
    {"RevertEnergy", [](auto&, P& p) { p.revertEnergy(); }, energyField, "0", false, {"GO_BACK", "~energyChanged"}},
    {"RevertTime", [](auto&, P& p) { p.revertTime(); }, timeField, "0/0", false, {"GO_BACK", "~timeChanged"}},
    {"RevertProject",
     [](auto&, P& p) { p.revertProject(); },
     projectField,
     "p1 Garden",
     false,
     {"GO_BACK", "~projectChanged"}},
    {"RevertScheduleDate",
     [](auto&, P& p) { p.revertScheduleDate(); },
     dueField,
     "none",
     false,
     {"GO_BACK", "~scheduleDateChanged"}},
    {"RevertEditableItem",
     [](auto&, P& p) { p.revertEditableItem(); },
     titleOf,
     "",
     false,
     {"GO_BACK", "~editableItemChange"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, TaskEditSaves, ::testing::ValuesIn(saveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Projects, contexts and tags by name --------------------------------------------

TEST_F(TaskEditPresenterTest, AnExistingNameInOtherCaseIsPicked)
{
    load();
    // The name is trimmed and compared without regard to case, so p1 is picked and no
    // ProjectEvent.ADD is sent.
    presenter.addProject("  gARDEN ");
    EXPECT_EQ(journal.lines, (Lines{"~projectChanged", "GO_BACK"}));
    EXPECT_EQ(presenter.task()->projectId(), "p1");
    EXPECT_EQ(presenter.selectedProjectIndex(), 1);

    journal.lines.clear();
    presenter.addContext("ÉTÉ");
    EXPECT_EQ(journal.lines, (Lines{"~contextChanged", "GO_BACK"}));
    EXPECT_EQ(presenter.task()->contextName(), "Été");
}

TEST_F(TaskEditPresenterTest, ThePromptTextClearsTheGrouping)
{
    load([](model::Task& t) { t.setProjectId(std::string("p1")); });
    // Typed text is matched against the prompt as well, again ignoring case, so this clears the
    // project instead of requesting a new one with that name.
    presenter.addProject("- none -");
    EXPECT_EQ(journal.lines, (Lines{"~projectChanged", "GO_BACK"}));
    EXPECT_FALSE(presenter.task()->projectId());
    EXPECT_EQ(presenter.selectedProjectIndex(), 0);
}

TEST_F(TaskEditPresenterTest, ANewNameIsAddedAndChosenWhenStored)
{
    load();
    // An unknown name only sends a trimmed request. The task keeps no context until the stored
    // item comes back with an id, and the presenter does not step back yet.
    presenter.addContext(" Office ");
    EXPECT_EQ(journal.lines, (Lines{"ContextEvent.ADD Office"}));
    EXPECT_FALSE(presenter.task()->contextId());

    journal.lines.clear();
    events::ContextStateEvent stored(events::ContextStateEvent::ADD_RESULT);
    stored.result = item<model::Context>("c9", "Office");
    // The result handler is called directly, without going through the dispatcher. The id c9 is
    // taken from the result although the fixture's context list does not contain it.
    presenter.contextAddedResult(stored);
    EXPECT_EQ(journal.lines, (Lines{"~contextChanged"}));
    EXPECT_EQ(presenter.task()->contextId(), "c9");
    EXPECT_TRUE(presenter.task()->isProcessed());
}

TEST_F(TaskEditPresenterTest, ATagByNameIsAddedOnceOrRequested)
{
    load([](model::Task& t) { t.setTags(std::string("t2")); });
    // The task already has t2, so the field stays the same but the change is announced; "errand"
    // then appends t1. That accounts for the two "~tagsChanged" lines.
    presenter.addTag("PHONE");
    presenter.addTag("errand");
    EXPECT_EQ(presenter.task()->tags(), "t2,t1");
    presenter.addTag("new one");
    presenter.addTag("   ");
    EXPECT_EQ(journal.lines, (Lines{"~tagsChanged", "~tagsChanged", "TagEvent.ADD new one"}));

    events::TagStateEvent stored(events::TagStateEvent::ADD_RESULT);
    stored.result = item<model::Tag>("t9", "new one");
    // The stored tag goes to the end of the existing ids, giving "t2,t1,t9".
    presenter.tagAddedResult(stored);
    EXPECT_EQ(presenter.task()->tags(), "t2,t1,t9");
}

TEST_F(TaskEditPresenterTest, RenamingToAnotherItemsNamePicksThatItem)
{
    load();
    // "taxes" already belongs to p2, so the task gets p2 and no save is sent. Garden keeps its
    // name, since nothing was renamed.
    presenter.updateProject(projects->getItemAt(0), "taxes");
    EXPECT_EQ(journal.lines, (Lines{"~projectChanged", "GO_BACK"}));
    EXPECT_EQ(presenter.task()->projectId(), "p2");
    EXPECT_EQ(projects->getItemAt(0)->name(), "Garden");
}

TEST_F(TaskEditPresenterTest, ARenameIsSentAndItsResultRefreshesTheName)
{
    load([](model::Task& t) {
        t.setProjectId(std::string("p1"));
        t.setProjectName(std::string("Garden"));
    });
    presenter.updateProject(projects->getItemAt(0), "  Back garden ");
    // Its own name in other case is a rename, not a pick.
    presenter.updateProject(projects->getItemAt(1), "TAXES");
    EXPECT_EQ(journal.lines, (Lines{"ProjectEvent.SAVE Back garden", "ProjectEvent.SAVE TAXES"}));
    // The request carries the new name, but the listed item keeps the old one: updateProject must
    // not alter the shared object itself.
    EXPECT_EQ(projects->getItemAt(0)->name(), "Garden");

    journal.lines.clear();
    events::ProjectStateEvent renamed(events::ProjectStateEvent::UPDATE_RESULT);
    renamed.result = item<model::Project>("p1", "Back garden");
    presenter.projectUpdatedResult(renamed);
    EXPECT_EQ(presenter.task()->projectName(), "Back garden");
    // This result concerns a project the task does not use, so the task's project name stays "Back
    // garden". The handler steps back in both cases.
    renamed.result = item<model::Project>("p2", "TAXES");
    presenter.projectUpdatedResult(renamed);
    EXPECT_EQ(presenter.task()->projectName(), "Back garden");
    EXPECT_EQ(journal.lines, (Lines{"GO_BACK", "GO_BACK"}));
}

TEST_F(TaskEditPresenterTest, DeletingTheTasksOwnContextStepsBackTwice)
{
    load([](model::Task& t) { t.setContextId(std::string("c1")); });
    // The context is first cleared from the task, which announces and steps back, and then the
    // removal is requested. The second GO_BACK comes from the result handler.
    presenter.deleteContext(contexts->getItemAt(0));
    events::ContextStateEvent deleted(events::ContextStateEvent::DELETE_RESULT);
    deleted.result = contexts->getItemAt(0);
    presenter.contextDeletedResult(deleted);
    EXPECT_EQ(journal.lines, (Lines{"~contextChanged", "GO_BACK", "ContextEvent.REMOVE Home", "GO_BACK"}));
    EXPECT_FALSE(presenter.task()->contextId());
    EXPECT_TRUE(presenter.task()->isProcessed());

    journal.lines.clear();
    // The task no longer has a context, so just the request goes out, followed by the single step
    // back for the result. The event reused here still carries Home.
    presenter.deleteContext(contexts->getItemAt(1));
    presenter.contextDeletedResult(deleted);
    EXPECT_EQ(journal.lines, (Lines{"ContextEvent.REMOVE Été", "GO_BACK"}));
}

TEST_F(TaskEditPresenterTest, DeletingATagTakesItOutFirst)
{
    // t1 is listed twice to check that deletion takes out both occurrences. The task is changed
    // before the removal request is sent.
    load([](model::Task& t) { t.setTags(std::string("t1,t2,t1")); });
    presenter.deleteTag(tags->getItemAt(0));
    EXPECT_EQ(presenter.task()->tags(), "t2");
    EXPECT_EQ(journal.lines, (Lines{"~tagsChanged", "TagEvent.REMOVE errand"}));
}

TEST_F(TaskEditPresenterTest, EmptyNamesDoNothing)
{
    load();
    // Whitespace counts as empty, including tabs and line breaks. addTask ignores a blank title
    // too, unlike finish(), which sends the task as "-- Untitled --".
    for (const char* blank : {"", "   ", "\t\n"}) {
        presenter.addProject(blank);
        presenter.addContext(blank);
        presenter.addTag(blank);
        presenter.updateProject(projects->getItemAt(0), blank);
        presenter.updateContext(contexts->getItemAt(0), blank);
        presenter.addTask(blank);
    }
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(TaskEditPresenterTest, TheRenameScreenKeepsItsItem)
{
    // Going to the same item again navigates again but does not repeat "~editableItemChange". No
    // task is loaded here, so navigation must work without one.
    presenter.goToProjectEdit(projects->getItemAt(1));
    presenter.goToProjectEdit(projects->getItemAt(1));
    presenter.goToContextEdit(contexts->getItemAt(0));
    EXPECT_EQ(journal.lines, (Lines{"~editableItemChange", "GO_TO projects-edit-item", "GO_TO projects-edit-item",
                                    "~editableItemChange", "GO_TO context-edit-item"}));
    // Projects and contexts share one editable item, so the context has replaced the project.
    EXPECT_EQ(presenter.editableItem(), contexts->getItemAt(0));
}

// ---- Done ---------------------------------------------------------------------------

struct FinishCase
{
    const char* name;
    // Null leaves the task without an id, so finish() sends ADD; with an id it sends SAVE.
    const char* id;
    const char* title;
    Lines lines;
};

void PrintTo(const FinishCase& c, std::ostream* out)
{
    *out << c.name;
}

class TaskEditFinish : public TaskEditPresenterTest, public ::testing::WithParamInterface<FinishCase>
{};

TEST_P(TaskEditFinish, SendsOneRequestThenStepsBackOnce)
{
    const auto& c = GetParam();
    load([&c](model::Task& t) {
        if (c.id)
            t.setId(std::string(c.id));
        t.setTitle(std::string(c.title));
    });
    presenter.finish();
    // The second call must do nothing, otherwise a repeated Done would store the task twice. The
    // expected lines therefore hold one request and one step back.
    presenter.finish();
    EXPECT_EQ(journal.lines, c.lines);
}

const FinishCase finishCases[] = {
    {"EmptyTitle", nullptr, "", {"TaskEvent.ADD -- Untitled --", "GO_BACK"}},
    {"BlankTitle", nullptr, "  \t ", {"TaskEvent.ADD -- Untitled --", "GO_BACK"}},
    {"NewTaskTrimmed", nullptr, "  Buy milk ", {"TaskEvent.ADD Buy milk", "GO_BACK"}},
    {"StoredTask", "task-1", "Buy milk", {"TaskEvent.SAVE Buy milk", "GO_BACK"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, TaskEditFinish, ::testing::ValuesIn(finishCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskEditPresenterTest, FinishSendsTheWorkingCopyAndANewTaskRearmsIt)
{
    // Declared before the subscription, so it outlives the callback that writes to it.
    std::shared_ptr<model::Task> sent;
    auto heard = app.listen(events::TaskEvent::ADD, [&sent](platform::events::Event& event) {
        sent = static_cast<events::TaskEvent&>(event).task;
    });
    load();
    presenter.finish();
    // finish() passes on the working copy itself, not another copy, so this compares pointers.
    EXPECT_EQ(sent, presenter.task());
    // Loading a task allows finish() to send again, and it also clears the journal. The single
    // pair of lines below therefore comes from the second finish().
    load();
    presenter.finish();
    EXPECT_EQ(journal.lines, (Lines{"TaskEvent.ADD -- Untitled --", "GO_BACK"}));
}

TEST_F(TaskEditPresenterTest, AddTaskSendsACopyWithTheTitleAndStays)
{
    load([](model::Task& t) { t.setProjectId(std::string("p1")); });
    std::shared_ptr<model::Task> sent;
    auto heard = app.listen(events::TaskEvent::ADD, [&sent](platform::events::Event& event) {
        sent = static_cast<events::TaskEvent&>(event).task;
    });
    presenter.addTask("  Next one ");
    ASSERT_TRUE(sent);
    // A separate object is sent, so the screen can go on editing its own copy. The new task takes
    // over the project p1 and the trimmed title, while the copy's title stays empty.
    EXPECT_NE(sent, presenter.task());
    EXPECT_EQ(sent->title(), "Next one");
    EXPECT_EQ(sent->projectId(), "p1");
    EXPECT_EQ(presenter.task()->title(), "");
    EXPECT_EQ(journal.lines, (Lines{"TaskEvent.ADD Next one"}));
}

// Looking at the time options and leaving them with Custom still chosen keeps the
// task's own minutes; any other choice drops them.
TEST_F(TaskEditPresenterTest, CustomMinutesSurviveALookAtTheOptions)
{
    auto custom90 = [](model::Task& t) {
        t.setTime(4);
        t.setCustomTime(90);
    };
    load(custom90);
    // Loading already puts the task's minutes in the pending value. That is why saveTime(4) can
    // write "4/90" without a preceding saveCustomTime.
    EXPECT_EQ(presenter.pendingCustomTime(), 90u);
    presenter.saveTime(4);
    EXPECT_EQ(timeField(*presenter.task()), "4/90");
    EXPECT_EQ(presenter.selectedTimeIndex(), 3);

    load(custom90);
    // A choice other than Custom resets the minutes, so the field is "2/0" and not "2/90".
    presenter.saveTime(2);
    EXPECT_EQ(timeField(*presenter.task()), "2/0");
    EXPECT_EQ(presenter.timeLabel(), "Medium");

    load(custom90);
    // Replaces the pending 90 that came from loading, so confirming Custom stores "4/20".
    presenter.saveCustomTime(20);
    presenter.saveTime(4);
    EXPECT_EQ(timeField(*presenter.task()), "4/20");
}

} // namespace
} // namespace tivora::ui::views
