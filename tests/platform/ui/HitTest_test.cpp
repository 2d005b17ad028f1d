/*
 * Builds a stage with one small scene for each rule and asks hitTest which object a point belongs
 * to, comparing names. Most scenes are a named container holding a shape: the shape decides
 * whether the point is hit, and the container is the expected target. Points that hit nothing come
 * back as the stage itself. Two further tests add objects over the fixture's ones to check which
 * of several overlapping layers wins.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Shape.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/TextField.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using testing::ui::StageHarness;

std::unique_ptr<DisplayObject> container(const std::string& name, double x, double y)
{
    auto object = std::make_unique<DisplayObject>();
    object->setName(name);
    object->setPos(x, y);
    return object;
}

// The size is that of the drawn fill, not a set width, so the hit depends on the drawing. A fill
// alpha of 0 still draws a path, just an unseen one.
std::unique_ptr<Shape> rect(double width, double height, double fillAlpha = 1)
{
    auto shape = std::make_unique<Shape>();
    shape->setName("shape");
    shape->graphics().beginFill(0x336699, fillAlpha);
    shape->graphics().drawRect(0, 0, width, height);
    shape->graphics().endFill();
    return shape;
}

std::unique_ptr<TextField> field(const std::string& name, double width, double height)
{
    auto text = std::make_unique<TextField>();
    text->setName(name);
    text->setText("label");
    text->setWidth(width);
    text->setHeight(height);
    return text;
}

// One region of the stage for each rule of the hit test.
class HitTest : public ::testing::Test
{
protected:
    StageHarness harness{160};
    // Must stay below harness, since members are initialised in the order of their declaration.
    DisplayObject& content = harness.stage().content();

    // The regions are kept apart so that each point meets one rule; backdrop and deaf share a
    // place on purpose. A new region must not cover the points used below, nor the empty spot at
    // (300, 460).
    void SetUp() override
    {
        content.addChild(container("hitArea", 10, 10))->addChild(rect(100, 40, 0));

        content.addChild(container("hidden", 10, 60))->addChild(rect(100, 40))->setVisible(false);

        content.addChild(container("backdrop", 10, 110))->addChild(rect(100, 40));
        // Added after backdrop and so lying over it. The disabled part is the shape itself, which
        // makes the whole object transparent to the press.
        content.addChild(container("deaf", 10, 110))->addChild(rect(100, 40))->setMouseEnabled(false);

        auto* clipped = content.addChild(container("clipped", 10, 160));
        clipped->setMaskRect(QRectF(0, 0, 50, 40));
        clipped->addChild(rect(100, 40));

        auto* row = content.addChild(container("row", 10, 210));
        row->setMouseChildren(false);
        row->addChild(container("cell", 0, 0))->addChild(rect(100, 40));
        // Covers the top left 60 x 20 of the cell, so a point can be chosen on the label or beside
        // it.
        row->addChild(field("rowLabel", 60, 20));

        auto* button = content.addChild(container("button", 10, 260));
        button->addChild(rect(100, 40));
        auto* caption = button->addChild(field("caption", 80, 30));
        caption->setPos(5, 5);
        // Without this the caption would be the target itself, as the enabled text field further
        // down is.
        caption->setMouseEnabled(false);

        content.addChild(field("field", 100, 30))->setPos(10, 310);

        // Here the shape stays enabled and its containers are not: the shape is still hit, and the
        // target is sought upwards past inner and group until content accepts it.
        auto* group = content.addChild(container("group", 10, 350));
        group->setMouseEnabled(false);
        auto* inner = group->addChild(container("inner", 0, 0));
        inner->setMouseEnabled(false);
        inner->addChild(rect(100, 40));

        auto donut = std::make_unique<Shape>();
        donut->graphics().beginFill(0xAA0000);
        donut->graphics().drawCircle(30, 30, 30);
        // The second circle lies in the same fill, so the even-odd rule makes it a hole of radius
        // 15 in a disc of radius 30.
        donut->graphics().drawCircle(30, 30, 15);
        donut->graphics().endFill();
        content.addChild(container("donut", 150, 10))->addChild(std::move(donut));

        auto line = std::make_unique<Shape>();
        line->graphics().lineStyle(4, 0x000000);
        line->graphics().moveTo(0, 0);
        line->graphics().lineTo(100, 0);
        content.addChild(container("line", 150, 80))->addChild(std::move(line));

        auto input = std::make_unique<TextEditor>();
        input->setName("input");
        input->setPos(150, 120);
        input->setWidth(100);
        input->setHeight(30);
        content.addChild(std::move(input));

        auto* faded = content.addChild(container("faded", 150, 170));
        faded->setAlpha(0.3);
        faded->addChild(rect(100, 40));
    }

    // The result is used without a null check, as the stage stands in where no object is hit.
    std::string hitAt(double x, double y) { return harness.stage().hitTest(QPointF(x, y))->name(); }
};

TEST_F(HitTest, TargetsFollowTheDisplayListsRules)
{
    struct Case
    {
        const char* rule;
        QPointF point;
        std::string target;
    };
    // Points are in stage coordinates. For the donut, centred on (180, 40), the point (202, 40) is
    // 22 from the centre, between the radii 15 and 30. The line at y 80 is 4 wide and reaches from
    // 78 to 82, so 81 hits and 90 misses. The clipped shape runs to x 110 but its mask ends at 60,
    // which puts x 90 outside.
    const std::vector<Case> cases = {
        {"a fill of alpha 0 takes the press for its parent", {50, 30}, "hitArea"},
        {"an invisible shape is not hit", {50, 80}, "stage"},
        {"a mouse-disabled shape lets the press through to what lies below", {50, 130}, "backdrop"},
        {"inside the parent's clip", {30, 180}, "clipped"},
        {"a shape clipped away by its parent's mask is not hit", {90, 180}, "stage"},
        {"mouseChildren off: the row takes its cell's press", {80, 235}, "row"},
        {"mouseChildren off: the row takes its label's press", {20, 215}, "row"},
        {"a mouse-disabled label passes the press to its button", {20, 270}, "button"},
        {"a text field is its own target", {20, 320}, "field"},
        {"the nearest mouse-enabled ancestor", {50, 370}, "content"},
        {"a fill's hole (even-odd) is not hit", {180, 40}, "stage"},
        {"the fill's ring is hit", {202, 40}, "donut"},
        {"a line is hit along its width", {200, 81}, "line"},
        {"beside a line", {200, 90}, "stage"},
        {"an input is its own target", {160, 130}, "input"},
        {"a translucent object is hit", {160, 180}, "faded"},
        {"where nothing is drawn: the stage", {300, 460}, "stage"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hitAt(c.point.x(), c.point.y()), c.target) << c.rule;
}

TEST_F(HitTest, UpperChildWinsUntilReordered)
{
    auto* lower = content.addChild(container("lower", 150, 220));
    lower->addChild(rect(100, 40));
    content.addChild(container("upper", 150, 220))->addChild(rect(100, 40));
    EXPECT_EQ(hitAt(160, 230), "upper");
    // The last index is the top of the stack, so lower now covers upper at the same place.
    content.setChildIndex(lower, content.numChildren() - 1);
    EXPECT_EQ(hitAt(160, 230), "lower");
}

TEST_F(HitTest, PopupLayerIsAboveTheContent)
{
    // The popup covers the point of the hitArea region, which would be the target if the content
    // were asked first.
    harness.stage().popups().addChild(container("popup", 0, 0))->addChild(rect(120, 60));
    EXPECT_EQ(hitAt(50, 30), "popup");
}

} // namespace
} // namespace tivora::platform::ui
