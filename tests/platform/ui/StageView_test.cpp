/*
 * Checks that a window repaints once per frame for all that changed in it, and not at all when
 * nothing did. The test moves a box between frames, runs frames by hand and counts the paint
 * events that reach the view's viewport.
 */
#include <QCoreApplication>
#include <QPaintEvent>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/Shape.h"
#include "platform/ui/StageView.h"
#include "support/ui/StageHarness.h"

namespace tivora::platform::ui {
namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The paint is only counted and still goes on to the widget.
        return false;
    }
};

// Changes made between frames are painted together at the end of the next frame,
// not as they happen.
TEST(StageView, PaintsWhatChangedAtTheEndOfTheFrame)
{
    testing::ui::StageHarness harness;
    auto* box = harness.stage().content().addChild(std::make_unique<Shape>());
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 50, 50);
    box->graphics().endFill();
    StageView view(harness.stage());
    EXPECT_EQ(view.size(), QSize(320, 480));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Lets the paints caused by showing the window pass before the counter is installed.
    harness.advanceFrames(1);
    QCoreApplication::processEvents();
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);

    // Events are processed after each move, so a repaint requested right away would be counted
    // here.
    for (int step = 0; step < 5; ++step) {
        box->setX(box->x() + 10);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0);
    harness.advanceFrames(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1);
    // Three more frames without a change must leave the count at 1.
    harness.advanceFrames(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 1) << "nothing changed, nothing painted";
}

} // namespace
} // namespace tivora::platform::ui
