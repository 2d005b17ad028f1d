#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/NavigationEvent.h"
#include "layouts/SlideLayout.h"
#include "layouts/SmartSlideLayout.h"
#include "layouts/StackViews.h"
#include "layouts/ViewStack.h"
#include "maps/NavigationEventMap.h"
#include "model/constants/NavigationSection.h"
#include "navigators/MapDescriptor.h"
#include "platform/maps/InstanceRegistry.h"
#include "platform/ui/Stage.h"
#include "platform/ui/styles/StyleSheet.h"
#include "shell/GlobalStateManager.h"
#include "support/ui/StageHarness.h"

namespace tivora::layouts {
namespace {

using model::NavigationSection;
using testing::RecordingView;
using testing::runFor;

// The app's screens as the navigation tree has them: a stack for every node with
// children (sliding by history at the main view, the task editor and the settings,
// by order elsewhere), a recording view for every other node, each named after its
// node. The global state drives them through the real navigator and its map.
class ViewStackNavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.components(platform::ui::StyleSheet());
        // The map hands the navigation tree to the global state, as the start-up does.
        registry.put(std::make_shared<navigators::MapDescriptor>());
        manager = &registry.put(std::make_shared<shell::GlobalStateManager>(harness.application(), harness.loop()));
        map = std::make_unique<maps::NavigationEventMap>(harness.application(), registry);
        QSize size = harness.stage().size();
        auto root = stackOf(*registry.get<navigators::MapDescriptor>().root(), size);
        root->setWidth(size.width());
        root->setHeight(size.height());
        harness.add(std::move(root));
        harness.advanceFrames(1);
        // The start-up makes the main menu current before any stack registers.
        goTo(NavigationSection::MAIN_VIEW);
    }

    std::unique_ptr<ViewStack> stackOf(const navigators::NavigatorSection& node, QSize size)
    {
        bool byHistory = node.name() == NavigationSection::MAIN || node.name() == NavigationSection::TASK_EDIT ||
                         node.name() == NavigationSection::PREFERENCES;
        testing::Views views;
        for (const auto& child : node.children()) {
            if (child->children().empty())
                views.push_back(std::make_unique<RecordingView>(child->name()));
            else
                views.push_back(stackOf(*child, size));
        }
        std::unique_ptr<ISimpleLayout> layout;
        if (byHistory)
            layout = std::make_unique<SmartSlideLayout>();
        else
            layout = std::make_unique<SlideLayout>();
        auto stack = testing::makeStack(node.name(), std::move(layout), std::move(views), size);
        stacks[node.name()] = stack.get();
        return stack;
    }

    // The navigator hears of a stack when it is injected: here when the test says so.
    void registerStack(const std::string& name) { stacks.at(name)->setNavigatorManager(manager); }
    void goTo(const std::string& id, std::any item = {})
    {
        events::NavigationEvent request(events::NavigationEvent::GO_TO);
        request.section = std::make_shared<ui::Section>(id, std::move(item));
        harness.application().dispatchEvent(request);
    }
    // The chain of views shown from the top stack down.
    std::vector<std::string> shownPath() const
    {
        std::vector<std::string> path;
        const ViewStack* stack = stacks.at(NavigationSection::MAIN);
        while (stack) {
            const platform::ui::LightElement* shown = stack->selectedElement();
            if (!shown || !shown->isVisible() || shown->x() != 0)
                break;
            path.push_back(shown->name());
            stack = dynamic_cast<const ViewStack*>(shown);
        }
        return path;
    }

    tivora::testing::ui::StageHarness harness;
    platform::maps::InstanceRegistry registry;
    shell::GlobalStateManager* manager = nullptr;
    std::unique_ptr<maps::NavigationEventMap> map;
    std::map<std::string, ViewStack*> stacks;
};

// A request for a screen two stacks down: each stack on the way shows the next one, and
// the screen ends up shown in full.
TEST_F(ViewStackNavigationTest, DrivesEveryStackOnTheWayToTheScreen)
{
    for (const auto& [name, stack] : stacks)
        registerStack(name);
    EXPECT_EQ(shownPath(), (std::vector<std::string>{"main-view"}));

    goTo(NavigationSection::PROJECTS_EDIT_LIST);
    EXPECT_EQ(stacks.at("main")->selectedChild(), "edit-task");
    EXPECT_EQ(stacks.at("edit-task")->selectedChild(), "projects-edit");
    EXPECT_EQ(stacks.at("projects-edit")->selectedChild(), "projects-edit-list");

    runFor(harness);
    EXPECT_EQ(shownPath(), (std::vector<std::string>{"edit-task", "projects-edit", "projects-edit-list"}));
}

// A stack that registers after the request that concerns it is brought to its screen
// at once.
TEST_F(ViewStackNavigationTest, BringsALateStackToItsScreenAtOnce)
{
    registerStack(NavigationSection::MAIN);
    goTo(NavigationSection::PROJECT_TASKS, std::string("p-1"));
    harness.advanceFrames(1);
    EXPECT_EQ(stacks.at("main")->selectedChild(), "projects");
    EXPECT_EQ(stacks.at("projects")->selectedChild(), "menu-projects");

    registerStack(NavigationSection::PROJECTS);
    EXPECT_EQ(stacks.at("projects")->selectedChild(), "projects-tasks");
    runFor(harness);
    EXPECT_EQ(shownPath(), (std::vector<std::string>{"projects", "projects-tasks"}));
}

// Back from the screen returns every stack to where the history says.
TEST_F(ViewStackNavigationTest, StepsBackAlongTheHistory)
{
    for (const auto& [name, stack] : stacks)
        registerStack(name);
    goTo(NavigationSection::TASK_EDIT_MAIN);
    runFor(harness);
    goTo(NavigationSection::TITLE_EDIT);
    runFor(harness);
    EXPECT_EQ(shownPath(), (std::vector<std::string>{"edit-task", "title-edit"}));

    events::NavigationEvent back(events::NavigationEvent::GO_BACK);
    harness.application().dispatchEvent(back);
    runFor(harness);
    EXPECT_EQ(shownPath(), (std::vector<std::string>{"edit-task", "task-edit-main"}));
    harness.application().dispatchEvent(back);
    runFor(harness);
    EXPECT_EQ(shownPath(), (std::vector<std::string>{"main-view"}));
}

} // namespace
} // namespace tivora::layouts
