/*
 * Turns presses, moves and releases into pointer reports on the harness's stage, remembering the
 * last point so that relative moves can continue from it.
 */
#include "support/ui/Finger.h"

#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

void Finger::wait(int ms)
{
    if (ms > 0)
        harness_.loop().advance(ms);
}

void Finger::press(QPointF point)
{
    at_ = point;
    harness_.stage().pointer().press(point);
}

void Finger::moveTo(QPointF point, int afterMs)
{
    wait(afterMs);
    at_ = point;
    harness_.stage().pointer().move(point);
}

void Finger::release(QPointF point, int afterMs)
{
    wait(afterMs);
    at_ = point;
    harness_.stage().pointer().release(point);
}

void Finger::moveBy(QPointF step, int moves, int msPerMove)
{
    // From (10, 0), three moves by (5, 0) end at (25, 0).
    for (int i = 0; i < moves; ++i)
        moveTo(at_ + step, msPerMove);
}

} // namespace tivora::testing::ui
