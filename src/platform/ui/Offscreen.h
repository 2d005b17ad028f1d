#pragma once

#include <QImage>
#include <QSize>

namespace tivora::platform::ui {

class DisplayObject;

// Renders what the window would show in the area of `size` pixels whose top-left
// corner is the object's origin on the stage, through the window's paint path (the
// scene, its effects and widgets), at one pixel per scene unit. An object that is not
// on a stage is drawn on its own, on a transparent picture.
QImage renderToImage(const DisplayObject& origin, QSize size);

} // namespace tivora::platform::ui
