/*
 * Drives a menu presenter with section changes and taps, then checks the requests it sends and the
 * rows it highlights. The fixture listens in two places: on the application dispatcher for
 * requests, and on the presenter itself for announcements of its own state. A table of cases runs
 * through one parameterized test that compares the requests, both indexes and the menu state after
 * a single action. A separate test covers handing the presenter a list it already has.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NavigationEvent.h"
#include "events/TaskEvent.h"
#include "model/vos/lists/InboxList.h"
#include "shell/MenuPresenter.h"
#include "shell/NavigationManager.h"

namespace tivora::shell {
namespace {

using events::NavigationEvent;
using Texts = std::vector<std::string>;

std::shared_ptr<ui::Section> section(const char* id, std::any item = {})
{
    return std::make_shared<ui::Section>(std::string(id), std::move(item));
}

// The presenter with the menu model's main rows, a project sub-menu of two rows and
// a context and a tag row, and every request it sends written down as "GO_TO
// projects-tasks p1", with " +children" when the section asks for its children.
class MenuPresenterTest : public ::testing::Test
{
public:
    // The rows go in before the listeners are attached, so whatever the two setters send or
    // announce is not recorded, and both text lists start empty for the test body.
    MenuPresenterTest()
    {
        presenter.setMenuItems(menu.menuItems());
        presenter.setProjectsMenuItems(projectRows);
        for (const char* type : {NavigationEvent::GO_TO, NavigationEvent::GO_BACK, NavigationEvent::SWITCH_MENU,
                                 events::TaskEvent::SELECT})
            listening.push_back(app.listen(type, [this](platform::events::Event& event) { note(event); }));
        for (const char* type : {MenuPresenter::ITEM_SELECTED_CHANGED, MenuPresenter::SELECTED_SUB_INDEX_CHANGED,
                                 MenuPresenter::MENU_STATE_CHANGED, MenuPresenter::PROJECTS_CHANGED})
            listening.push_back(
                presenter.listen(type, [this](platform::events::Event& event) { announced.push_back(event.type); }));
    }

    void note(platform::events::Event& event)
    {
        // Keeps what follows the first dot of the type. A type without a dot stays whole, because
        // npos + 1 wraps to 0.
        std::string line = event.type.substr(event.type.find('.') + 1);
        // Both casts give null for an event of another class, so one listener serves navigation
        // and task requests. A navigation request without a section, such as GO_BACK, leaves just
        // its type.
        if (auto* request = dynamic_cast<NavigationEvent*>(&event); request && request->section) {
            line += " " + request->section->id().value_or("null");
            if (auto item = request->section->itemText())
                line += " " + *item;
            if (request->section->supportsChildren())
                line += " +children";
        }
        // Only the presence of a task is written down, not its content.
        if (auto* select = dynamic_cast<events::TaskEvent*>(&event))
            line += select->task ? " a new task" : " no task";
        requests.push_back(line);
    }
    static NavigationBaseManager::Row row(const char* id, const char* label)
    {
        return std::make_shared<ui::MenuItem>(id, label);
    }

    // The members are public because the actions in the case table are lambdas outside the class
    // that reach projectRows and row() through the fixture. Their order matters: menu and
    // presenter are built on the app declared above them.
    platform::events::EventDispatcher app;
    CSSEmbeddedAsset assets;
    NavigationManager menu{app, assets};
    MenuPresenter presenter{app};
    NavigationBaseManager::RowsPtr projectRows = std::make_shared<NavigationBaseManager::Rows>(
        std::vector<NavigationBaseManager::Row>{row("p1", "Garden"), row("p2", "Taxes")});
    Texts requests;
    Texts announced;
    // Declared last and so destroyed first, while the dispatchers and the text lists its callbacks
    // write to still exist.
    std::vector<platform::events::Subscription> listening;
};

// One action and the state expected after it. Requests are compared in the order sent, and an
// index of -1 means that no row is highlighted.
struct PresenterCase
{
    const char* name;
    std::function<void(MenuPresenterTest&, MenuPresenter&)> act;
    Texts requests;
    int selectedIndex;
    int selectedSubIndex;
    const char* menuState;
};

class MenuPresenterCases : public MenuPresenterTest, public ::testing::WithParamInterface<PresenterCase>
{};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PresenterCase& c, std::ostream* out)
{
    *out << c.name;
}

// What a tap or a new current section makes the presenter ask for, and which rows it
// highlights then.
TEST_P(MenuPresenterCases, TurnsTapsIntoRequests)
{
    const auto& c = GetParam();
    requests.clear();

    c.act(*this, presenter);

    EXPECT_EQ(requests, c.requests);
    EXPECT_EQ(presenter.selectedIndex(), c.selectedIndex);
    EXPECT_EQ(presenter.selectedSubIndex(), c.selectedSubIndex);
    EXPECT_EQ(presenter.menuState(), c.menuState);
}

// The sub-menu holds p1 at index 0 and p2 at index 1. A projects section without an item therefore
// asks for p1 and highlights 0, one holding p2 highlights 1 without a request, and "gone" matches
// no row and gives -1.
const PresenterCase presenterCases[] = {
    {"NothingYet", [](auto&, auto&) {}, {}, -1, -1, "menu-main"},
    {"ProjectsWithoutAProjectOpenTheFirst",
     [](auto&, MenuPresenter& p) { p.setCurrentSection(section("projects")); },
     {"GO_TO projects-tasks p1"},
     -1,
     0,
     "menu-main"},
    {"AProjectsListHighlightsItsRow",
     [](auto&, MenuPresenter& p) { p.setCurrentSection(section("projects", std::string("p2"))); },
     {},
     -1,
     1,
     "menu-main"},
    {"AnUnknownProjectHighlightsNone",
     [](auto&, MenuPresenter& p) { p.setCurrentSection(section("projects", std::string("gone"))); },
     {},
     -1,
     -1,
     "menu-main"},
    {"ProjectsWithAnEmptySubMenuAskNothing",
     [](auto&, MenuPresenter& p) {
         // The empty list must replace the two rows before the section arrives, otherwise the
         // presenter would ask for p1.
         p.setProjectsMenuItems(std::make_shared<NavigationBaseManager::Rows>());
         p.setCurrentSection(section("projects"));
     },
     {},
     -1,
     -1,
     "menu-main"},
    {"AMainRowStaysHighlightedWhileItsListIsShown",
     [](auto&, MenuPresenter& p) {
         p.setCurrentSection(section("today"));
         // This section has no highlight of its own to offer, so the index stays at 1, set by
         // "today", instead of falling back to -1.
         p.setCurrentSection(section("task-edit-main"));
     },
     {},
     1,
     -1,
     "menu-main"},
    {"AGroupingRowKeepsTheMainMenu",
     [](auto&, MenuPresenter& p) { p.goToSection("menu-projects"); },
     {"GO_TO menu-projects", "SWITCH_MENU menu-main"},
     -1,
     -1,
     "menu-main"},
    {"TheProjectsSectionSwitchesToTheProjectsMenu",
     [](auto&, MenuPresenter& p) { p.goToSection("projects"); },
     {"GO_TO projects", "SWITCH_MENU menu-projects"},
     -1,
     -1,
     "menu-projects"},
    {"ATapOnAProjectRow",
     [](MenuPresenterTest& t, MenuPresenter& p) { p.selectProject(t.projectRows->getItemAt(1)); },
     {"GO_TO projects-tasks p2"},
     -1,
     1,
     "menu-main"},
    {"ContextsAndTagsAskForTheirChildren",
     [](MenuPresenterTest& t, MenuPresenter& p) {
         p.selectContext(t.row("c1", "@Home"));
         p.selectTag(t.row("t1", "urgent"));
     },
     {"GO_TO context-tasks c1 +children", "GO_TO tag-tasks t1 +children"},
     -1,
     -1,
     "menu-main"},
    {"ATapBesideTheRowsSendsNothing",
     [](auto&, MenuPresenter& p) {
         p.selectProject(nullptr);
         p.selectContext(nullptr);
         p.selectTag(nullptr);
     },
     {},
     -1,
     -1,
     "menu-main"},
    {"SettingsAndBack",
     [](auto&, MenuPresenter& p) {
         p.goPreferences();
         p.goBack();
     },
     {"GO_TO preferences-content", "GO_BACK"},
     -1,
     -1,
     "menu-main"},
    {"AddWithoutTheInboxSendsNothing", [](auto&, MenuPresenter& p) { p.goAdd(); }, {}, -1, -1, "menu-main"},
    {"AddMakesTheInboxsNewTask",
     [](auto&, MenuPresenter& p) {
         // The inbox list has to be set before goAdd(), which sends nothing without it, as the
         // case above shows.
         p.setInboxTasks(std::make_shared<model::InboxList>());
         p.goAdd();
     },
     {"SELECT a new task"},
     -1,
     -1,
     "menu-main"},
};

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Taps, MenuPresenterCases, ::testing::ValuesIn(presenterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sub-menus are taken once: the same list again announces nothing; a new project
// sub-menu highlights the current project again.
TEST_F(MenuPresenterTest, TakesEachSubMenuOnce)
{
    presenter.setCurrentSection(section("projects", std::string("p2")));
    // Drops what highlighting p2 at index 1 announced.
    announced.clear();

    presenter.setProjectsMenuItems(projectRows);
    EXPECT_TRUE(announced.empty());
    // A different list object counts as new even though it holds p2 again. The row moves from
    // index 1 to 0, so the index change is announced after the list change.
    presenter.setProjectsMenuItems(
        std::make_shared<NavigationBaseManager::Rows>(std::vector<NavigationBaseManager::Row>{row("p2", "Taxes")}));
    EXPECT_EQ(announced, (Texts{MenuPresenter::PROJECTS_CHANGED, MenuPresenter::SELECTED_SUB_INDEX_CHANGED}));
    EXPECT_EQ(presenter.selectedSubIndex(), 0);

    announced.clear();
    // Unlike the lists, the menu state is announced even when the value is the one already held.
    // The main rows set next add no announcement.
    presenter.setMenuState("menu-main");
    presenter.setMenuItems(menu.menuItems());
    EXPECT_EQ(announced, (Texts{MenuPresenter::MENU_STATE_CHANGED}));
}

} // namespace
} // namespace tivora::shell
