#include <QString>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/PromptList.h"
#include "components/raw/IconButton.h"
#include "components/raw/TextPropmtList.h"
#include "model/constants/NavigationSection.h"
#include "platform/ui/components/ItemList.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"
#include "ui/views/taskList/ListPhone.h"
#include "ui/views/taskList/archives/ArchivesMain.h"
#include "ui/views/taskList/backburner/BackburnerMain.h"
#include "ui/views/taskList/contexts/ContextsTasks.h"
#include "ui/views/taskList/future/FutureMain.h"
#include "ui/views/taskList/inbox/InboxListMain.h"
#include "ui/views/taskList/next/NextListMain.h"
#include "ui/views/taskList/projects/ProjectTasks.h"
#include "ui/views/taskList/renderers/MobileTaskInboxRenderer.h"
#include "ui/views/taskList/renderers/TaskRendererNarrow.h"
#include "ui/views/taskList/renderers/TaskTrashRendererNarrow.h"
#include "ui/views/taskList/search/SearchMain.h"
#include "ui/views/taskList/tags/TagsTasks.h"
#include "ui/views/taskList/today/TodayListMain.h"
#include "ui/views/taskList/trash/TrashMain.h"
#include "ui/views/taskList/waiting/WaitingMain.h"
#include "widgets/BulkEditBar.h"
#include "widgets/PopupList.h"

namespace tivora::ui::views {
namespace {

using testing::ListPhone;
using Lines = std::vector<std::string>;

enum class Bar {
    None,
    Bulk,
    Trash,
};

// The prompt the list shows over its rows; empty for none.
QString promptOf(TaskListScreen& screen)
{
    auto* prompt = dynamic_cast<components::raw::TextPropmtList*>(screen.list()->shownPrompt());
    return prompt ? prompt->textField()->text() : QString();
}

// Each screen has the parts its bucket offers, hides the buttons it does not handle,
// does nothing before its presenter, and is given the shared presenter of its class
// after its first slide-in.
TEST(ListScreens, EachScreenHasItsPartsAndWaitsForItsPresenter)
{
    struct Case
    {
        ListPhone::Make make;
        const char* id;
        const char* title;
        const char* inputLabel;
        Bar bar;
    };
    using S = model::NavigationSection;
    const Case cases[] = {
        {ListPhone::of<InboxListMain>(), S::INBOX, "Inbox", "Add", Bar::Bulk},
        {ListPhone::of<TodayListMain>(), S::TODAY, "Today", "Add", Bar::Bulk},
        {ListPhone::of<NextListMain>(), S::NEXT, "Next", "Add", Bar::Bulk},
        {ListPhone::of<BackburnerMain>(), S::BACKBURNER, "Back Burner", "Add", Bar::Bulk},
        {ListPhone::of<WaitingMain>(), S::WAITING, "Waiting", nullptr, Bar::Bulk},
        {ListPhone::of<SearchMain>(), S::SEARCH, "Search", "Search", Bar::Bulk},
        {ListPhone::of<TrashMain>(), S::TRASH, "Trash", nullptr, Bar::Trash},
        {ListPhone::of<ArchivesMain>(), S::ARCHIVES, "Archives", nullptr, Bar::None},
        {ListPhone::of<FutureMain>(), S::FUTURE, "Future", "Add", Bar::None},
        {ListPhone::of<ProjectTasks>(), S::PROJECT_TASKS, "", "Add", Bar::Bulk},
        {ListPhone::of<ContextsTasks>(), S::CONTEXT_TASKS, "", "Add", Bar::Bulk},
        {ListPhone::of<TagsTasks>(), S::TAG_TASKS, "", "Add", Bar::Bulk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ListPhone phone(c.make);
        TaskListScreen& screen = *phone.screen;
        EXPECT_EQ(screen.name(), c.id);
        EXPECT_EQ(screen.topBar()->title(), c.title);
        EXPECT_TRUE(screen.topBar()->leftButton());
        EXPECT_FALSE(screen.topBar()->rightButton()) << "no add button";
        EXPECT_EQ(screen.topBar()->editButton() != nullptr, c.bar != Bar::None);
        ASSERT_EQ(screen.input() != nullptr, c.inputLabel != nullptr);
        if (c.inputLabel) {
            EXPECT_EQ(screen.input()->rightLabel(), c.inputLabel);
        }
        EXPECT_EQ(screen.pushLayout() != nullptr, c.bar != Bar::None);
        EXPECT_EQ(dynamic_cast<widgets::BulkEditBar*>(screen.bulkBar()) != nullptr, c.bar == Bar::Bulk);
        EXPECT_EQ(dynamic_cast<widgets::TrashBulkEditBar*>(screen.bulkBar()) != nullptr, c.bar == Bar::Trash);

        // Nothing is asked before the presenter comes; the bar keeps its text.
        phone.tap(*screen.topBar()->leftButton());
        if (screen.topBar()->editButton())
            phone.tap(*screen.topBar()->editButton());
        if (screen.input()) {
            phone.enter("Buy milk");
            EXPECT_EQ(screen.input()->text(), "Buy milk");
        }
        EXPECT_EQ(phone.journal.lines, Lines{});
        EXPECT_FALSE(screen.presenter());
        if (screen.pushLayout()) {
            EXPECT_EQ(screen.pushLayout()->currentState(), layouts::PushLayout::PULL);
        }

        phone.slideIn();
        ASSERT_TRUE(screen.presenter());
        phone.journal.lines.clear();
        phone.tap(*screen.topBar()->leftButton());
        EXPECT_EQ(phone.journal.lines, Lines{"GO_BACK"});
    }
}

// The Inbox holds the editor's shared presenter too, made when it is first shown.
TEST(ListScreens, InboxAlsoHoldsTheEditorsPresenter)
{
    ListPhone phone(ListPhone::of<InboxListMain>());
    auto& inbox = phone.as<InboxListMain>();
    EXPECT_FALSE(inbox.editModel());
    phone.slideIn();
    ASSERT_TRUE(inbox.editModel());
    EXPECT_EQ(inbox.editModel(), phone.phone.app().registry().find<TaskEditPresenter>());
    EXPECT_EQ(inbox.model(), phone.phone.app().registry().find<InboxListMainPresenter>());
}

// Quick add sends the trimmed text and empties the bar; blanks send nothing and are
// emptied too. The stored task shows as a row.
TEST(ListScreens, QuickAddEmptiesTheBar)
{
    ListPhone phone(ListPhone::of<TodayListMain>());
    phone.slideIn();
    EXPECT_EQ(promptOf(*phone.screen), "No tasks here.");
    struct Case
    {
        const char* typed;
        Lines sent;
    };
    for (const Case& c : {Case{"   ", {}}, Case{"  Buy milk  ", {"TaskEvent.ADD Buy milk"}}}) {
        SCOPED_TRACE(c.typed);
        phone.journal.lines.clear();
        phone.enter(c.typed);
        EXPECT_EQ(phone.journal.lines, c.sent);
        EXPECT_EQ(phone.screen->input()->text(), "");
    }
    ASSERT_EQ(phone.rows(), 1);
    auto* row = dynamic_cast<TaskRendererNarrow*>(&phone.row(0));
    ASSERT_TRUE(row);
    EXPECT_EQ(promptOf(*phone.screen), "");
}

// The search text stays in the bar and the same text searches again; before a first
// search the list asks for a word, after one that finds nothing it says so.
TEST(ListScreens, SearchKeepsItsTextAndSearchesAgain)
{
    ListPhone phone(ListPhone::of<SearchMain>());
    phone.slideIn();
    EXPECT_EQ(promptOf(*phone.screen), "Type a word to find tasks.");
    phone.enter("milk");
    phone.tap(*phone.screen->input()->rightButton());
    EXPECT_EQ(phone.screen->input()->text(), "milk");
    EXPECT_EQ(phone.journal.lines,
              (Lines{"TaskCollectionEvent.SEARCH", "GO_TO search", "TaskCollectionEvent.SEARCH", "GO_TO search"}));
    EXPECT_EQ(promptOf(*phone.screen), "No tasks here.");
}

// A tap on a row opens its task and leaves no row selected, so the same row opens it
// again; the Trash and Archives rows open nothing. Each list has its kind of row.
TEST(ListScreens, ARowTapOpensTheTaskWhereTheListOpensTasks)
{
    struct Case
    {
        ListPhone::Make make;
        const char* name;
        std::function<void(model::Task&)> stored;
        std::function<bool(platform::ui::DisplayObject&)> rowKind;
        Lines opened;
    };
    auto narrow = [](platform::ui::DisplayObject& row) { return dynamic_cast<TaskRendererNarrow*>(&row) != nullptr; };
    const Case cases[] = {
        {ListPhone::of<TodayListMain>(),
         "today",
         [](model::Task& task) { task.setIsToday(true); },
         narrow,
         {"GO_TO task-edit-main", "TaskEvent.VIEW Call Ann", "GO_TO task-edit-main", "TaskEvent.VIEW Call Ann"}},
        {ListPhone::of<InboxListMain>(),
         "inbox",
         [](model::Task& task) { task.setIsProcessed(false); },
         [](platform::ui::DisplayObject& row) { return dynamic_cast<MobileTaskInboxRenderer*>(&row) != nullptr; },
         {"GO_TO task-edit-main", "TaskEvent.VIEW Call Ann", "GO_TO task-edit-main", "TaskEvent.VIEW Call Ann"}},
        {ListPhone::of<TrashMain>(),
         "trash",
         [](model::Task& task) { task.setIsDeleted(true); },
         [](platform::ui::DisplayObject& row) { return dynamic_cast<TaskTrashRendererNarrow*>(&row) != nullptr; },
         {}},
        {ListPhone::of<ArchivesMain>(),
         "archives",
         [](model::Task& task) {
             task.setIsDone(true);
             task.setIsArchived(true);
         },
         narrow,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListPhone phone(c.make);
        phone.slideIn();
        phone.store("Call Ann", c.stored);
        ASSERT_EQ(phone.rows(), 1);
        EXPECT_TRUE(c.rowKind(phone.row(0)));
        phone.journal.lines.clear();
        for (int tap = 0; tap < 2; ++tap) {
            phone.tap(phone.row(0));
            EXPECT_EQ(phone.screen->list()->selectedIndex(), platform::ui::SelectableList::NO_SELECTION);
        }
        EXPECT_EQ(phone.journal.lines, c.opened);
    }
}

// A press that the row's done box takes is no row tap: the task is not opened and no
// row stays selected.
TEST(ListScreens, ATapOnTheDoneBoxOpensNothing)
{
    ListPhone phone(ListPhone::of<TodayListMain>());
    phone.slideIn();
    phone.store("Call Ann", [](model::Task& task) { task.setIsToday(true); });
    ASSERT_EQ(phone.rows(), 1);
    auto& row = dynamic_cast<TaskRendererNarrow&>(phone.row(0));
    ASSERT_TRUE(row.checkBox());
    phone.journal.lines.clear();
    phone.tap(*row.checkBox());
    for (const std::string& line : phone.journal.lines)
        EXPECT_NE(line.rfind("TaskEvent.VIEW", 0), 0u) << line;
    EXPECT_EQ(phone.screen->list()->selectedIndex(), platform::ui::SelectableList::NO_SELECTION);
}

// The edit button slides the bulk bar in and again out; every bulk action ends edit
// mode, also with nothing to act on, and sends only what has something to act on.
TEST(ListScreens, BulkActionsEndEditMode)
{
    struct Case
    {
        ListPhone::Make make;
        const char* name;
        bool leftButton;
        Lines sent;
    };
    const Case cases[] = {
        // Trash with nothing selected sends nothing.
        {ListPhone::of<TodayListMain>(), "today trash", false, {}},
        // Emptying the trash asks even for an empty trash.
        {ListPhone::of<TrashMain>(), "empty trash", false, {"BulkEditEvent.EMPTY_TRASH"}},
        // Putting back nothing sends nothing.
        {ListPhone::of<TrashMain>(), "put back", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListPhone phone(c.make);
        phone.slideIn();
        TaskListScreen& screen = *phone.screen;
        phone.tap(*screen.topBar()->editButton());
        phone.settle(60);
        EXPECT_EQ(screen.pushLayout()->currentState(), layouts::PushLayout::PUSH);
        const double height = phone.phone.stage().stageHeight();
        EXPECT_LE(screen.bulkBar()->localToGlobal(QPointF(0, screen.bulkBar()->height())).y(), height + 0.5)
            << "the bar is inside the window";
        phone.tap(c.leftButton ? *screen.bulkBar()->leftButton() : *screen.bulkBar()->rightButton());
        phone.settle(60);
        EXPECT_EQ(phone.journal.lines, c.sent);
        EXPECT_EQ(screen.pushLayout()->currentState(), layouts::PushLayout::PULL);
        EXPECT_GE(screen.bulkBar()->localToGlobal(QPointF(0, 0)).y(), height - 0.5) << "the bar is out of the window";
    }
}

// Selected tasks trashed from the bulk bar go to the trash and edit mode ends; the
// edit button pressed again leaves edit mode without sending anything.
TEST(ListScreens, TrashingSelectedTasksSendsThemAndTheEditButtonToggles)
{
    ListPhone phone(ListPhone::of<TodayListMain>());
    phone.slideIn();
    phone.store("Call Ann", [](model::Task& task) { task.setIsToday(true); });
    TaskListScreen& screen = *phone.screen;
    phone.tap(*screen.topBar()->editButton());
    phone.tap(*screen.topBar()->editButton());
    EXPECT_EQ(screen.pushLayout()->currentState(), layouts::PushLayout::PULL);

    phone.tap(*screen.topBar()->editButton());
    phone.settle(60);
    auto& row = dynamic_cast<TaskRendererNarrow&>(phone.row(0));
    ASSERT_TRUE(row.editCheckBox());
    phone.tap(*row.editCheckBox());
    phone.journal.lines.clear();
    phone.tap(*screen.bulkBar()->rightButton());
    EXPECT_EQ(phone.journal.lines, Lines{"BulkEditEvent.DELETE"});
    EXPECT_EQ(screen.pushLayout()->currentState(), layouts::PushLayout::PULL);
    EXPECT_EQ(phone.rows(), 0);
}

// The move popup offers the presenter's targets: only Trash on Waiting, none at all on
// Search, whose bar has no move button.
TEST(ListScreens, MovePopupOffersThePresentersTargets)
{
    ListPhone waiting(ListPhone::of<WaitingMain>());
    waiting.slideIn();
    waiting.tap(*waiting.screen->topBar()->editButton());
    waiting.settle(60);
    auto& bar = dynamic_cast<widgets::BulkEditBar&>(*waiting.screen->bulkBar());
    ASSERT_TRUE(bar.leftButton());
    waiting.tap(*bar.leftButton());
    ASSERT_TRUE(bar.list());
    const auto& options = bar.list()->dataProvider();
    ASSERT_TRUE(options);
    ASSERT_EQ(options->length(), 1u);
    EXPECT_EQ(platform::ui::textOf(options->field(options->itemAt(0), "label")), "Trash");

    ListPhone search(ListPhone::of<SearchMain>());
    search.slideIn();
    search.tap(*search.screen->topBar()->editButton());
    search.settle(60);
    EXPECT_FALSE(search.screen->bulkBar()->leftButton());
    EXPECT_TRUE(search.screen->bulkBar()->rightButton());
}

// A project's task list is titled with the project shown, and follows the choice of
// another project.
TEST(ListScreens, GroupingTitleFollowsTheItemName)
{
    ListPhone phone(ListPhone::of<ProjectTasks>());
    auto garden = phone.storeProject("Garden");
    auto kitchen = phone.storeProject("Kitchen");
    ASSERT_TRUE(garden->id() && kitchen->id());
    phone.go(model::NavigationSection::PROJECT_TASKS, *garden->id());
    phone.slideIn();
    EXPECT_EQ(phone.screen->topBar()->title(), "Garden");
    phone.go(model::NavigationSection::PROJECT_TASKS, *kitchen->id());
    EXPECT_EQ(phone.screen->topBar()->title(), "Kitchen");
}

} // namespace
} // namespace tivora::ui::views
