/*
 * Takes the scene's mouse, wheel and key events and gives them to the stage's pointer and key
 * input first. Qt's own item handling follows only where a text input is concerned, or for a key
 * the app did not take. A press chooses the route, and the moves and release after it keep to that
 * choice. An area can also be painted through the scene's draw functions with a shifted painter.
 */
#include "platform/ui/StageScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

namespace {
KeyPress keyOf(const QKeyEvent& event)
{
    return {event.key(), event.modifiers(), event.text(), event.isAutoRepeat()};
}
} // namespace

void StageScene::paintArea(QPainter& painter, const QRectF& source)
{
    painter.save();
    // The clip is set before the shift, so it is in the target's coordinates, starting at (0, 0).
    painter.setClipRect(QRectF(QPointF(), source.size()), Qt::IntersectClip);
    // Combined with the painter's existing transform: for a source at (40, 60), scene point (40,
    // 60) lands on the target's origin.
    painter.setWorldTransform(QTransform::fromTranslate(-source.left(), -source.top()), true);
    drawBackground(&painter, source);
    QGraphicsItem* top[] = {&stage_};
    QStyleOptionGraphicsItem option;
    drawItems(&painter, 1, top, &option);
    drawForeground(&painter, source);
    painter.restore();
}

bool StageScene::press(QGraphicsSceneMouseEvent* event)
{
    // Read before listeners run. Below, its kind is looked at only once the stage still reports
    // the same focus, so an object destroyed by the press is not touched.
    DisplayObject* focusBefore = stage_.focus();
    DisplayObject* target = stage_.pointer().press(event->scenePos());
    bool onInput = target && target->kind() == DisplayObject::Kind::Input;
    // A press beside the focused input takes the keyboard away from it, unless the
    // press itself moved the focus. With a component framework on the stage its
    // focus manager decides (a press on an input's padding keeps its keyboard).
    if (!onInput && !stage_.componentSystem() && focusBefore && stage_.focus() == focusBefore &&
        focusBefore->kind() == DisplayObject::Kind::Input)
        stage_.setFocus(nullptr);
    return onInput;
}

void StageScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    pressWith(event, false);
}

void StageScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt sends a double click in place of the second press. Treating it as a press gives the
    // display list a "mouseDown" for each of two quick clicks.
    pressWith(event, true);
}

void StageScene::pressWith(QGraphicsSceneMouseEvent* event, bool second)
{
    // Only the primary button is the pointer.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // Remembered until the release: a drag begun on an input keeps reaching its widget after
    // leaving it, and one begun elsewhere does not reach a widget it crosses.
    toWidget_ = press(event);
    if (toWidget_ && second)
        QGraphicsScene::mouseDoubleClickEvent(event);
    else if (toWidget_)
        QGraphicsScene::mousePressEvent(event);
    else
        event->accept();
}

void StageScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    stage_.pointer().move(event->scenePos());
    if (toWidget_)
        QGraphicsScene::mouseMoveEvent(event);
    else
        event->accept();
}

void StageScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    stage_.pointer().release(event->scenePos());
    if (toWidget_)
        QGraphicsScene::mouseReleaseEvent(event);
    else
        event->accept();
    // Reset only after the release was passed on, so the widget sees the end of its press.
    toWidget_ = false;
}

void StageScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    stage_.pointer().wheel(event->scenePos(), event->delta());
    // A text input scrolls its own text with the wheel.
    DisplayObject* under = stage_.hitTest(event->scenePos());
    // Looked up after the wheel event went out, since its listeners may have moved what lies under
    // the point.
    if (under && under->kind() == DisplayObject::Kind::Input)
        QGraphicsScene::wheelEvent(event);
    else
        event->accept();
}

void StageScene::keyPressEvent(QKeyEvent* event)
{
    if (stage_.keys().down(keyOf(*event)))
        event->accept();
    else
        QGraphicsScene::keyPressEvent(event);
}

void StageScene::keyReleaseEvent(QKeyEvent* event)
{
    // A key whose key-down was prevented has its key-up withheld from the edited text as well.
    if (stage_.keys().up(keyOf(*event)))
        event->accept();
    else
        QGraphicsScene::keyReleaseEvent(event);
}

} // namespace tivora::platform::ui
