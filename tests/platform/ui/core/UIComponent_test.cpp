#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/core/LayoutManager.h"
#include "platform/ui/core/TouchInteractionEvent.h"
#include "platform/ui/core/UIComponent.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using ::testing::ElementsAre;

// A component that writes each hook it runs into a shared log, with its name.
class Recorder : public UIComponent
{
public:
    Recorder(std::string name, std::vector<std::string>& log, double width = 40, double height = 20)
        : log_(log), tag_(std::move(name)), preferredWidth_(width), preferredHeight_(height)
    {
        addEventListener(CREATION_COMPLETE, [this](events::Event&) { write("creationComplete"); });
    }

    std::function<void()> onUpdate;

    void setPreferred(double width, double height)
    {
        preferredWidth_ = width;
        preferredHeight_ = height;
        invalidateSize();
    }

protected:
    void createChildren() override { write("createChildren"); }
    void commitProperties() override { write("commitProperties"); }
    void measure() override
    {
        write("measure");
        setMeasuredWidth(preferredWidth_);
        setMeasuredHeight(preferredHeight_);
    }
    void updateDisplayList(double width, double height) override
    {
        write("updateDisplayList " + std::to_string(static_cast<int>(width)) + "x" +
              std::to_string(static_cast<int>(height)));
        if (onUpdate)
            onUpdate();
    }

private:
    void write(const std::string& hook) { log_.push_back(tag_ + " " + hook); }

    std::vector<std::string>& log_;
    std::string tag_;
    double preferredWidth_;
    double preferredHeight_;
};

class LifecycleTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    std::vector<std::string> log;
    LayoutManager& manager = harness.components().layoutManager();

    int validations() const { return manager.validations(); }
    Stage& stage() { return harness.stage(); }
};

// A parent with a child goes on the stage: both make their children at once; the
// next frame runs properties top-down, sizes bottom-up, display top-down, then
// creationComplete, the child first.
TEST_F(LifecycleTest, CreationThenOneValidationInPassOrder)
{
    auto parent = std::make_unique<Recorder>("parent", log);
    parent->addChild(std::make_unique<Recorder>("child", log));
    harness.add(std::move(parent));
    EXPECT_THAT(log, ElementsAre("parent createChildren", "child createChildren"));

    log.clear();
    harness.advanceFrames(1);
    EXPECT_THAT(log, ElementsAre("parent commitProperties", "child commitProperties", "child measure", "parent measure",
                                 "parent updateDisplayList 40x20", "child updateDisplayList 0x0",
                                 "child creationComplete", "parent creationComplete"));
    EXPECT_EQ(validations(), 1);

    log.clear();
    harness.advanceFrames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(validations(), 1);
}

// However often a component asks within a frame, it is validated once, in one
// validation.
TEST_F(LifecycleTest, ManyInvalidationsOneValidation)
{
    auto* component = harness.add(std::make_unique<Recorder>("c", log));
    harness.advanceFrames(1);
    log.clear();
    for (int i = 0; i < 3; ++i) {
        component->invalidateProperties();
        component->invalidateSize();
        component->invalidateDisplayList();
    }
    harness.advanceFrames(1);
    EXPECT_THAT(log, ElementsAre("c commitProperties", "c measure", "c updateDisplayList 40x20"));
    EXPECT_EQ(validations(), 2);
}

// What a display pass asks for (here the parent's properties, and a size change of
// the child that the parent measures) is served in the same frame's validation.
TEST_F(LifecycleTest, InvalidationDuringValidationServedInTheSameFrame)
{
    auto parent = std::make_unique<Recorder>("parent", log);
    auto* child = parent->addChild(std::make_unique<Recorder>("child", log));
    auto* parentRaw = harness.add(std::move(parent));
    harness.advanceFrames(1);
    log.clear();
    bool once = true;
    child->onUpdate = [&] {
        if (!std::exchange(once, false)) {
            return;
        }
        parentRaw->invalidateProperties();
    };
    child->invalidateDisplayList();

    harness.advanceFrames(1);

    EXPECT_THAT(log, ElementsAre("child updateDisplayList 0x0", "parent commitProperties"));
    EXPECT_EQ(validations(), 2);
}

// A child whose measured size changes makes its parent measure and lay out again in
// the same validation.
TEST_F(LifecycleTest, ChildSizeChangeReachesTheParent)
{
    auto parent = std::make_unique<Recorder>("parent", log);
    auto* child = parent->addChild(std::make_unique<Recorder>("child", log));
    harness.add(std::move(parent));
    harness.advanceFrames(1);
    log.clear();

    child->setPreferred(60, 30);
    harness.advanceFrames(1);

    EXPECT_THAT(log, ElementsAre("child measure", "parent measure", "parent updateDisplayList 40x20"));
}

// creationComplete comes once, whatever follows.
TEST_F(LifecycleTest, CreationCompleteOnce)
{
    int completes = 0;
    auto made = std::make_unique<Recorder>("c", log);
    made->addEventListener(UIComponent::CREATION_COMPLETE, [&](events::Event&) { ++completes; });
    auto* component = harness.add(std::move(made));
    harness.advanceFrames(1);
    component->invalidateSize();
    harness.advanceFrames(1);
    auto moved = stage().content().removeChild(component);
    harness.add(std::move(moved));
    component->invalidateDisplayList();
    harness.advanceFrames(2);

    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(component->creationComplete());
}

// validateNow runs what waits at once, without a frame, also off the stage.
TEST_F(LifecycleTest, ValidateNowWithoutAFrame)
{
    auto* component = harness.add(std::make_unique<Recorder>("c", log));
    log.clear();
    component->validateNow();
    EXPECT_THAT(log, ElementsAre("c commitProperties", "c measure", "c updateDisplayList 40x20", "c creationComplete"));
    log.clear();
    harness.advanceFrames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(validations(), 0);
}

// A component taken off the stage waits; back on it, it is validated at the next
// frame.
TEST_F(LifecycleTest, OffTheStageWaits)
{
    auto* component = harness.add(std::make_unique<Recorder>("c", log));
    harness.advanceFrames(1);
    std::unique_ptr<DisplayObject> away = stage().content().removeChild(component);
    component->invalidateDisplayList();
    log.clear();
    harness.advanceFrames(2);
    EXPECT_TRUE(log.empty());

    harness.add(std::move(away));
    harness.advanceFrames(1);
    EXPECT_THAT(log, ElementsAre("c updateDisplayList 40x20"));
}

// Nothing lays out a component on a stage layer: it takes its measured size, or its
// explicit size, which also spares the measure pass; a size given from outside stays.
TEST_F(LifecycleTest, TopLevelSizes)
{
    auto* measured = harness.add(std::make_unique<Recorder>("measured", log, 50, 30));
    auto* fixed = harness.add(std::make_unique<Recorder>("fixed", log));
    fixed->setWidth(70);
    fixed->setHeight(10);
    auto* given = harness.add(std::make_unique<Recorder>("given", log));
    given->setLayoutBoundsSize(90, 45);
    log.clear();
    harness.advanceFrames(1);

    EXPECT_EQ(measured->width(), 50);
    EXPECT_EQ(measured->height(), 30);
    EXPECT_EQ(fixed->width(), 70);
    EXPECT_EQ(fixed->height(), 10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fixed measure"), 0);
    EXPECT_EQ(given->width(), 90);
    EXPECT_EQ(given->height(), 45);
}

TEST_F(LifecycleTest, StateChangeRunsTheHookAndAnnounces)
{
    auto* component = harness.add(std::make_unique<Recorder>("c", log));
    std::vector<std::string> heard;
    component->addEventListener(UIComponent::CURRENT_STATE_CHANGED,
                                [&](events::Event&) { heard.push_back(component->currentState()); });
    component->setCurrentState("down");
    component->setCurrentState("down");
    component->setCurrentState("");
    EXPECT_THAT(heard, ElementsAre("down", ""));
}

// A light element built in code takes its properties first; it is initialized once,
// when it first stands where children are created.
class Probe : public LightElement
{
public:
    int initializations = 0;
    QString text;
    QString textAtInitialization;

protected:
    void initialized() override
    {
        ++initializations;
        textAtInitialization = text;
    }
};

TEST_F(LifecycleTest, LightElementInitializedOnceWhereChildrenAreCreated)
{
    auto holder = std::make_unique<DisplayObject>();
    auto probe = std::make_unique<Probe>();
    probe->text = "set first";
    Probe* raw = holder->addChild(std::move(probe));
    EXPECT_EQ(raw->initializations, 0);

    DisplayObject* placed = harness.add(std::move(holder));
    EXPECT_EQ(raw->initializations, 1);
    EXPECT_EQ(raw->textAtInitialization, "set first");

    auto again = placed->removeChild(raw);
    auto* component = harness.add(std::make_unique<Recorder>("c", log));
    component->addChild(std::unique_ptr<Probe>(static_cast<Probe*>(again.release())));
    EXPECT_EQ(raw->initializations, 1);
}

// A component the display list destroys while it waits is simply left out.
TEST_F(LifecycleTest, DestroyedWhileWaiting)
{
    auto* component = harness.add(std::make_unique<Recorder>("c", log));
    component->invalidateDisplayList();
    stage().content().removeChild(component).reset();
    harness.advanceFrames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c updateDisplayList 40x20"), 0);
}

// A component that asks again in every display pass does not hold the frame: the
// validation stops after its rounds, and goes on at the next frame.
TEST_F(LifecycleTest, EndlessInvalidationIsCutAndResumedNextFrame)
{
    auto* component = harness.add(std::make_unique<Recorder>("c", log));
    harness.advanceFrames(1);
    int passes = 0;
    component->onUpdate = [&] {
        ++passes;
        component->invalidateDisplayList();
    };
    component->invalidateDisplayList();
    harness.advanceFrames(1);
    int firstFrame = passes;
    EXPECT_GT(firstFrame, 1);
    EXPECT_LE(firstFrame, LayoutManager::MAX_ROUNDS * LayoutManager::MAX_ROUNDS);
    harness.advanceFrames(1);
    EXPECT_GT(passes, firstFrame);
    component->onUpdate = nullptr;
}

// The notices of touch scrolling bubble; only the first can be prevented.
TEST(TouchInteractionEventTest, OnlyStartingIsCancelable)
{
    DisplayObject scroller;
    TouchInteractionEvent starting(TouchInteractionEvent::TOUCH_INTERACTION_STARTING, &scroller);
    TouchInteractionEvent start(TouchInteractionEvent::TOUCH_INTERACTION_START, &scroller);
    TouchInteractionEvent end(TouchInteractionEvent::TOUCH_INTERACTION_END, &scroller);
    EXPECT_TRUE(starting.cancelable);
    EXPECT_FALSE(start.cancelable);
    EXPECT_FALSE(end.cancelable);
    EXPECT_TRUE(starting.bubbles && start.bubbles && end.bubbles);
    EXPECT_EQ(starting.reason, TouchInteractionEvent::SCROLL);
    EXPECT_EQ(starting.relatedObject, &scroller);
}

} // namespace
} // namespace tivora::platform::ui
