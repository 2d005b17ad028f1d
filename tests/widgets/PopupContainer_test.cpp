#include <QPointF>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "events/PopupEvent.h"
#include "platform/collections/ObservableList.h"
#include "platform/ui/Shape.h"
#include "platform/ui/Stage.h"
#include "platform/ui/components/DataGroup.h"
#include "platform/ui/components/ItemList.h"
#include "platform/ui/components/Scroller.h"
#include "shell/ui/PopupManager.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"
#include "widgets/PopupContainer.h"
#include "widgets/PopupList.h"

namespace tivora::widgets {
namespace {

using events::PopupEvent;

// The popup layer as the phone's map wires it to the application dispatcher.
struct PopupLayer
{
    explicit PopupLayer(testing::ui::StageHarness& harness) : manager(harness.stage())
    {
        opens = harness.application().listen(PopupEvent::OPEN, [this](platform::events::Event& e) {
            manager.open(platform::events::as<PopupEvent>(e));
        });
        closes = harness.application().listen(PopupEvent::CLOSE, [this](platform::events::Event& e) {
            manager.close(platform::events::as<PopupEvent>(e));
        });
    }

    shell::ui::PopupManager manager;
    platform::events::Subscription opens;
    platform::events::Subscription closes;
};

std::shared_ptr<platform::ui::ItemList> itemsOf(int count)
{
    std::vector<QString> labels;
    for (int i = 0; i < count; ++i)
        labels.push_back(QString("Target %1").arg(i));
    return platform::ui::ItemList::of(std::make_shared<platform::collections::ObservableList<QString>>(labels));
}

// A panel with a list of `count` rows pointing at a 40 px square at `target`, on the
// app's sheet at 160 DPI (320 x 480).
class PanelTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness{160};
    std::unique_ptr<PopupLayer> layer;
    platform::ui::DisplayObject* target = nullptr;
    std::shared_ptr<PopupContainer> panel;
    PopupList* list = nullptr;

    void SetUp() override
    {
        harness.components();
        layer = std::make_unique<PopupLayer>(harness);
    }
    void TearDown() override
    {
        panel.reset();
        layer.reset();
    }

    void make(int count, QPointF at)
    {
        // A control: a container that takes the presses on its square.
        auto square = std::make_unique<platform::ui::Shape>();
        square->graphics().beginFill(0x336699);
        square->graphics().drawRect(0, 0, 40, 40);
        square->graphics().endFill();
        auto control = std::make_unique<platform::ui::DisplayObject>();
        control->addChild(std::move(square));
        control->setPos(at);
        target = harness.add(std::move(control));
        auto made = std::make_unique<PopupList>();
        made->setDataProvider(itemsOf(count));
        list = made.get();
        panel = std::make_shared<PopupContainer>(harness.stage(), std::move(made), target);
        panel->open();
        harness.advanceFrames(2);
    }

    double insetsHigh() const
    {
        return panel->getStyle("paddingTop").number(0) + panel->getStyle("paddingBottom").number(0);
    }
    QPointF press(QPointF at)
    {
        testing::ui::Finger finger(harness);
        finger.press(at);
        finger.release(at);
        harness.advanceFrames(1);
        return at;
    }
};

// Seven rows: the list is five rows high (250 px) and scrolls.
TEST_F(PanelTest, SevenRowsScroll)
{
    make(7, QPointF(140, 400));
    EXPECT_TRUE(layer->manager.isOpen());
    EXPECT_DOUBLE_EQ(list->rowHeight(), 50);
    EXPECT_DOUBLE_EQ(list->getPreferredBoundsHeight(), 250);
    EXPECT_DOUBLE_EQ(list->getLayoutBoundsHeight(), 250);
    EXPECT_DOUBLE_EQ(list->getLayoutBoundsWidth(), PopupList::DEFAULT_WIDTH);
    ASSERT_NE(list->scroller(), nullptr);
    ASSERT_NE(list->dataGroup(), nullptr);
    EXPECT_DOUBLE_EQ(list->dataGroup()->contentHeight(), 350);
    EXPECT_DOUBLE_EQ(panel->getLayoutBoundsHeight(), 250 + insetsHigh());
}

// Three rows: 150 px in the panel, the list's own height the rows and 4 px.
TEST_F(PanelTest, ThreeRowsFit)
{
    make(3, QPointF(140, 400));
    EXPECT_DOUBLE_EQ(list->getPreferredBoundsHeight(), 150);
    EXPECT_DOUBLE_EQ(list->explicitHeight(), 154);
    EXPECT_DOUBLE_EQ(list->getLayoutBoundsHeight(), 150);
    // The frame sits on the pointer, whose tip meets the target's top.
    ASSERT_NE(panel->pointer(), nullptr);
    const double pointerHeight = panel->pointer()->height();
    EXPECT_EQ(panel->overridedPosition(), PopupContainer::TOP);
    EXPECT_DOUBLE_EQ(panel->framePosition().y(), 400 - panel->getLayoutBoundsHeight() - pointerHeight);
    const QRectF tip = panel->pointer()->boundsIn(nullptr);
    EXPECT_NEAR(tip.center().x(), 160, 0.5);
    EXPECT_NEAR(tip.bottom(), 400, 1);
}

// An empty list opens a frame as high as its insets, with the pointer under it.
TEST_F(PanelTest, EmptyListOpensAnEmptyFrame)
{
    make(0, QPointF(140, 400));
    EXPECT_DOUBLE_EQ(panel->getLayoutBoundsHeight(), insetsHigh());
    EXPECT_NE(panel->pointer(), nullptr);
}

// Near either edge the frame keeps its margin from it; the pointer stays on the
// target's centre.
TEST_F(PanelTest, FrameClampsAtTheEdgesPointerStaysOnTheTarget)
{
    make(2, QPointF(0, 400));
    EXPECT_DOUBLE_EQ(panel->framePosition().x(), panel->marginLeft);
    EXPECT_NEAR(panel->pointer()->boundsIn(nullptr).center().x(), 20, 0.5);
    panel->close();
    harness.advanceFrames(100);

    auto right = std::make_shared<PopupContainer>(harness.stage(), std::make_unique<PopupList>(), target);
    target->setPos(280, 400);
    dynamic_cast<PopupList*>(right->content())->setDataProvider(itemsOf(2));
    right->open();
    harness.advanceFrames(2);
    EXPECT_DOUBLE_EQ(right->framePosition().x() + right->getPreferredBoundsWidth(), 320 - right->marginRight);
    EXPECT_NEAR(right->pointer()->boundsIn(nullptr).center().x(), 300, 0.5);
    right->close();
}

// Without room above the target the frame stays on screen at the top margin, without
// a pointer.
TEST_F(PanelTest, NoRoomAboveGoesToTheTopMargin)
{
    make(5, QPointF(140, 100));
    EXPECT_DOUBLE_EQ(panel->framePosition().y(), panel->marginTop);
    EXPECT_EQ(panel->pointer(), nullptr);
}

// A press outside closes; one on the target or on a row does not.
TEST_F(PanelTest, OnlyAPressOutsideCloses)
{
    make(3, QPointF(140, 400));
    press(QPointF(160, 420));
    EXPECT_TRUE(panel->isOpen());
    const QRectF rows = list->boundsIn(nullptr);
    press(rows.center());
    EXPECT_TRUE(panel->isOpen());
    press(QPointF(10, 470));
    EXPECT_FALSE(panel->isOpen());
    harness.advanceFrames(100);
    EXPECT_FALSE(layer->manager.isOpen());
}

// The window losing the activation is a press outside.
TEST_F(PanelTest, LeavingTheAppCloses)
{
    make(3, QPointF(140, 400));
    platform::events::Event outside(platform::ui::Stage::MOUSE_DOWN_OUTSIDE);
    harness.stage().dispatchEvent(outside);
    EXPECT_FALSE(panel->isOpen());
}

// A notice that took the layer from the panel is not closed by the panel's next
// outside press, which still sends its request; close() on a closed panel sends it too.
TEST_F(PanelTest, PanelClosesOnlyItself)
{
    make(3, QPointF(140, 400));
    int closes = 0;
    auto heard = harness.application().listen(PopupEvent::CLOSE, [&closes](platform::events::Event&) { ++closes; });
    auto notice = std::make_shared<platform::ui::Shape>();
    PopupEvent open(PopupEvent::OPEN);
    open.content = std::static_pointer_cast<platform::ui::DisplayObject>(notice);
    harness.application().dispatchEvent(open);
    EXPECT_EQ(layer->manager.content(), notice);
    EXPECT_TRUE(panel->isOpen());
    press(QPointF(10, 470));
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(closes, 1);
    harness.advanceFrames(100);
    EXPECT_EQ(layer->manager.content(), notice);
    panel->close();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(layer->manager.content(), notice);
    // A request that names nothing closes whatever shows.
    PopupEvent closeAll(PopupEvent::CLOSE);
    harness.application().dispatchEvent(closeAll);
    harness.advanceFrames(100);
    EXPECT_FALSE(layer->manager.isOpen());
}

// Rows are 50 px without a "rowHeight".
TEST(PopupListTest, FiftyWithoutARowHeight)
{
    testing::ui::StageHarness harness(160);
    harness.components(platform::ui::StyleSheet());
    auto* list = harness.add(std::make_unique<PopupList>());
    EXPECT_DOUBLE_EQ(list->rowHeight(), 50);
    list->setDataProvider(itemsOf(2));
    EXPECT_DOUBLE_EQ(list->getPreferredBoundsHeight(), 100);
    harness.advanceFrames(1);
    EXPECT_DOUBLE_EQ(list->explicitHeight(), 104);
}

} // namespace
} // namespace tivora::widgets
