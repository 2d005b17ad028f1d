#pragma once

#include <QPointF>

namespace tivora::testing::ui {

class StageHarness;

// Drives a stage's pointer as a finger does, at times the test chooses: each step
// moves the manual clock first (without running a frame), then reports the pointer.
class Finger
{
public:
    explicit Finger(StageHarness& harness) : harness_(harness) {}

    void press(QPointF point);
    void moveTo(QPointF point, int afterMs = 10);
    void release(QPointF point, int afterMs = 10);
    // From the last point by `step` each move, `moves` times, `msPerMove` apart.
    void moveBy(QPointF step, int moves, int msPerMove = 10);
    QPointF at() const { return at_; }

private:
    void wait(int ms);

    StageHarness& harness_;
    QPointF at_;
};

} // namespace tivora::testing::ui
