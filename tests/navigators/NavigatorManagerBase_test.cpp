#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "navigators/MapDescriptor.h"
#include "navigators/NavigatorManagerBase.h"
#include "navigators/ViewStacks.h"

namespace tivora::navigators {
namespace {

using testing::FakeNavigatorClient;
using testing::ViewStacks;
using Shown = std::map<std::string, std::string>;
using Ids = std::vector<std::optional<std::string>>;

// The smallest manager: it holds the section it is shown and walks the map for it.
class Navigator : public NavigatorManagerBase
{
public:
    void show(std::shared_ptr<ui::Section> section)
    {
        current_ = std::move(section);
        update(*current_);
    }
    const std::shared_ptr<ui::Section>& current() const { return current_; }

protected:
    const std::shared_ptr<ui::Section>& navigatedSection() const override { return current_; }

private:
    std::shared_ptr<ui::Section> current_ = std::make_shared<ui::Section>();
};

std::shared_ptr<ui::Section> section(const std::string& id, std::any item = {})
{
    return std::make_shared<ui::Section>(id, std::move(item));
}

class NavigatorTest : public ::testing::Test
{
protected:
    NavigatorTest() { navigator.setNavigationMap(&map); }

    MapDescriptor map;
    ViewStacks stacks{map, ViewStacks::appContainers()};
    Navigator navigator;
};

// Each container on the way from the root to the requested screen shows the next
// node of the way; the others keep what they show.
TEST_F(NavigatorTest, ContainersOnTheWayShowTheRequestedScreen)
{
    // given
    stacks.registerAll(navigator);
    // when
    navigator.show(section("projects-edit-list"));
    // then
    Shown expected = stacks.shown();
    expected["main"] = "edit-task";
    expected["edit-task"] = "projects-edit";
    expected["projects-edit"] = "projects-edit-list";
    EXPECT_EQ(stacks.shown(), expected);
    EXPECT_EQ(stacks.told(), (std::vector<std::string>{"edit-task", "main", "projects-edit"}));
    EXPECT_EQ(navigator.currentChain(), (std::vector<std::string>{"main", "edit-task", "projects-edit"}));
}

// Within the editor only the editor's container changes its child; going back to the
// editor's menu brings that container back to it.
TEST_F(NavigatorTest, MovesWithinTheEditorChangeOnlyTheEditorsContainer)
{
    // given the editor shown on its menu
    stacks.registerAll(navigator);
    navigator.show(section("task-edit-main"));
    // when
    navigator.show(section("title-edit"));
    // then
    EXPECT_EQ(stacks["main"].shown, "edit-task");
    EXPECT_EQ(stacks["edit-task"].shown, "title-edit");
    // and when going back to the menu
    navigator.show(section("task-edit-main"));
    EXPECT_EQ(stacks["edit-task"].shown, "task-edit-main");
    EXPECT_EQ(stacks["main"].toldIds(), (Ids{"edit-task", "edit-task", "edit-task"}));
}

// The last container on the way receives the current section itself, with its item;
// the ones above it sections of their own, without an item.
TEST_F(NavigatorTest, TheLastContainerReceivesTheRequestedSectionItself)
{
    // given
    stacks.registerAll(navigator);
    auto projectList = section("projects-tasks", std::string("p1"));
    // when
    navigator.show(projectList);
    // then
    ASSERT_EQ(stacks["projects"].told.size(), 1u);
    EXPECT_EQ(stacks["projects"].told[0].object, projectList.get());
    EXPECT_EQ(stacks["projects"].told[0].item, "p1");
    ASSERT_EQ(stacks["main"].told.size(), 1u);
    EXPECT_EQ(stacks["main"].told[0].id, "projects");
    EXPECT_NE(stacks["main"].told[0].object, projectList.get());
    EXPECT_EQ(stacks["main"].told[0].item, std::nullopt);
}

// A request for a container's own node tells only the containers above it: the
// settings keep the page they showed last.
TEST_F(NavigatorTest, AContainersOwnNodeKeepsItsChild)
{
    // given the settings left on their about page, then the menu shown
    stacks.registerAll(navigator);
    navigator.show(section("preferences-about"));
    navigator.show(section("main-view"));
    stacks.forgetTold();
    // when
    navigator.show(section("preferences"));
    // then
    EXPECT_EQ(stacks["main"].shown, "preferences");
    EXPECT_EQ(stacks["preferences"].shown, "preferences-about");
    EXPECT_EQ(stacks.told(), (std::vector<std::string>{"main"}));
}

// An id that names no node changes no container and keeps the chain; the root's own
// name walks nothing and empties the chain.
TEST_F(NavigatorTest, UnknownIdsChangeNothingAndTheRootEmptiesTheChain)
{
    // given
    stacks.registerAll(navigator);
    navigator.show(section("flag-edit"));
    stacks.forgetTold();
    // when
    navigator.show(section("no-such-screen"));
    navigator.show(std::make_shared<ui::Section>());
    // then
    EXPECT_TRUE(stacks.told().empty());
    EXPECT_EQ(navigator.currentChain(), (std::vector<std::string>{"main", "edit-task"}));
    // and when
    navigator.show(section("main"));
    EXPECT_TRUE(stacks.told().empty());
    EXPECT_TRUE(navigator.currentChain().empty());
}

// A container created after the request that shows it is brought to the right child
// when it registers: the next node of the chain, or the requested screen itself.
struct LateRegistration
{
    std::string name;
    std::string requested;
    std::string container;
    std::string shown;
};

void PrintTo(const LateRegistration& c, std::ostream* out)
{
    *out << c.name;
}

class RegisteringLate : public NavigatorTest, public ::testing::WithParamInterface<LateRegistration>
{};

TEST_P(RegisteringLate, BringsTheContainerToTheRequestedChild)
{
    // given only the main container registered, and a request further down
    const auto& c = GetParam();
    stacks["main"].setNavigatorManager(&navigator);
    auto requested = section(c.requested, std::string("item"));
    navigator.show(requested);
    // when
    stacks[c.container].setNavigatorManager(&navigator);
    // then
    EXPECT_EQ(stacks[c.container].shown, c.shown);
    ASSERT_EQ(stacks[c.container].told.size(), 1u);
    if (c.shown == c.requested) {
        EXPECT_EQ(stacks[c.container].told[0].object, requested.get());
    }
}

INSTANTIATE_TEST_SUITE_P(
    NavigatorTest, RegisteringLate,
    ::testing::Values(LateRegistration{"ProjectsMenu", "menu-projects", "projects", "menu-projects"},
                      LateRegistration{"ProjectList", "projects-tasks", "projects", "projects-tasks"},
                      LateRegistration{"EditorAboveTheRequest", "time-edit-custom", "edit-task", "time-edit"},
                      LateRegistration{"EditorsInnerContainer", "time-edit-custom", "time-edit", "time-edit-custom"}),
    [](const auto& info) { return info.param.name; });

// Registering off the current chain, or under a name the map does not hold, tells
// the client nothing; the unknown client is never reached afterwards.
TEST_F(NavigatorTest, ClientsOffTheChainOrUnknownAreNotTold)
{
    // given
    navigator.show(section("inbox"));
    FakeNavigatorClient unknown("no-such-container", {"inbox"});
    // when
    stacks["projects"].setNavigatorManager(&navigator);
    unknown.setNavigatorManager(&navigator);
    navigator.show(section("menu-projects"));
    // then
    EXPECT_EQ(stacks["projects"].toldIds(), (Ids{"menu-projects"}));
    EXPECT_TRUE(unknown.told.empty());
}

// A map set while a section is current brings the containers to it at once.
TEST(NavigatorMapLate, SettingTheMapUpdatesForTheCurrentSection)
{
    // given a manager with a current section but no map yet, its containers registered
    MapDescriptor map;
    ViewStacks stacks{map, ViewStacks::appContainers()};
    Navigator navigator;
    navigator.show(section("edit-tags"));
    // when
    navigator.setNavigationMap(&map);
    // then the chain is walked at once, and the containers registering on it are
    // brought to the editor
    EXPECT_EQ(navigator.currentChain(), (std::vector<std::string>{"main", "edit-task"}));
    stacks.registerAll(navigator);
    EXPECT_EQ(stacks["main"].shown, "edit-task");
    EXPECT_EQ(stacks["edit-task"].shown, "edit-tags");
}

// With several nodes of one name every chain is walked, and the chain walked last
// stays current.
TEST(NavigatorSharedNames, EveryNodeOfTheNameIsWalked)
{
    // given
    NavigatorMap map;
    map.setRoot(node("root", node("a", node("x")), node("b", node("x"))));
    Navigator navigator;
    navigator.setNavigationMap(&map);
    ViewStacks stacks{map, {"root", "a", "b"}};
    stacks.registerAll(navigator);
    // when
    navigator.show(section("x"));
    // then
    EXPECT_EQ(stacks["root"].toldIds(), (Ids{"a", "b"}));
    EXPECT_EQ(stacks["a"].shown, "x");
    EXPECT_EQ(stacks["b"].shown, "x");
    EXPECT_EQ(navigator.currentChain(), (std::vector<std::string>{"root", "b"}));
}

} // namespace
} // namespace tivora::navigators
