/*
 * Checks which screen the editor's nested view stacks show after task, navigation and key events,
 * and how often each screen is announced. The helpers dispatch an event on the app's dispatcher
 * and then run the frames of the slide, so a test reads the stacks at rest. Listeners on the
 * editor's direct children count the announcements by screen name in one shared map, while screens
 * deeper down need a listener of their own.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "events/InjectionEvent.h"
#include "events/NavigationEvent.h"
#include "events/TaskEvent.h"
#include "layouts/SlideLayout.h"
#include "layouts/SmartSlideLayout.h"
#include "layouts/ViewStack.h"
#include "model/vos/Task.h"
#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/Stage.h"
#include "ui/views/taskEdit/EditorStandIn.h"
#include "ui/views/taskEdit/TaskEditMain.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"
#include "ui/views/taskEdit/TimeEditMain.h"
#include "ui/views/taskEdit/TitleEdit.h"

namespace tivora::ui::views {
namespace {

using app::testing::PhoneFixture;
using platform::ui::LightElement;

// The phone with the test main view and the real maps; the slides take 0.7 s.
class EditorNavigationTest : public ::testing::Test
{
protected:
    // The casts rely on positions: the editor is element 1 of the main view and the menu element 0
    // of the editor. Listening begins after the first settle, so announcements made while starting
    // up are not counted.
    EditorNavigationTest()
    {
        app::PhoneSettings settings;
        settings.content = [] { return std::make_unique<testing::EditorMain>(); };
        phone.start(std::move(settings));
        main = dynamic_cast<testing::EditorMain*>(phone.root->content());
        editor = dynamic_cast<TaskEditMain*>(main->elements()[1]);
        menu = dynamic_cast<TaskEditMenu*>(editor->elements()[0]);
        settle();
        for (LightElement* view : editor->elements())
            countAnnouncements(*view);
    }
    void countAnnouncements(LightElement& view)
    {
        // An event that started on another element can also reach this listener, so the target is
        // compared to count the view's own announcements. The lambda keeps a reference to the
        // view, which must outlive the subscription held in `heard`.
        heard.push_back(
            view.listen(events::InjectionEvent::LATE_INJECTION, [this, &view](platform::events::Event& event) {
                if (event.target == &view)
                    ++announced[view.name()];
            }));
    }
    // Must outlast a slide, or the next check would read a stack still in motion.
    void settle() { phone.harness.advanceFrames(60); }
    void open(const std::string& title)
    {
        // The task goes straight into the event with a fixed id and is not added to the app first.
        auto task = std::make_shared<model::Task>();
        task->setId(std::string("t1"));
        task->setTitle(title);
        events::TaskEvent view(events::TaskEvent::VIEW, task);
        phone.app().dispatcher().dispatchEvent(view);
        settle();
    }
    void goTo(const char* screen)
    {
        events::NavigationEvent go(events::NavigationEvent::GO_TO, false, false, std::string(screen));
        phone.app().dispatcher().dispatchEvent(go);
        settle();
    }
    void goBack()
    {
        events::NavigationEvent back(events::NavigationEvent::GO_BACK);
        phone.app().dispatcher().dispatchEvent(back);
        settle();
    }
    static std::string shown(const layouts::ViewStack& stack)
    {
        // With nothing selected the empty string comes back, so a comparison with a screen's name
        // fails instead of following a null.
        return stack.selectedElement() ? stack.selectedElement()->name() : "";
    }
    LightElement& child(layouts::ViewStack& stack, const char* name)
    {
        for (LightElement* view : stack.elements())
            if (view->name() == name)
                return *view;
        // The failure is recorded and the test runs on. The first element is returned just to have
        // something to refer to, so the stack must not be empty.
        ADD_FAILURE() << name;
        return *stack.elements()[0];
    }

    PhoneFixture phone;
    testing::EditorMain* main = nullptr;
    TaskEditMain* editor = nullptr;
    TaskEditMenu* menu = nullptr;
    std::map<std::string, int> announced;
    std::vector<platform::events::Subscription> heard;
};

TEST_F(EditorNavigationTest, ATappedTaskOpensTheMenuWithItsPresenter)
{
    open("Water the plants");
    EXPECT_EQ(shown(*main), "edit-task");
    EXPECT_EQ(shown(*editor), "task-edit-main");
    ASSERT_TRUE(menu->model());
    // The menu must hold the very presenter the app's registry holds, not an equal one, as the
    // pointers are compared.
    EXPECT_EQ(menu->model(), phone.app().registry().find<TaskEditPresenter>());
    EXPECT_EQ(menu->row(0)->value(), "Water the plants");
    EXPECT_EQ(menu->topBar()->title(), "Water the plants");
    EXPECT_EQ(announced["task-edit-main"], 1);
}

TEST_F(EditorNavigationTest, AProjectListIsReachedThroughItsPicker)
{
    open("Water the plants");
    goTo("projects-edit-list");
    // One request names the inner screen, and both levels must follow: the editor selects the
    // picker and the picker selects its list.
    auto& picker = dynamic_cast<layouts::ViewStack&>(child(*editor, "projects-edit"));
    EXPECT_EQ(shown(*editor), "projects-edit");
    EXPECT_EQ(shown(picker), "projects-edit-list");
}

// The menu hears its announcement when the editor is first shown and once more on the
// first way back; each field screen once; the time stack passes it on to its options.
TEST_F(EditorNavigationTest, EachScreenIsAnnouncedAsTheLayoutsAndStacksPassItOn)
{
    open("Water the plants");
    goTo("title-edit");
    EXPECT_EQ(announced["title-edit"], 1);
    goBack();
    EXPECT_EQ(shown(*editor), "task-edit-main");
    EXPECT_EQ(announced["task-edit-main"], 2);
    goTo("title-edit");
    goBack();
    // The second round trip adds nothing: the counts stay at 1 for the title screen and 2 for the
    // menu.
    EXPECT_EQ(announced["title-edit"], 1);
    EXPECT_EQ(announced["task-edit-main"], 2);

    auto& time = dynamic_cast<TimeEditMain&>(child(*editor, "time-edit"));
    // The options sit inside the time stack, out of reach of the constructor's loop. The listener
    // is added before the first visit, or that announcement would be missed.
    countAnnouncements(*time.elements()[0]);
    goTo("time-edit-options");
    EXPECT_EQ(shown(time), "time-edit-options");
    EXPECT_EQ(announced["time-edit-options"], 1);
    EXPECT_EQ(dynamic_cast<EditScreen*>(time.elements()[0])->model(), menu->model());
}

TEST_F(EditorNavigationTest, TheBackKeyOnAFieldScreenStepsBackSavingNothing)
{
    open("Water the plants");
    goTo("title-edit");
    auto& title = dynamic_cast<TitleEdit&>(child(*editor, "title-edit"));
    // The text is changed in the field and Done is not tapped, so the new title must reach neither
    // the task nor the menu's row.
    title.input()->setText("Something else");
    phone.stage().keys().down({platform::ui::Keyboard::BACK, Qt::NoModifier, {}, false});
    phone.stage().keys().up({platform::ui::Keyboard::BACK, Qt::NoModifier, {}, false});
    settle();
    EXPECT_EQ(shown(*editor), "task-edit-main");
    EXPECT_EQ(menu->model()->task()->title(), "Water the plants");
    EXPECT_EQ(menu->row(0)->value(), "Water the plants");
}

} // namespace
} // namespace tivora::ui::views
