/*
 * Exercises the display tree: child order, ownership, joining and leaving the stage, geometry,
 * event bubbling and tweens. Children are handed over as unique_ptr and come back the same way
 * from removeChild, while the tests keep raw pointers to look at them in between. Tests that need
 * a stage take it from a harness, which also supplies the application dispatcher and steps the
 * frames by hand. The others work on objects that are on no stage at all.
 */
#include <QGraphicsScene>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Shape.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::StageHarness;

std::unique_ptr<DisplayObject> named(const std::string& name)
{
    auto object = std::make_unique<DisplayObject>();
    object->setName(name);
    return object;
}

std::unique_ptr<Shape> square(double side)
{
    auto shape = std::make_unique<Shape>();
    shape->graphics().beginFill(0x000000);
    shape->graphics().drawRect(0, 0, side, side);
    shape->graphics().endFill();
    return shape;
}

// Lists the names from index 0 upwards, which is also from the lowest child to the topmost, as the
// z values follow the indices.
std::vector<std::string> namesOf(const DisplayObject& parent)
{
    std::vector<std::string> names;
    for (int i = 0; i < parent.numChildren(); ++i)
        names.push_back(parent.getChildAt(i)->name());
    return names;
}

TEST(DisplayObject, ChildrenKeepTheirOrderAndStackByIt)
{
    DisplayObject parent;
    parent.addChild(named("a"));
    parent.addChild(named("c"));
    DisplayObject* b = parent.addChildAt(named("b"), 1);
    // An index below zero is taken as 0, so "first" goes in front of "a" instead of being refused.
    parent.addChildAt(named("first"), -5);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"first", "a", "b", "c"}));
    parent.setChildIndex(b, 0);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "first", "a", "c"}));
    // The z value of each child has to match its index after the insertions and the move, or the
    // drawing order would part from the list.
    for (int i = 0; i < parent.numChildren(); ++i)
        EXPECT_EQ(parent.getChildAt(i)->zValue(), i);
    EXPECT_EQ(parent.getChildIndex(b), 0);
    EXPECT_EQ(parent.getChildAt(9), nullptr);

    // The caller owns the object from here on. Holding it in taken keeps b valid for the checks
    // below, including the second removeChild, which finds no such child and returns null.
    std::unique_ptr<DisplayObject> taken = parent.removeChild(b);
    ASSERT_EQ(taken.get(), b);
    EXPECT_EQ(b->displayParent(), nullptr);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"first", "a", "c"}));
    EXPECT_EQ(parent.removeChild(b), nullptr);
    DisplayObject* again = parent.addChild(std::move(taken));
    EXPECT_EQ(parent.getChildIndex(again), 3);
}

// The events run from the parent down to the child, both on joining and on leaving. The removal
// events are sent while the objects still have their stage, so a listener can use it for its
// cleanup; the stage and scene pointers are null once removeChild has returned.
TEST(DisplayObject, ObjectsJoinAndLeaveTheStageWithTheirSubtree)
{
    StageHarness harness;
    std::vector<std::string> heard;
    auto panel = named("panel");
    DisplayObject* row = panel->addChild(named("row"));
    // The object is captured by value because the loop variable changes; heard is shared by all
    // four listeners, so it records their order across both objects.
    for (DisplayObject* object : {panel.get(), row})
        for (const char* type : {DisplayObject::ADDED_TO_STAGE, DisplayObject::REMOVED_FROM_STAGE})
            object->addEventListener(type, [&heard, object](events::Event& e) {
                heard.push_back(e.type + " " + object->name() + (object->stage() ? " on stage" : " off stage"));
            });
    EXPECT_EQ(row->stage(), nullptr);

    DisplayObject* added = harness.stage().content().addChild(std::move(panel));
    EXPECT_EQ(row->stage(), &harness.stage());
    EXPECT_EQ(row->scene(), &harness.stage().scene());
    std::unique_ptr<DisplayObject> removed = harness.stage().content().removeChild(added);
    EXPECT_EQ(row->stage(), nullptr);
    EXPECT_EQ(removed->scene(), nullptr);
    // Looks in the scene's own item list too, as a row left there would still be painted although
    // its pointers say it has gone.
    EXPECT_FALSE(harness.stage().scene().items().contains(row));
    EXPECT_EQ(heard, (std::vector<std::string>{"addedToStage panel on stage", "addedToStage row on stage",
                                               "removedFromStage panel on stage", "removedFromStage row on stage"}));
}

// Scale first, then rotation about the origin, then the position.
TEST(DisplayObject, PointsMapThroughScaleRotationAndPosition)
{
    DisplayObject parent;
    parent.setPos(10, 20);
    DisplayObject* child = parent.addChild(named("child"));
    child->setPos(100, 100);
    child->setScaleX(2);
    child->setRotationDegrees(90);
    // Traced: (10, 0) is scaled to (20, 0), turned by 90 degrees to (0, 20), moved by the child to
    // (100, 120) and by the parent to (110, 140). Rotating before scaling would give (100, 110) in
    // the parent instead.
    QPointF global = child->localToGlobal(QPointF(10, 0));
    EXPECT_NEAR(global.x(), 110, 1e-9);
    EXPECT_NEAR(global.y(), 140, 1e-9);
    QPointF back = child->globalToLocal(global);
    EXPECT_NEAR(back.x(), 10, 1e-9);
    EXPECT_NEAR(back.y(), 0, 1e-9);
}

TEST(DisplayObject, SettingTheSizeScalesShapesBitmapsAndContainers)
{
    struct Case
    {
        const char* kind;
        std::unique_ptr<DisplayObject> object;
    };
    std::vector<Case> cases;
    cases.push_back({"shape", square(40)});
    cases.push_back({"bitmap", std::make_unique<Bitmap>(std::make_shared<BitmapData>(40, 40))});
    auto holder = named("container");
    // The second square ends at 20 + 20 = 40, so the container's extent is 40 each way, like that
    // of the shape and the bitmap, and one set of expected numbers serves all three.
    holder->addChild(square(40))->setPos(0, 0);
    holder->addChild(square(20))->setPos(20, 20);
    cases.push_back({"container", std::move(holder)});
    for (Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.object->width(), 40) << c.kind;
        // Setting a size changes the scale and not the content: 100 / 40 gives 2.5 and 20 / 40
        // gives 0.5.
        c.object->setWidth(100);
        c.object->setHeight(20);
        EXPECT_DOUBLE_EQ(c.object->scaleX(), 2.5) << c.kind;
        EXPECT_DOUBLE_EQ(c.object->scaleY(), 0.5) << c.kind;
        EXPECT_DOUBLE_EQ(c.object->width(), 100) << c.kind;
        EXPECT_DOUBLE_EQ(c.object->height(), 20) << c.kind;
    }
    // With no content there is no width to divide by, so the scale stays at 1.
    DisplayObject empty;
    empty.setWidth(50);
    EXPECT_DOUBLE_EQ(empty.scaleX(), 1);
}

// The child is 100 wide and high, yet the bounds end at the mask's 30 x 40.
TEST(DisplayObject, MaskLimitsTheBounds)
{
    DisplayObject clip;
    clip.addChild(square(100));
    clip.setMaskRect(QRectF(0, 0, 30, 40));
    EXPECT_EQ(clip.localBounds(), QRectF(0, 0, 30, 40));
}

// View events that nobody stops travel on from the stage to the event maps.
TEST(DisplayObject, BubblingEventsReachTheApplicationDispatcher)
{
    StageHarness harness;
    DisplayObject* row = harness.stage().content().addChild(named("row"));
    std::vector<std::string> heard;
    harness.application().addEventListener("TaskEvent.VIEW", [&](events::Event& e) {
        // The target is still the row that sent the event, not the stage that passed it on. The
        // cast holds because a DisplayObject is the sender in each dispatch here.
        heard.push_back(std::string(e.bubbles ? "bubbling" : "plain") + " from " +
                        static_cast<DisplayObject*>(e.target)->name());
    });
    events::Event bubbling("TaskEvent.VIEW", true);
    row->dispatchEvent(bubbling);
    events::Event plain("TaskEvent.VIEW");
    row->dispatchEvent(plain);
    // Added after the first two dispatches, so it affects the third alone: that event bubbles to
    // the stage and ends there.
    auto stop = harness.stage().listen("TaskEvent.VIEW", [](events::Event& e) { e.stopPropagation(); });
    events::Event stopped("TaskEvent.VIEW", true);
    row->dispatchEvent(stopped);
    EXPECT_EQ(heard, (std::vector<std::string>{"bubbling from row"}));
}

TEST(DisplayObject, StageTweensMoveObjectsOnFrames)
{
    StageHarness harness;
    DisplayObject* view = harness.stage().content().addChild(named("view"));
    int completed = 0;
    harness.stage().tweens().to(*view, "x", 480, 0.7, [&] { ++completed; });
    // A frame is 16 ms: 43 of them make 688 ms, just short of the 700 ms the tween lasts, and the
    // next one passes its end. The value must then be exactly 480, not an overshoot.
    harness.advanceFrames(43);
    EXPECT_LT(view->x(), 480);
    harness.advanceFrames(1); // 704 ms
    EXPECT_EQ(view->x(), 480);
    EXPECT_EQ(completed, 1);

    // A view destroyed in the middle of its slide ends its tweens, uncompleted.
    harness.stage().tweens().to(*view, "alpha", 0, 0.7, [&] { ++completed; });
    harness.advanceFrames(5);
    // The returned owner is dropped at once, which destroys the view, so the pointer must not be
    // used after this line. The 50 frames that follow would be enough to finish the tween if it
    // were still running.
    harness.stage().content().removeChild(view);
    harness.advanceFrames(50);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(harness.stage().tweens().activeTweens(), 0u);
}

TEST(DisplayObject, TweenablePropertiesByName)
{
    DisplayObject object;
    object.addChild(square(10));
    struct Case
    {
        const char* property;
        double value;
        std::function<double()> read;
    };
    const std::vector<Case> cases = {
        {"x", 12, [&] { return object.x(); }},           {"y", -3, [&] { return object.y(); }},
        {"alpha", 0.25, [&] { return object.alpha(); }}, {"scaleX", 1.5, [&] { return object.scaleX(); }},
        {"scaleY", 3, [&] { return object.scaleY(); }},  {"rotation", 30, [&] { return object.rotationDegrees(); }},
    };
    // The cases share one object, so each value is read back before the next is set, through the
    // named getter as well as through tweenValue, to show that both reach the same property.
    for (const Case& c : cases) {
        object.setTweenValue(c.property, c.value);
        EXPECT_DOUBLE_EQ(c.read(), c.value) << c.property;
        EXPECT_DOUBLE_EQ(object.tweenValue(c.property), c.value) << c.property;
    }
}

} // namespace
} // namespace tivora::platform::ui
