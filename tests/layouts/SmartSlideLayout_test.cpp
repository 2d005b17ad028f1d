#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "layouts/SmartSlideLayout.h"
#include "layouts/StackViews.h"
#include "layouts/ViewStack.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"

namespace tivora::layouts {
namespace {

using testing::makeStack;
using testing::NestedStack;
using testing::RecordingView;
using testing::recordingViews;
using testing::runFor;
using testing::visibleViews;
using Names = std::vector<std::string>;

constexpr double WIDTH = 320;

// The app's top stack in small: the menu first, then screens reached from it.
class SmartSlideLayoutTest : public testing::StackTest
{
protected:
    void SetUp() override
    {
        create("main", std::make_unique<SmartSlideLayout>(), {"menu", "today", "task", "next", "inbox"});
    }

    SmartSlideLayout& layout() { return dynamic_cast<SmartSlideLayout&>(*stack->layout()); }
    Names chain()
    {
        Names names;
        for (auto* element : layout().chain())
            names.push_back(element->name());
        return names;
    }
    void validate() { harness.components().layoutManager().validateNow(); }
    std::size_t tweens() { return harness.stage().tweens().activeTweens(); }
};

// Menu, Today, a task, back, back: the chain behind the shown view, and the side each
// new view comes in from (a forward one from the right, a back one from the left). A
// step after that to any other view goes forward and puts the menu back on the chain.
TEST_F(SmartSlideLayoutTest, SlidesBackOnlyToWhereTheUserCameFrom)
{
    struct Step
    {
        const char* to;
        double startX;
        Names chain;
    };
    const std::vector<Step> steps = {
        {"today", WIDTH, {"menu"}}, {"task", WIDTH, {"menu", "today"}}, {"today", -WIDTH, {"menu"}},
        {"menu", -WIDTH, {}},       {"next", WIDTH, {"menu"}},
    };
    EXPECT_EQ(chain(), (Names{"menu"}));
    for (const Step& step : steps) {
        select(step.to);
        EXPECT_EQ(view(step.to).x(), step.startX) << step.to;
        EXPECT_EQ(chain(), step.chain) << step.to;
        runFor(harness);
        EXPECT_EQ(view(step.to).x(), 0) << step.to;
        EXPECT_EQ(visibleViews(*stack), (Names{step.to})) << step.to;
    }
}

// A forward slide waits one frame with the new view placed, counting as running
// already; its tweens then take 0.7 s.
TEST_F(SmartSlideLayoutTest, WaitsOneFrameBeforeAForwardSlide)
{
    select("today");
    EXPECT_TRUE(layout().tweening());
    EXPECT_EQ(tweens(), 0U);

    harness.advanceFrames(1);
    ASSERT_EQ(tweens(), 2U);
    EXPECT_EQ(view("today").x(), WIDTH);

    harness.advanceFrames(1);
    EXPECT_LT(view("today").x(), WIDTH);
    EXPECT_GT(view("menu").x(), -WIDTH);
    // 16 ms of the 700 have gone since the tweens started.
    harness.advanceFrames(1, 683);
    EXPECT_TRUE(layout().tweening());
    EXPECT_TRUE(view("menu").isVisible());
    harness.advanceFrames(1, 1);
    EXPECT_FALSE(layout().tweening());
    EXPECT_EQ(view("today").x(), 0);
    EXPECT_EQ(view("menu").x(), -WIDTH);
    EXPECT_FALSE(view("menu").isVisible());
}

// A back slide starts at once and takes 0.7 s.
TEST_F(SmartSlideLayoutTest, StartsABackSlideAtOnce)
{
    select("today");
    runFor(harness);
    select("menu");
    EXPECT_EQ(tweens(), 2U);
    EXPECT_TRUE(layout().tweening());
    harness.advanceFrames(1, 699);
    EXPECT_TRUE(layout().tweening());
    harness.advanceFrames(1, 1);
    EXPECT_FALSE(layout().tweening());
    EXPECT_EQ(view("menu").x(), 0);
    EXPECT_EQ(view("today").x(), WIDTH);
}

// A resize while a view is shown roots the chain at that view: the way back to the
// view before it is forgotten, and it comes in forward.
TEST_F(SmartSlideLayoutTest, StartsTheChainAfreshOnAResize)
{
    select("today");
    runFor(harness);
    stack->setWidth(300);
    stack->setHeight(400);
    harness.advanceFrames(1);
    EXPECT_EQ(chain(), (Names{"today"}));
    EXPECT_EQ(view("today").width(), 300);

    select("menu");
    EXPECT_EQ(view("menu").x(), 300);
    EXPECT_EQ(view("menu").height(), 400);
}

// Two selections during one slide: when it ends, one further slide from the stack's
// previous view to the last one selected, and no view shown on the way stays visible
// under it.
TEST_F(SmartSlideLayoutTest, PlaysSelectionsDuringASlideAsOneMoreSlide)
{
    select("today");
    harness.advanceFrames(10);
    select("next");
    select("inbox");
    EXPECT_EQ(tweens(), 2U);
    EXPECT_EQ(layout().selectedElement(), &view("today"));

    harness.advanceFrames(40);
    ASSERT_EQ(layout().selectedElement(), &view("inbox"));
    EXPECT_EQ(layout().previousElement(), &view("next"));
    EXPECT_TRUE(layout().tweening());

    runFor(harness);
    EXPECT_FALSE(layout().tweening());
    EXPECT_EQ(view("inbox").x(), 0);
    EXPECT_EQ(visibleViews(*stack), (Names{"inbox"}));
    EXPECT_EQ(chain(), (Names{"menu", "next"}));
}

// A view hears "lateInjection" once, after the first slide that shows it; the view
// a stack shows first hears nothing until it is slid in.
TEST_F(SmartSlideLayoutTest, AnnouncesAViewOnceAfterItsFirstSlide)
{
    EXPECT_EQ(view("menu").injections, 0);
    select("today");
    harness.advanceFrames(20);
    EXPECT_EQ(view("today").injections, 0);
    runFor(harness);
    EXPECT_EQ(view("today").injections, 1);
    EXPECT_TRUE(view("today").injected());
    EXPECT_EQ(view("menu").injections, 0);

    select("menu");
    runFor(harness);
    select("today");
    runFor(harness);
    EXPECT_EQ(view("today").injections, 1);
    EXPECT_EQ(view("menu").injections, 1);
}

// The shown view is told it is active, the one slid out that it is not, when the
// slide ends.
TEST_F(SmartSlideLayoutTest, TellsTheViewsWhenTheSlideEnds)
{
    select("today");
    harness.advanceFrames(20);
    EXPECT_TRUE(view("today").actives.empty());
    EXPECT_TRUE(view("menu").actives.empty());
    runFor(harness);
    EXPECT_EQ(view("today").actives, (std::vector<bool>{true}));
    EXPECT_EQ(view("menu").actives, (std::vector<bool>{false}));
}

// Both views move as pictures while they slide (from the first frame of their tweens
// to the end); then live content draws again.
TEST_F(SmartSlideLayoutTest, CachesBothViewsOnlyWhileTheyMove)
{
    select("today");
    EXPECT_FALSE(view("today").cacheAsBitmap());
    harness.advanceFrames(1);
    EXPECT_TRUE(view("today").cacheAsBitmap());
    EXPECT_TRUE(view("menu").cacheAsBitmap());
    runFor(harness);
    EXPECT_FALSE(view("today").cacheAsBitmap());
    EXPECT_FALSE(view("menu").cacheAsBitmap());

    select("menu");
    EXPECT_TRUE(view("menu").cacheAsBitmap());
    EXPECT_TRUE(view("today").cacheAsBitmap());
}

// A selection laid out in the frame a forward slide waits waits for the slide's end,
// like any other during a slide: the first slide runs from its own start, the second
// follows it.
TEST_F(SmartSlideLayoutTest, HoldsASelectionMadeWhileAForwardSlideWaits)
{
    stack->setSelectedChild("today");
    validate();
    stack->setSelectedChild("next");
    validate();
    EXPECT_EQ(view("today").x(), WIDTH);

    harness.advanceFrames(2);
    EXPECT_LT(view("today").x(), WIDTH);
    runFor(harness, 1.6);
    EXPECT_EQ(view("next").x(), 0);
    EXPECT_EQ(view("today").x(), -WIDTH);
    EXPECT_EQ(visibleViews(*stack), (Names{"next"}));
}

// A resize in that frame waits too, and sizes the shown view when the slide ends.
TEST_F(SmartSlideLayoutTest, HoldsAResizeWhileAForwardSlideWaits)
{
    stack->setSelectedChild("today");
    validate();
    stack->setWidth(300);
    stack->setHeight(400);
    validate();
    EXPECT_EQ(view("today").width(), WIDTH);

    runFor(harness);
    EXPECT_EQ(view("today").width(), 300);
    EXPECT_EQ(view("today").height(), 400);
    EXPECT_EQ(chain(), (Names{"today"}));
}

// A stack inside a stack hears "lateInjection" from the outer slide and passes it to
// its own shown view, which stays unmarked until its own layout slides it in.
TEST(NestedStackTest, PassesTheAnnouncementToItsShownView)
{
    tivora::testing::ui::StageHarness harness;
    harness.components(platform::ui::StyleSheet());
    auto editor = makeStack<NestedStack>("edit-task", std::make_unique<SmartSlideLayout>(),
                                         recordingViews({"task-edit-main", "title-edit"}), QSize(320, 480));
    NestedStack* inner = editor.get();
    testing::Views outer = recordingViews({"main-view"});
    outer.push_back(std::move(editor));
    ViewStack* main =
        harness.add(makeStack("main", std::make_unique<SmartSlideLayout>(), std::move(outer), QSize(320, 480)));
    harness.advanceFrames(1);

    main->setSelectedChild("edit-task");
    runFor(harness);
    EXPECT_TRUE(inner->injected());
    auto& menu = testing::view(*inner, "task-edit-main");
    EXPECT_EQ(menu.injections, 1);
    EXPECT_FALSE(menu.injected());
}

} // namespace
} // namespace tivora::layouts
