/*
 * Shows a stage's scene in a frameless window of fixed size and drives it with a timer. A change
 * in the scene only sets dirty_; the stage's paint handler later turns it into a single viewport
 * update and clears the flag. The destructor takes both handlers back from the stage, because
 * their lambdas hold this view.
 */
#include "platform/ui/StageView.h"

#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

StageView::StageView(Stage& stage) : QGraphicsView(&stage.scene()), stage_(stage)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSceneRect(0, 0, stage.stageWidth(), stage.stageHeight());
    setFixedSize(stage.stageWidth(), stage.stageHeight());
    setFocusPolicy(Qt::StrongFocus);
    // Painting waits for the end of the frame: changes of one frame are painted once.
    setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    QObject::connect(&stage.scene(), &QGraphicsScene::changed, this, [this] { dirty_ = true; });
    stage.setPaintHandler([this] {
        if (!dirty_)
            return;
        dirty_ = false;
        viewport()->update();
    });
    stage.setExitHandler([this] { close(); });
    frames_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames_, &QTimer::timeout, this, [this] { stage_.frame(); });
}

StageView::~StageView()
{
    stage_.setPaintHandler({});
    stage_.setExitHandler({});
}

void StageView::startFrames(int perSecond)
{
    // The interval is in whole milliseconds: 60 a second gives 16 ms. A rate of 0 or less counts
    // as 1, which avoids a division by zero.
    frames_.start(1000 / std::max(perSecond, 1));
}

void StageView::stopFrames()
{
    frames_.stop();
}

void StageView::paintEvent(QPaintEvent* event)
{
    setRenderHints(stage_.renderHints());
    QGraphicsView::paintEvent(event);
}

void StageView::leaveEvent(QEvent* event)
{
    stage_.pointer().leave();
    QGraphicsView::leaveEvent(event);
}

} // namespace tivora::platform::ui
