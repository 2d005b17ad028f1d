#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/managers/PrerenderManager.h"
#include "layouts/IPrerenderClient.h"
#include "layouts/SlideLayout.h"
#include "layouts/SmartSlideLayout.h"
#include "layouts/StackViews.h"
#include "layouts/ViewStack.h"
#include "platform/ui/Stage.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using layouts::ViewStack;
using layouts::testing::makeStack;
using layouts::testing::recordingViews;

// The order in which the scheduler pauses and resumes its clients.
class LoggedClient : public layouts::IPrerenderClient
{
public:
    LoggedClient(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void pause() override { log_.push_back(name_ + " pause"); }
    void resume() override { log_.push_back(name_ + " resume"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST(PrerenderManagerTest, RunsTheLatestClientAndResumesTheLastOneLeft)
{
    std::vector<std::string> log;
    LoggedClient a("a", log);
    LoggedClient b("b", log);
    PrerenderManager manager;

    manager.addClient(a);
    manager.addClient(b);
    manager.addClient(a);
    EXPECT_EQ(log, (std::vector<std::string>{"a resume", "a pause", "b resume", "b pause", "a resume"}));
    EXPECT_EQ(manager.clients(), (std::vector<layouts::IPrerenderClient*>{&a, &b}));
    EXPECT_EQ(manager.currentClient(), &a);

    log.clear();
    manager.removeCLient(a);
    EXPECT_EQ(log, (std::vector<std::string>{"b resume"}));
    EXPECT_EQ(manager.currentClient(), &b);
    manager.removeCLient(b);
    EXPECT_TRUE(manager.clients().empty());
    EXPECT_EQ(manager.currentClient(), &b);

    // Pausing the finished client when the next one comes does no harm; one that goes
    // away is forgotten.
    manager.addClient(a);
    manager.forgetClient(a);
    EXPECT_EQ(manager.currentClient(), nullptr);
    EXPECT_TRUE(manager.clients().empty());
}

// Stacks on a stage, pre-rendering under one scheduler, frame by frame: the frame at
// which each hidden view joins its stack.
class PrerenderTest : public ::testing::Test
{
protected:
    void SetUp() override { harness.components(platform::ui::StyleSheet()); }

    ViewStack& stack(const std::string& name, int views, std::unique_ptr<layouts::ISimpleLayout> layout)
    {
        std::vector<std::string> names;
        for (int i = 0; i < views; ++i)
            names.push_back(name + std::to_string(i));
        ViewStack* made = harness.add(makeStack(name, std::move(layout), recordingViews(names), QSize(320, 480)));
        made->setPrerenderManager(&manager);
        harness.advanceFrames(1);
        stacks.push_back(made);
        return *made;
    }
    ViewStack& stack(const std::string& name, int views)
    {
        return stack(name, views, std::make_unique<layouts::SmartSlideLayout>());
    }
    // Runs `frames` frames, noting at which one each view first became a child; frame 1
    // is the first after the test's start.
    void run(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            harness.advanceFrames(1);
            ++frame;
            for (ViewStack* s : stacks)
                for (auto* view : s->elements())
                    if (view->displayParent() == s && !built.count(view->name()))
                        built[view->name()] = frame;
        }
    }
    // Runs frames up to and including frame `last`.
    void runTo(int last) { run(last - frame); }
    void startCounting()
    {
        frame = 0;
        for (ViewStack* s : stacks)
            for (auto* view : s->elements())
                if (view->displayParent() == s)
                    built[view->name()] = 0;
    }

    // The scheduler outlives the stacks on the stage.
    PrerenderManager manager;
    tivora::testing::ui::StageHarness harness;
    std::vector<ViewStack*> stacks;
    std::map<std::string, int> built;
    int frame = 0;
};

// Five views, the first shown: the first step comes on the 21st frame and finds it
// shown; the other four are built 21 frames apart, hidden, at the stack's size and
// valid, and the stack leaves the scheduler.
TEST_F(PrerenderTest, BuildsOneHiddenViewEvery21Frames)
{
    ViewStack& five = stack("s", 5);
    startCounting();
    five.preRenderAll();
    run(110);
    EXPECT_EQ(built, (std::map<std::string, int>{{"s0", 0}, {"s1", 42}, {"s2", 63}, {"s3", 84}, {"s4", 105}}));
    for (int i = 1; i < 5; ++i) {
        auto& view = layouts::testing::view(five, "s" + std::to_string(i));
        EXPECT_FALSE(view.isVisible());
        EXPECT_EQ(QSizeF(view.width(), view.height()), QSizeF(320, 480));
        EXPECT_TRUE(view.creationComplete());
        EXPECT_FALSE(view.invalidDisplayList());
    }
    EXPECT_TRUE(manager.clients().empty());
}

// A step that meets a slide of the stack does nothing and comes again 21 frames later;
// so does one in the frame a forward slide waits.
TEST_F(PrerenderTest, PutsAStepOffWhileASlideRuns)
{
    ViewStack& five = stack("s", 5);
    startCounting();
    five.preRenderAll();
    runTo(40);
    // Laid out in frame 41, the slide waits in frame 42 and runs until frame 86.
    five.setSelectedIndex(4);
    run(150);
    EXPECT_EQ(built, (std::map<std::string, int>{{"s0", 0}, {"s4", 41}, {"s1", 105}, {"s2", 126}, {"s3", 147}}));
}

// Slides of a stack that slides by order do not hold its steps back.
TEST_F(PrerenderTest, StepsThroughSlidesByOrder)
{
    ViewStack& three = stack("s", 3, std::make_unique<layouts::SlideLayout>());
    startCounting();
    three.preRenderAll();
    runTo(35);
    three.setSelectedIndex(1);
    run(40);
    EXPECT_EQ(built, (std::map<std::string, int>{{"s0", 0}, {"s1", 36}, {"s2", 63}}));
}

// A second stack registered meanwhile pauses the first, which goes on with the same
// view once the second has built all of its own.
TEST_F(PrerenderTest, ResumesAPausedStackWhereItStopped)
{
    ViewStack& first = stack("a", 5);
    ViewStack& second = stack("b", 3);
    startCounting();
    first.preRenderAll();
    runTo(50);
    second.preRenderAll();
    run(150);
    EXPECT_EQ(built,
              (std::map<std::string, int>{
                  {"a0", 0}, {"a1", 42}, {"b0", 0}, {"b1", 92}, {"b2", 113}, {"a2", 134}, {"a3", 155}, {"a4", 176}}));
}

// A stack destroyed while it runs leaves the scheduler to the one registered before
// it, which resumes at once; nothing refers to the stack any more.
TEST_F(PrerenderTest, HandsOnWhenAStackGoesAway)
{
    ViewStack& first = stack("a", 5);
    ViewStack& second = stack("b", 3);
    startCounting();
    first.preRenderAll();
    runTo(30);
    second.preRenderAll();
    runTo(40);
    stacks.pop_back();
    harness.stage().content().removeChild(&second);
    EXPECT_EQ(manager.currentClient(), &first);
    EXPECT_EQ(manager.clients(), (std::vector<layouts::IPrerenderClient*>{&first}));
    run(25);
    EXPECT_EQ(built.at("a1"), 61);
}

// A stack without views leaves the scheduler at its first step; one that has built
// everything builds nothing when asked again.
TEST_F(PrerenderTest, HasNothingMoreToBuildOnceDone)
{
    ViewStack& empty = stack("e", 0);
    empty.preRenderAll();
    run(21);
    EXPECT_TRUE(manager.clients().empty());

    ViewStack& two = stack("t", 2);
    two.preRenderAll();
    run(50);
    ASSERT_EQ(layouts::testing::childViews(two).size(), 2U);
    two.preRenderAll();
    EXPECT_EQ(manager.clients().size(), 1U);
    run(21);
    EXPECT_EQ(layouts::testing::childViews(two).size(), 2U);
    EXPECT_TRUE(manager.clients().empty());
}

} // namespace
} // namespace tivora::components
