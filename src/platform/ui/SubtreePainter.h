#pragma once

class QPainter;

namespace tivora::platform::ui {

class DisplayObject;

// Paints a display object with its children through a painter, as the stage would
// show them, whether or not the object is on a stage. The object's own position,
// scale, opacity and filters are left out (its children's are applied).
class SubtreePainter
{
public:
    static void paint(QPainter& painter, const DisplayObject& root);
};

} // namespace tivora::platform::ui
