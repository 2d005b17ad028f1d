/*
 * Drives the project, context and tag sub-menus through the running app, from the main menu to a
 * grouping's task list and back. A SubMenu record holds what differs between the three, so that
 * one test body can loop over them. Navigation has two levels: the main view selects a stack, and
 * the stack selects either the sub-menu or the task list opened from it. Tests move by request or
 * by tap, let one slide pass, and then compare the selected views, the drawn rows and the recorded
 * requests.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/PromptList.h"
#include "components/raw/TextPropmtList.h"
#include "components/raw/TopBarList.h"
#include "platform/ui/TextField.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/ItemList.h"
#include "shell/MenuPresenter.h"
#include "ui/renderers/Counter.h"
#include "ui/renderers/MobileMenuRenderer.h"
#include "ui/views/MainViewFixture.h"
#include "ui/views/menu/Menu.h"
#include "ui/views/taskList/contexts/ContextsMenu.h"
#include "ui/views/taskList/projects/ProjectTasks.h"
#include "ui/views/taskList/projects/ProjectsMenu.h"
#include "ui/views/taskList/tags/TagsMenu.h"

namespace tivora::ui::views {
namespace {

using renderers::MobileMenuRenderer;
using testing::MainViewFixture;

// One of the three sub-menus: where it stands and how its list is reached.
struct SubMenu
{
    // Name of the view stack among the main view's children.
    const char* stack;
    // Serves both as the GO_TO target and as the name of the sub-menu inside its stack.
    const char* id;
    const char* title;
    const char* empty;
    // Section a row tap asks for, and also the name of the view the stack selects afterwards.
    const char* listSection;
    // Reaches the list through the concrete class, as the accessor differs: projectsList() for
    // projects, list() for the other two. The cast is to a reference, so a menu of the wrong type
    // throws std::bad_cast instead of giving null.
    std::function<components::PromptList*(GroupingMenu&)> list;
};

const SubMenu PROJECTS{
    "projects",       "menu-projects",
    "Projects",       "No projects yet.",
    "projects-tasks", [](GroupingMenu& menu) { return dynamic_cast<ProjectsMenu&>(menu).projectsList(); }};
const SubMenu CONTEXTS{"contexts",      "menu-contexts",
                       "Contexts",      "No contexts yet.",
                       "context-tasks", [](GroupingMenu& menu) { return dynamic_cast<ContextsMenu&>(menu).list(); }};
const SubMenu TAGS{"tags",      "menu-tags",
                   "Tags",      "No tags yet.",
                   "tag-tasks", [](GroupingMenu& menu) { return dynamic_cast<TagsMenu&>(menu).list(); }};

// The app with the projects "Work" and "Garden", the contexts "home" and "shed" and
// the tag "calls" stored, on its main menu.
class GroupingMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the main
        // view without checking it again.
        ASSERT_TRUE(app.main);
        for (const char* name : {"Work", "Garden"})
            app.storeProject(name);
        for (const char* name : {"home", "shed"})
            app.storeContext(name);
        app.storeTag("calls");
        app.frames(2);
    }

    // Goes to the sub-menu and waits for the slide's end.
    GroupingMenu& open(const SubMenu& sub)
    {
        // The request only starts the move; the selection is checked once the slide's frames have
        // passed.
        app.goTo(sub.id);
        app.oneSlide();
        auto* stack = app.screen<layouts::ViewStack>(sub.stack);
        EXPECT_TRUE(stack);
        auto* menu = dynamic_cast<GroupingMenu*>(MainViewFixture::child(*stack, sub.id));
        EXPECT_TRUE(menu);
        EXPECT_EQ(stack->selectedElement(), menu);
        return *menu;
    }
    static MobileMenuRenderer& row(components::PromptList& list, int index)
    {
        // The index must belong to a row that has a renderer of this type, since the result of the
        // cast is dereferenced at once.
        return *dynamic_cast<MobileMenuRenderer*>(list.dataGroup()->rendererAt(index));
    }
    static std::vector<std::string> labels(components::PromptList& list)
    {
        // Sorted, so that comparisons don't depend on row order: "Work" and "Garden" come back as
        // "Garden", "Work". Expected lists must therefore be written in sorted order too. Entries
        // without a menu renderer are left out.
        std::vector<std::string> shown;
        for (int i = 0; i < list.dataGroup()->numElements(); ++i)
            if (auto* drawn = dynamic_cast<MobileMenuRenderer*>(list.dataGroup()->rendererAt(i)))
                shown.push_back(drawn->textDisplay()->text().toStdString());
        std::sort(shown.begin(), shown.end());
        return shown;
    }
    void tapRow(components::PromptList& list, int index)
    {
        MobileMenuRenderer& shown = row(list, index);
        app.tapCentreOf(shown, shown.getLayoutBoundsWidth(), shown.getLayoutBoundsHeight());
    }

    MainViewFixture app;
};

// Each sub-menu shows its title, "Back" alone, and one row per grouping: the contexts
// after an "@", projects and tags by their plain names.
TEST_F(GroupingMenus, ShowTheirGroupingsWithAnAtBeforeContextsOnly)
{
    struct Case
    {
        const SubMenu& sub;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {PROJECTS, {"Garden", "Work"}},
        {CONTEXTS, {"@home", "@shed"}},
        {TAGS, {"calls"}},
    };
    for (const Case& c : cases) {
        GroupingMenu& menu = open(c.sub);
        // The three menus share the one presenter held in the app's registry.
        EXPECT_EQ(menu.model(), app.phone.app().registry().find<shell::MenuPresenter>()) << c.sub.id;
        EXPECT_EQ(menu.topBar()->title(), c.sub.title);
        EXPECT_TRUE(menu.topBar()->leftButton()) << "Back";
        EXPECT_FALSE(menu.topBar()->editButton()) << c.sub.id;
        EXPECT_FALSE(menu.topBar()->rightButton()) << c.sub.id;
        components::PromptList* list = c.sub.list(menu);
        ASSERT_TRUE(list);
        EXPECT_EQ(labels(*list), c.labels) << c.sub.id;
        EXPECT_FALSE(list->shownPrompt()) << c.sub.id;
        // Back to the main menu, so that the next pass opens its sub-menu from the same starting
        // point.
        app.goTo("main-view");
        app.oneSlide();
    }
}

// With nothing stored, a sub-menu says so, and a tap on it asks for nothing.
TEST(GroupingMenusEmpty, SayTheyHaveNothingAndATapWithoutARowSendsNothing)
{
    for (const SubMenu* sub : {&PROJECTS, &CONTEXTS, &TAGS}) {
        // A new app for each pass, without the groupings that the GroupingMenus fixture stores in
        // SetUp.
        MainViewFixture app;
        app.goTo(sub->id);
        app.oneSlide();
        auto* stack = app.screen<layouts::ViewStack>(sub->stack);
        ASSERT_TRUE(stack);
        auto* menu = dynamic_cast<GroupingMenu*>(MainViewFixture::child(*stack, sub->id));
        ASSERT_TRUE(menu && menu->model());
        components::PromptList* list = sub->list(*menu);
        auto* prompt = dynamic_cast<components::raw::TextPropmtList*>(list->shownPrompt());
        ASSERT_TRUE(prompt) << sub->id;
        ASSERT_TRUE(prompt->textField());
        EXPECT_EQ(prompt->textField()->text(), sub->empty);
        // Created after the move to the sub-menu, so that the GO_TO sent by the test itself isn't
        // among the recorded lines.
        testing::NavigationRequests requests(app.phone.app().dispatcher());
        app.tapCentreOf(*list, list->getLayoutBoundsWidth(), list->getLayoutBoundsHeight());
        EXPECT_TRUE(requests.lines.empty()) << sub->id;
    }
}

// A tap on a row opens the grouping's task list with the tapped item's id; "Back"
// goes back.
TEST_F(GroupingMenus, ATapOpensTheGroupingsListAndBackGoesBack)
{
    for (const SubMenu* sub : {&PROJECTS, &CONTEXTS, &TAGS}) {
        GroupingMenu& menu = open(*sub);
        components::PromptList* list = sub->list(menu);
        ASSERT_TRUE(list && list->dataProvider() && list->dataProvider()->length() > 0) << sub->id;
        // The pointer form of any_cast gives null on another type instead of throwing. The result
        // points into the renderer's own data, so it is good only while the row keeps that data.
        const auto* item = std::any_cast<shell::MenuPresenter::Row>(&row(*list, 0).data());
        ASSERT_TRUE(item && *item);
        testing::NavigationRequests requests(app.phone.app().dispatcher());
        tapRow(*list, 0);
        // For a context whose id is "3" the line would be "GO_TO context-tasks 3".
        EXPECT_EQ(requests.lines,
                  (std::vector<std::string>{std::string("GO_TO ") + sub->listSection + " " + (*item)->id()}))
            << sub->id;
        // Of the three kinds, a project is the one whose tapped id is checked as the presenter's
        // current one.
        if (sub == &PROJECTS) {
            EXPECT_EQ(menu.model()->currentProjectId(), (*item)->id());
        }
        app.oneSlide();
        // The task list opens in the same stack as the sub-menu; an x of 0 shows that its slide
        // has ended.
        auto* stack = app.screen<layouts::ViewStack>(sub->stack);
        ASSERT_TRUE(stack && stack->selectedElement());
        EXPECT_EQ(stack->selectedElement()->name(), sub->listSection);
        EXPECT_DOUBLE_EQ(stack->selectedElement()->x(), 0);
        app.goBack();
        app.oneSlide();
        // goBack() sends a GO_BACK that is recorded as well. Without the clearing, the tap on the
        // button would leave two lines instead of one.
        requests.lines.clear();
        app.tapCentreOf(*menu.topBar()->leftButton(), menu.topBar()->leftButton()->getLayoutBoundsWidth(),
                        menu.topBar()->leftButton()->getLayoutBoundsHeight());
        EXPECT_EQ(requests.lines, (std::vector<std::string>{"GO_BACK"})) << sub->id;
        // This second step back leaves the stack itself, so the main view's selection is checked
        // here and not the stack's.
        app.oneSlide();
        EXPECT_EQ(app.main->selectedElement()->name(), "main-view") << sub->id;
    }
}

// The rows draw the counters of their items: none without open tasks, the alert
// count alone for a project whose tasks are all overdue, and a change of an item's
// label or counts at once.
TEST_F(GroupingMenus, RowsDrawTheirItemsCountersAndFollowTheirChangesAtOnce)
{
    components::PromptList* list = PROJECTS.list(open(PROJECTS));
    ASSERT_TRUE(list);
    MobileMenuRenderer& first = row(*list, 0);
    const auto* held = std::any_cast<shell::MenuPresenter::Row>(&first.data());
    ASSERT_TRUE(held && *held);
    // A copy of the shared pointer keeps the item alive whatever the row does with its data while
    // the item changes.
    const std::shared_ptr<MenuItem> item = *held;
    EXPECT_FALSE(first.counter() && first.counter()->normalBadge()) << "no open tasks, no counter";

    // The first number feeds the normal badge and the second the alert badge, so (0, 3) draws the
    // alert "3" alone. No frames are advanced before the checks, which is what proves that the row
    // follows at once.
    item->updateConters(0, 3);
    ASSERT_TRUE(first.counter());
    EXPECT_FALSE(first.counter()->normalBadge());
    ASSERT_TRUE(first.counter()->alertBadge() && first.counter()->alertNumber());
    EXPECT_EQ(first.counter()->alertNumber()->text(), "3");

    item->setLabel("Garden shed");
    // The reverse case: (2, 0) has to bring the normal badge with "2" and also take away the alert
    // badge left by the earlier call.
    item->updateConters(2, 0);
    EXPECT_EQ(first.textDisplay()->text(), "Garden shed");
    ASSERT_TRUE(first.counter()->normalBadge() && first.counter()->normalNumber());
    EXPECT_EQ(first.counter()->normalNumber()->text(), "2");
    EXPECT_FALSE(first.counter()->alertBadge());
}

// The main menu's PROJECTS entry brings the project sub-menu with its rows, and a tap
// on a project its task list.
TEST_F(GroupingMenus, TheMenuEntryShowsTheSubMenu)
{
    auto* menu = app.screen<Menu>("main-view");
    ASSERT_TRUE(menu && menu->menu()->dataGroup());
    // Index 5 is the sixth entry. The label check below stops the test if the menu's order
    // changes, before a wrong entry is tapped.
    auto* entry = dynamic_cast<MobileMenuRenderer*>(menu->menu()->dataGroup()->rendererAt(5));
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->textDisplay()->text(), "PROJECTS");
    app.tapCentreOf(*entry, entry->getLayoutBoundsWidth(), entry->getLayoutBoundsHeight());
    app.oneSlide();
    auto* stack = app.screen<layouts::ViewStack>("projects");
    ASSERT_TRUE(stack);
    EXPECT_EQ(app.main->selectedElement(), stack);
    auto* projects = dynamic_cast<ProjectsMenu*>(stack->selectedElement());
    ASSERT_TRUE(projects);
    EXPECT_DOUBLE_EQ(projects->x(), 0);
    EXPECT_EQ(labels(*projects->projectsList()), (std::vector<std::string>{"Garden", "Work"}));

    // A tap on "Work" brings that project's task list, titled with its name.
    int work = 0;
    // Looks the row up by its label, because the order of the rows isn't fixed here. The loop has
    // no bound and relies on "Work" having been stored in SetUp.
    while (row(*projects->projectsList(), work).textDisplay()->text() != "Work")
        ++work;
    tapRow(*projects->projectsList(), work);
    app.oneSlide();
    auto* tasks = dynamic_cast<ProjectTasks*>(stack->selectedElement());
    ASSERT_TRUE(tasks);
    EXPECT_DOUBLE_EQ(tasks->x(), 0);
    ASSERT_TRUE(tasks->model()) << "given its presenter after its first slide-in";
    // The presenter is there after the slide, but the name and title are read only once pending
    // work has run and two more frames have passed.
    app.phone.harness.loop().runUntilIdle();
    app.frames(2);
    EXPECT_EQ(tasks->model()->itemName(), "Work");
    EXPECT_EQ(tasks->topBar()->title(), "Work");
}

} // namespace
} // namespace tivora::ui::views
