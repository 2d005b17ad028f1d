/*
 * Finds the object that receives the mouse at a point of the scene. Items are tried from the
 * topmost down, and the first that can take the mouse is passed to resolve, which climbs the
 * display tree to the receiver. Where none qualifies, the stage receives it.
 */
#include "platform/ui/HitTest.h"

#include <QGraphicsScene>

#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

namespace {

DisplayObject* resolve(DisplayObject* candidate, Stage& stage)
{
    DisplayObject* owner = nullptr;
    // No break on a match: the outermost ancestor that bars its children wins. If A holds B, B
    // holds C and both bar theirs, a hit on C goes to A.
    for (DisplayObject* above = candidate->displayParent(); above; above = above->displayParent())
        if (!above->mouseChildren())
            owner = above;
    DisplayObject* target = owner ? owner : candidate;
    while (target && !target->mouseEnabled())
        target = target->displayParent();
    return target ? target : &stage;
}

} // namespace

DisplayObject* hitTarget(Stage& stage, QPointF point)
{
    const QList<QGraphicsItem*> items =
        stage.scene().items(point, Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    for (QGraphicsItem* item : items) {
        DisplayObject* object = displayObjectOf(item);
        if (!object)
            continue;
        switch (object->kind()) {
        case DisplayObject::Kind::Container:
        case DisplayObject::Kind::Stage:
            // Only the clip of a masked container: what counts is drawn inside it.
            continue;
        case DisplayObject::Kind::Shape:
        case DisplayObject::Kind::Bitmap:
            // A disabled drawing lets the search go on to what lies beneath; an enabled one stands
            // for its parent, never for itself.
            if (!object->mouseEnabled() || !object->displayParent())
                continue;
            return resolve(object->displayParent(), stage);
        case DisplayObject::Kind::Text:
        case DisplayObject::Kind::Input:
            if (!object->mouseEnabled())
                continue;
            return resolve(object, stage);
        }
    }
    return &stage;
}

} // namespace tivora::platform::ui
