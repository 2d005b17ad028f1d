/*
 * Tests the phone's root as a whole: the order of its start, its style sheet, the animations its
 * list rows share, the hand-over from splash to main view, the hardware keys and the page reports.
 * Each test has its own PhoneFixture. Tests that must act between building and starting call build
 * and, where needed, root->start themselves; the others call start, which also runs the loop until
 * idle but advances no frames. Navigation goes in as events or key presses, and the results are
 * read from the shared instances in the app.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ui/PhoneFixture.h"
#include "events/NavigationEvent.h"
#include "model/vos/Task.h"
#include "platform/analytics/Tracker.h"
#include "platform/date/LocalCalendar.h"
#include "platform/ui/Shape.h"
#include "shell/GlobalStateManager.h"
#include "shell/TrackingManager.h"
#include "shell/ui/MobilePreloader2.h"
#include "shell/ui/PlaceholderMain.h"
#include "styles/IStyle.h"
#include "styles/StyleFields.h"
#include "styles/SytleManager.h"
#include "support/ui/Box.h"
#include "ui/views/taskList/renderers/MobileTaskInboxRenderer.h"
#include "ui/views/taskList/renderers/TaskSimpleRenderer.h"

namespace tivora::app::testing {
namespace {

using events::NavigationEvent;

// The smallest style that can be registered: its field table is empty, because the test compares
// the pointer and not what the style holds.
class ProbeStyles : public styles::IStyle
{
public:
    const std::string& currentCSSState() const override { return state_; }
    void setCurrentCSSState(const std::string& state) override { state_ = state; }

protected:
    const styles::StyleFields& styleFields() const override
    {
        // Static because a reference is returned: the table must outlive the call.
        static const styles::StyleFields table({});
        return table;
    }

private:
    std::string state_;
};

// Requests a section the way the app's own events do; the item is what the section is opened with,
// such as a search text or a project id, and is empty by default.
void go(Application& app, const char* id, std::any item = {})
{
    NavigationEvent request(NavigationEvent::GO_TO);
    request.section = std::make_shared<ui::Section>(std::string(id), std::move(item));
    app.dispatcher().dispatchEvent(request);
}

TEST(TivoraPhoneTest, BuildsTheLooksAndTheSharedInstancesBeforeTheContentAndStartsAfterIt)
{
    PhoneFixture phone;
    std::vector<std::string> steps;
    auto style = std::make_shared<ProbeStyles>();
    PhoneSettings settings;
    // The callback holds its own share of the style but refers to the local list of steps, so it
    // must run within this test.
    settings.styleSet = [&steps, style] {
        steps.push_back("style set");
        styles::SytleManager::addCSSStyleDeclaration(std::string("StartProbe"), style);
    };
    settings.content = [&] {
        // A probe in the content: what it would read as it is created.
        steps.push_back("content");
        // These checks run inside start, at the moment the content is made; a style, quality or
        // instance set up later would fail here even if it were right by the end.
        EXPECT_EQ(styles::SytleManager::getCSSStyleDeclaration(std::string("StartProbe")), style);
        EXPECT_EQ(phone.stage().quality(), platform::ui::Stage::Quality::Low);
        EXPECT_TRUE(phone.app().registry().find<shell::GlobalStateManager>());
        return std::make_unique<shell::ui::PlaceholderMain>();
    };
    // Built without starting, so that the two listeners below are in place before the start
    // dispatches their events.
    phone.build(std::move(settings));
    auto preinitialize = phone.harness.application().listen(
        "preinitialize", [&steps](platform::events::Event&) { steps.push_back("preinitialize"); });
    auto complete = phone.harness.application().listen(
        "applicationComplete", [&steps](platform::events::Event&) { steps.push_back("applicationComplete"); });
    ASSERT_FALSE(phone.root->start().error);
    // The whole list is compared, so a step that is repeated fails the test as well as one out of
    // order.
    EXPECT_EQ(steps, (std::vector<std::string>{"style set", "preinitialize", "content", "applicationComplete"}));
}

TEST(TivoraPhoneTest, TheStyleSheetIsAppliedAtTheFirstModuleFactoryOnly)
{
    PhoneFixture phone;
    TivoraPhone& root = phone.build();
    ASSERT_TRUE(root.styleSheet().find(".iconMenuInbox")) << "applied at the first assignment";
    // Blanks a value as a marker: build has already assigned the factory once, and applying the
    // sheet again would put the asset back.
    root.styleSheet().declaration(".iconMenuInbox").setStyle("asset", platform::ui::StyleValue());
    root.setModuleFactory(*phone.components);
    EXPECT_TRUE(root.styleSheet().find(".iconMenuInbox")->getStyle("asset").isUndefined())
        << "a second assignment applies nothing";
}

// The root's row makers give every list's rows the same animations and the run loop's
// day: two lists entering edit mode slide their boxes in one group.
TEST(TivoraPhoneTest, TaskRowsOfEveryListShareTheRootsAnimations)
{
    PhoneFixture phone;
    TivoraPhone& root = phone.build();
    std::vector<std::shared_ptr<model::Task>> tasks;
    // Two different row classes, each from its own factory, stand in for two lists; what they
    // share can come only from the root's row makers.
    for (auto factory : {root.taskRows().of<ui::views::TaskSimpleRenderer>(),
                         root.taskRows().of<ui::views::MobileTaskInboxRenderer>()}) {
        std::unique_ptr<platform::ui::LightElement> made = factory();
        // The cast serves both classes because the inbox row is also a TaskSimpleRenderer. The
        // stage owns the row from here on.
        auto* row = dynamic_cast<ui::views::TaskSimpleRenderer*>(phone.stage().content().addChild(std::move(made)));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->today(), platform::date::startOfLocalDay(phone.harness.loop().now()));
        // Kept by the test as well as given to the row, so that the loop below can change the very
        // task the row shows.
        tasks.push_back(std::make_shared<model::Task>());
        row->setData(std::any(tasks.back()));
    }
    // Edit mode is set on the tasks, not the rows: the rows have to notice it and start their
    // slides themselves.
    for (auto& task : tasks)
        task->setEditable(true);
    ui::views::GroupTween* slide = root.taskRows().tweener().group(ui::views::RendererTweener::IN);
    ASSERT_NE(slide, nullptr);
    // Two rows make two targets in one group. With a tweener for each list, the root's group would
    // not hold both.
    EXPECT_EQ(slide->targetCount(), 2u);
}

TEST(TivoraPhoneTest, TheMainViewIsToldTheMainMenuAndTheSplashGoesOnTheNextFrame)
{
    PhoneFixture phone;
    // Put there before the start, so that the test can watch the root take it away.
    phone.stage().splash().addChild(std::make_unique<shell::ui::MobilePreloader2>(phone.stage()));
    PhoneSettings settings;
    settings.content = [] {
        // Two screens, so that the one shown is the one the navigator asked for.
        auto main = std::make_unique<shell::ui::PlaceholderMain>();
        std::vector<std::unique_ptr<platform::ui::LightElement>> views;
        for (const char* name : {"inbox", "main-view"}) {
            views.push_back(std::make_unique<::tivora::testing::ui::Box>(10, 10));
            views.back()->setName(name);
        }
        // The first screen is "inbox", so a view that merely fell back to its first element would
        // fail the name check below.
        main->setElements(std::move(views));
        return main;
    };
    TivoraPhone& root = phone.start(std::move(settings));
    auto* main = dynamic_cast<shell::ui::PlaceholderMain*>(root.content());
    ASSERT_TRUE(main);
    EXPECT_EQ(main->name(), "main");
    EXPECT_EQ(main->navigatorManager(), &phone.app().get<shell::GlobalStateManager>());
    ASSERT_TRUE(main->selectedElement());
    EXPECT_EQ(main->selectedElement()->name(), "main-view");
    EXPECT_EQ(main->getLayoutBoundsWidth(), phone.stage().stageWidth());
    // start ran the loop but no frame, so the splash is still there; the single frame that follows
    // must remove it.
    EXPECT_EQ(phone.stage().splash().numChildren(), 1);
    phone.harness.advanceFrames(1);
    EXPECT_EQ(phone.stage().splash().numChildren(), 0);
}

TEST(TivoraPhoneTest, BackOnTheFirstScreenClosesTheWindowAndStepsBackFromTheNext)
{
    PhoneFixture phone;
    int exits = 0;
    // Replaces the real exit with a count, so the test goes on after the window is asked to close.
    phone.stage().setExitHandler([&exits] { ++exits; });
    phone.start();
    auto& state = phone.app().get<shell::GlobalStateManager>();
    go(phone.app(), "inbox");
    ASSERT_EQ(state.currentSection()->id(), "inbox");
    // The first press has a section to go back to and must not exit; the second finds none, so it
    // exits once and leaves the section as it was.
    phone.stage().keys().down({Qt::Key_Back, Qt::NoModifier, {}, false});
    phone.stage().keys().up({Qt::Key_Back, Qt::NoModifier, {}, false});
    EXPECT_EQ(state.currentSection()->id(), "main-view");
    EXPECT_EQ(exits, 0);
    phone.stage().keys().down({Qt::Key_Back, Qt::NoModifier, {}, false});
    phone.stage().keys().up({Qt::Key_Back, Qt::NoModifier, {}, false});
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(state.currentSection()->id(), "main-view");
}

TEST(TivoraPhoneTest, TheKeysFollowEverySectionChange)
{
    PhoneFixture phone;
    phone.start();
    std::vector<std::string> requested;
    // Records the ids of GO_TO requests only. It reads the section unchecked, so a request without
    // one must not reach it.
    auto heard = phone.harness.application().listen(NavigationEvent::GO_TO, [&requested](platform::events::Event& e) {
        requested.push_back(*platform::events::as<NavigationEvent>(e).section->id());
    });
    auto pressMenu = [&phone] {
        phone.stage().keys().down({Qt::Key_F2, Qt::NoModifier, {}, false});
        phone.stage().keys().up({Qt::Key_F2, Qt::NoModifier, {}, false});
    };
    pressMenu();
    ASSERT_EQ(phone.app().get<shell::GlobalStateManager>().currentSection()->id(), "preferences");
    // The same key now leads back. The list still holds one entry afterwards, which shows that
    // this was a step back and not a new request for the main view.
    pressMenu();
    EXPECT_EQ(phone.app().get<shell::GlobalStateManager>().currentSection()->id(), "main-view")
        << "the menu key on the settings steps back";
    EXPECT_EQ(requested, (std::vector<std::string>{"preferences"}));
}

TEST(TivoraPhoneTest, ReportsEveryPageAfterTheBucketRuleAndEveryStepBack)
{
    PhoneFixture phone;
    phone.start();
    go(phone.app(), "search", std::string("milk"));
    go(phone.app(), "projects-tasks", std::string("p1"));
    // Sent as an event, like a request from a view, so the report must come from the app's
    // handling of it.
    NavigationEvent back(NavigationEvent::GO_BACK);
    phone.app().dispatcher().dispatchEvent(back);
    // The reports can be read back only from the in-memory tracker, so the test needs the concrete
    // class.
    auto* tracker =
        dynamic_cast<platform::analytics::MemoryTracker*>(phone.app().get<shell::TrackingManager>().tracker());
    ASSERT_TRUE(tracker);
    using Report = platform::analytics::MemoryTracker::Report;
    // The first page comes from the start itself. Section items stay out of the reports: "milk"
    // and "p1" do not appear, and "projects-tasks" is reported as "/projects". The step back adds
    // its own entry but no second "/search" page.
    EXPECT_EQ(tracker->reports(), (std::vector<Report>{{"/main-view", "", "", ""},
                                                       {"/search", "", "", ""},
                                                       {"/projects", "", "", ""},
                                                       {"", "Navigation", "go-back", "Go Back"}}));
    EXPECT_EQ(phone.app().get<shell::TrackingManager>().appType(), "phone");
}

} // namespace
} // namespace tivora::app::testing
