#pragma once

#include <QPointF>

class QGraphicsScene;

namespace tivora::platform::ui {

class DisplayObject;
class Stage;

// The object that takes pointer input at a point of the stage. The scene's items at
// the point are taken from the top down; the first drawn object that is not
// mouse-disabled decides: a shape or a bitmap gives its parent, a text field or an
// input itself. From there the outermost ancestor whose mouseChildren is off takes
// over, and then the nearest mouse-enabled one. Where nothing is drawn, the stage.
DisplayObject* hitTarget(Stage& stage, QPointF point);

} // namespace tivora::platform::ui
