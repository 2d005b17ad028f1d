/*
 * Drives the main view of a running app through MainViewFixture: a test asks for an id with goTo,
 * lets time pass by frames or by one whole slide, then reads back the selected element and its
 * layout. Each test builds its own fixture, so navigation starts from the menu. The parameterised
 * suite checks where an id ends up, and the last two tests count LATE_INJECTION events to pin down
 * when a screen gets its presenter. Those counters have to be attached before the navigation, as
 * an event sent earlier would not be counted.
 */
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "events/InjectionEvent.h"
#include "layouts/SmartSlideLayout.h"
#include "shell/GlobalStateManager.h"
#include "ui/views/MainViewFixture.h"
#include "ui/views/menu/Menu.h"
#include "ui/views/notifications/NotificationsMain.h"
#include "ui/views/taskList/projects/ProjectsMenu.h"

namespace tivora::ui::views {
namespace {

using testing::MainViewFixture;

// The screens of the main view in their order, by the ids the navigation tree knows.
TEST(MainView, HoldsTheScreensInTheirOrderAndStartsOnTheMenuWithoutASlide)
{
    MainViewFixture app;
    ASSERT_TRUE(app.main);
    std::vector<std::string> names;
    // The names are gathered in the order of elements(), so a swapped pair fails the comparison
    // just as a missing or extra screen does.
    for (const auto* view : app.main->elements())
        names.push_back(view->name());
    EXPECT_EQ(names, (std::vector<std::string>{"main-view", "edit-task", "inbox", "today", "next", "future", "waiting",
                                               "projects", "tags", "contexts", "notifications", "archives",
                                               "backburner", "trash", "search", "preferences"}));
    EXPECT_EQ(app.main->name(), "main");
    // This compares addresses: the view must hold the very manager registered in the app.
    EXPECT_EQ(app.main->navigatorManager(), &app.phone.app().get<shell::GlobalStateManager>());

    auto* menu = app.screen<Menu>("main-view");
    ASSERT_TRUE(menu);
    EXPECT_EQ(app.main->selectedElement(), menu);
    EXPECT_TRUE(menu->model()) << "the menu asks for its presenter when made";
    auto* layout = dynamic_cast<layouts::SmartSlideLayout*>(app.main->layout());
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->tweening());
    EXPECT_EQ(layout->chain(), (std::vector<platform::ui::LightElement*>{menu})) << "the root of the way back";
    EXPECT_DOUBLE_EQ(menu->x(), 0);
    EXPECT_DOUBLE_EQ(menu->getLayoutBoundsWidth(), app.phone.stage().stageWidth());
    // Being listed in elements() and being on the display are separate states: a screen other than
    // the menu exists here but has no display parent yet.
    for (const auto* view : app.main->elements()) {
        if (view != menu) {
            EXPECT_FALSE(view->displayParent()) << view->name() << " is put on the display when first selected";
        }
    }
}

// One navigation case. Different ids may share a destination: "projects" and "menu-projects" both
// expect the screen "projects" with "menu-projects" inside it.
struct Reached
{
    const char* id;
    const char* screen;
    // The screen inside it, when it is a stack.
    const char* inner;
};

class MainViewReaches : public ::testing::TestWithParam<Reached>
{};

// From the menu, each id brings its screen (and the screen inside it) to rest in one
// slide.
TEST_P(MainViewReaches, ItsScreenInOneSlide)
{
    const Reached& reached = GetParam();
    MainViewFixture app;
    ASSERT_TRUE(app.main);
    app.goTo(reached.id);
    // The slide has to finish before the checks, since x is expected to be exactly 0 and the tween
    // to be over.
    app.oneSlide();
    auto* layout = dynamic_cast<layouts::SmartSlideLayout*>(app.main->layout());
    ASSERT_TRUE(layout);
    EXPECT_FALSE(layout->tweening());
    auto* shown = app.main->selectedElement();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->name(), reached.screen);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_DOUBLE_EQ(shown->x(), 0);
    EXPECT_FALSE(app.main->elements().front()->isVisible()) << "the menu has left";
    // A null inner means the case expects nothing about a nested screen. It must not reach the
    // name comparison below, which would build a string from a null pointer.
    if (!reached.inner)
        return;
    auto* stack = dynamic_cast<layouts::ViewStack*>(shown);
    ASSERT_TRUE(stack);
    // No frames run between the outer and the inner checks, so both levels must have come to rest
    // within the same slide.
    auto* inner = stack->selectedElement();
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->name(), reached.inner);
    EXPECT_TRUE(inner->isVisible());
    EXPECT_DOUBLE_EQ(inner->x(), 0);
}

// A stack's own id leads to its default child, as "edit-task" does to "task-edit-main", while a
// child's id picks that child, as "tag-tasks" does inside "tags". The id "main-view" has no case
// because the test expects the menu to have left.
INSTANTIATE_TEST_SUITE_P(
    EveryId, MainViewReaches,
    ::testing::Values(
        Reached{"inbox", "inbox", nullptr}, Reached{"today", "today", nullptr}, Reached{"next", "next", nullptr},
        Reached{"future", "future", nullptr}, Reached{"waiting", "waiting", nullptr},
        Reached{"archives", "archives", nullptr}, Reached{"backburner", "backburner", nullptr},
        Reached{"trash", "trash", nullptr}, Reached{"search", "search", nullptr},
        Reached{"projects-tasks", "projects", "projects-tasks"}, Reached{"context-tasks", "contexts", "context-tasks"},
        Reached{"tag-tasks", "tags", "tag-tasks"}, Reached{"edit-task", "edit-task", "task-edit-main"},
        Reached{"task-edit-main", "edit-task", "task-edit-main"}, Reached{"title-edit", "edit-task", "title-edit"},
        Reached{"projects", "projects", "menu-projects"}, Reached{"menu-projects", "projects", "menu-projects"},
        Reached{"tags", "tags", "menu-tags"}, Reached{"menu-tags", "tags", "menu-tags"},
        Reached{"contexts", "contexts", "menu-contexts"}, Reached{"menu-contexts", "contexts", "menu-contexts"},
        Reached{"notifications", "notifications", nullptr},
        Reached{"preferences-content", "preferences", "preferences-content"},
        Reached{"preferences", "preferences", "preferences-content"},
        Reached{"preferences-about", "preferences", "preferences-about"},
        Reached{"preferences-tivoraSync", "preferences", "preferences-tivoraSync"}),
    [](const ::testing::TestParamInfo<Reached>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them to
        // be unique, so "task-edit-main" becomes "task_edit_main".
        std::string name;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may hold.
        for (const char* c = info.param.id; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Counts the injection notices a view hears on itself.
class Announced
{
public:
    explicit Announced(platform::ui::DisplayObject& view)
        : heard_(view.listen(events::InjectionEvent::LATE_INJECTION, [this](platform::events::Event&) { ++count; }))
    {}
    int count = 0;

private:
    // Declared after count, so count is already 0 when the listener that increments it is
    // registered, and it outlives this member on destruction.
    platform::events::Subscription heard_;
};

// A screen is given its presenter when its first slide-in ends, once: not while it
// slides, and not again when it comes back.
TEST(MainView, AFirstSlideInjectsOnce)
{
    MainViewFixture app;
    auto* activity = app.screen<NotificationsMain>("notifications");
    ASSERT_TRUE(activity);
    Announced announced(*activity);
    app.goTo("notifications");
    // Ten frames stop short of the end of the slide, which lets the test see the screen selected
    // but still without a model.
    app.frames(10);
    EXPECT_EQ(announced.count, 0) << "still sliding";
    EXPECT_FALSE(activity->model());
    app.oneSlide();
    EXPECT_EQ(announced.count, 1);
    EXPECT_TRUE(activity->model());
    EXPECT_TRUE(activity->injected());
    // Leaving and returning runs a second slide-in, and the count must stay at 1 after it.
    app.goBack();
    app.oneSlide();
    app.goTo("notifications");
    app.oneSlide();
    EXPECT_EQ(announced.count, 1);
    EXPECT_EQ(app.main->selectedElement(), activity);
}

// A grouping stack hands its sub-menu the presenter when the stack's own first slide
// ends, once, and leaves the sub-menu's flag to the stack's own slides.
TEST(MainView, AGroupingStackPassesItsFirstInjectionToItsShownChildOnce)
{
    MainViewFixture app;
    auto* stack = app.screen<layouts::ViewStack>("projects");
    ASSERT_TRUE(stack);
    // The sub-menu is found before any navigation, so it already exists inside the stack and can
    // be listened to from the start.
    auto* menu = dynamic_cast<ProjectsMenu*>(MainViewFixture::child(*stack, "menu-projects"));
    ASSERT_TRUE(menu);
    Announced toStack(*stack);
    Announced toMenu(*menu);
    app.goTo("menu-projects");
    app.oneSlide();
    EXPECT_EQ(toStack.count, 1);
    EXPECT_EQ(toMenu.count, 1);
    EXPECT_TRUE(menu->model());
    // The menu has its model, yet its own flag stays false because the event was passed on by the
    // stack. In the test above the screen slid in itself, and its flag is true.
    EXPECT_FALSE(menu->injected());
    app.goBack();
    app.oneSlide();
    // One step back from the sub-menu lands on the main menu, so the second goTo below is a full
    // new slide of the stack.
    EXPECT_EQ(app.main->selectedElement()->name(), "main-view");
    app.goTo("menu-projects");
    app.oneSlide();
    EXPECT_EQ(toStack.count, 1);
    EXPECT_EQ(toMenu.count, 1);
    EXPECT_EQ(app.main->selectedElement(), stack);
}

} // namespace
} // namespace tivora::ui::views
