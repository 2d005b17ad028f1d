/*
 * Gives the graphics a callback that announces a geometry change, then requests a repaint.
 */
#include "platform/ui/Shape.h"

namespace tivora::platform::ui {

Shape::Shape()
    : DisplayObject(Kind::Shape), graphics_([this] {
          contentGeometryChanging();
          update();
      })
{}

} // namespace tivora::platform::ui
