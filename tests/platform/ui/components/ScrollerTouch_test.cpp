#include <QMouseEvent>
#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/collections/ObservableList.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/StageView.h"
#include "platform/ui/components/LabelItemRenderer.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/SelectionChangeEvent.h"
#include "platform/ui/core/TouchInteractionEvent.h"
#include "platform/ui/skins/ScrollerDefaultSkin.h"
#include "support/ui/Finger.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

using collections::ObservableList;
using ::testing::ElementsAre;
using testing::ui::Finger;

// A list of 30 rows of 44 pixels in a box of 200 by 302 (300 inside its line), on a
// stage with the app's style sheet: its scroller is a touch scroller.
class ScrollerTouchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        harness.components();
        std::vector<QString> titles;
        for (int i = 0; i < 30; ++i)
            titles.push_back(QString("Task %1").arg(i + 1));
        auto made = std::make_unique<List>();
        made->setDataProvider(ItemList::of(std::make_shared<ObservableList<QString>>(titles)));
        made->addEventListener(SelectionChangeEvent::CHANGE, [this](events::Event&) { ++changes; });
        made->setLayoutBoundsSize(200, 302);
        list = harness.add(std::move(made));
        harness.advanceFrames(1);
        scroller = list->scroller();
        scroller->addEventListener(Scroller::SCROLL, [this](events::Event&) { scrolledAt.push_back(position()); });
        for (const char* type :
             {TouchInteractionEvent::TOUCH_INTERACTION_STARTING, TouchInteractionEvent::TOUCH_INTERACTION_START,
              TouchInteractionEvent::TOUCH_INTERACTION_END})
            scroller->addEventListener(type, [this, type](events::Event&) { notices.emplace_back(type); });
    }

    double position() const { return scroller->viewport()->verticalScrollPosition(); }
    LabelItemRenderer* row(int index) const
    {
        return dynamic_cast<LabelItemRenderer*>(list->dataGroup()->rendererAt(index));
    }
    QPointF centreOf(int index) const { return row(index)->mapToScene(QPointF(100, 22)); }
    ScrollBar* bar() const { return dynamic_cast<ScrollerDefaultSkin*>(scroller->skin())->verticalScrollBar(); }
    void drag(QPointF from, double by)
    {
        finger.press(from);
        finger.moveBy({0, by / 10}, 10, 10);
    }
    void restFor(int ms) { harness.advanceFrames(ms / 16 + 1); }

    testing::ui::StageHarness harness;
    Finger finger{harness};
    List* list = nullptr;
    Scroller* scroller = nullptr;
    int changes = 0;
    std::vector<double> scrolledAt;
    std::vector<std::string> notices;
};

// A drag over a row scrolls the list and never selects the row: the pressed look goes
// when the drag starts, and the click of the release is stopped on its way down. The
// first tap after the list has come to rest selects again.
TEST_F(ScrollerTouchTest, DragNeverReachesTheRowsClick)
{
    int clicks = 0;
    row(3)->addEventListener(MouseEvent::CLICK, [&](events::Event&) { ++clicks; });
    finger.press(centreOf(3));
    EXPECT_TRUE(row(3)->down());
    finger.moveBy({0, -10}, 8, 10);
    EXPECT_FALSE(row(3)->down());
    EXPECT_EQ(position(), 60);
    finger.release(finger.at(), 200);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(notices, ElementsAre(TouchInteractionEvent::TOUCH_INTERACTION_STARTING,
                                     TouchInteractionEvent::TOUCH_INTERACTION_START));

    // The finger rested, so the list settles on its position: no rows to snap to.
    restFor(800);
    EXPECT_EQ(position(), 60);
    EXPECT_EQ(notices.back(), TouchInteractionEvent::TOUCH_INTERACTION_END);
    ASSERT_FALSE(scrolledAt.empty());
    EXPECT_EQ(scrolledAt.back(), 60);

    finger.press(centreOf(5));
    finger.release(finger.at());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->selectedIndex(), 5);
}

// A press on a moving list stops it and belongs to the list: the row under it does
// not look pressed and its click does not select; it settles the list, and the next
// press reaches the rows again.
TEST_F(ScrollerTouchTest, PressOnAMovingListIsTheLists)
{
    drag(centreOf(6), -100);
    finger.release(finger.at() + QPointF(0, -10), 10);
    harness.advanceFrames(10);
    ASSERT_TRUE(scroller->isMotionPlaying());
    double caught = position();

    finger.press(centreOf(7));
    EXPECT_FALSE(scroller->isMotionPlaying());
    EXPECT_FALSE(row(7)->down());
    finger.release(finger.at());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(position(), caught);
    restFor(800);

    finger.press(centreOf(9));
    finger.release(finger.at());
    EXPECT_EQ(changes, 1);
}

// The thin bar shows over the viewport's right edge from the drag's start, through
// the throw, and for the 500 ms of its fade after the list has come to rest.
TEST_F(ScrollerTouchTest, BarShowsWhileTheListScrolls)
{
    ASSERT_NE(bar(), nullptr);
    EXPECT_FALSE(bar()->shown());
    drag(centreOf(2), -100);
    harness.advanceFrames(1);
    EXPECT_TRUE(bar()->shown());
    EXPECT_EQ(bar()->alpha(), 1);
    EXPECT_EQ(bar()->x() + bar()->width(), scroller->width());
    EXPECT_FALSE(bar()->thumbRect().isEmpty());

    // Lifted after a rest: the list settles where it is, and is at rest at once.
    finger.release(finger.at(), 300);
    EXPECT_TRUE(bar()->shown());
    harness.advanceFrames(1);
    ASSERT_EQ(notices.back(), TouchInteractionEvent::TOUCH_INTERACTION_END);
    EXPECT_TRUE(bar()->shown());
    restFor(250);
    EXPECT_GT(bar()->alpha(), 0.3);
    EXPECT_LT(bar()->alpha(), 0.7);
    restFor(260);
    EXPECT_FALSE(bar()->shown());
    EXPECT_FALSE(scroller->verticalScrollInProgress());
}

// A drag lifted outside the stage still throws; one whose scroller left the stage
// meanwhile ends without a motion and without "scroll".
TEST_F(ScrollerTouchTest, ReleasesOutsideAndOffTheStage)
{
    drag(centreOf(4), -100);
    finger.release({100, -40}, 10);
    EXPECT_TRUE(scroller->isMotionPlaying());
    restFor(3000);
    EXPECT_GT(position(), 200);
    EXPECT_FALSE(scrolledAt.empty());

    scrolledAt.clear();
    notices.clear();
    drag({100, 150}, 50);
    std::unique_ptr<DisplayObject> away = harness.stage().content().removeChild(list);
    finger.release(finger.at() + QPointF(0, 10), 10);
    EXPECT_FALSE(scroller->isMotionPlaying());
    EXPECT_THAT(notices, ElementsAre(TouchInteractionEvent::TOUCH_INTERACTION_STARTING,
                                     TouchInteractionEvent::TOUCH_INTERACTION_START,
                                     TouchInteractionEvent::TOUCH_INTERACTION_END));
    harness.advanceFrames(100);
    EXPECT_TRUE(scrolledAt.empty());
}

// Content that fits its box does not scroll: the finger's drag is left to the rows.
TEST_F(ScrollerTouchTest, ContentThatFitsDoesNotScroll)
{
    list->setLayoutBoundsSize(200, 30 * 44 + 2);
    harness.advanceFrames(1);
    EXPECT_FALSE(scroller->canScrollVertically());
    drag(centreOf(2), -100);
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(row(2)->down());
    finger.release(finger.at());
}

// In the app's window: the mouse pressed on a row, dragged up and let go at speed
// throws the list, through the window's own events.
TEST_F(ScrollerTouchTest, WindowDragThrowsTheList)
{
    StageView view(harness.stage());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QWidget* surface = view.viewport();
    QPoint at = centreOf(5).toPoint();
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, at);
    for (int step = 0; step < 8; ++step) {
        harness.loop().advance(10);
        at.ry() -= 12;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), surface->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &move);
    }
    double dragged = position();
    EXPECT_EQ(dragged, 8 * 12 - 20);
    harness.loop().advance(10);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at - QPoint(0, 12));
    EXPECT_TRUE(scroller->isMotionPlaying());
    restFor(3000);
    EXPECT_GT(position(), dragged + 300);
    EXPECT_EQ(changes, 0);
}

} // namespace
} // namespace tivora::platform::ui
