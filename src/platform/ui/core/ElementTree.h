#pragma once

namespace tivora::platform::ui {

class DisplayObject;
class LightElement;

// Walks of the display list that the framework's lifecycle makes.
class ElementTree
{
public:
    // Whether what is added under `parent` now is created at once: under a component
    // whose creation has begun, an element already initialized, or anything on a
    // stage.
    static bool createsChildren(const DisplayObject* parent);
    // Initializes the element once, then the elements below it that wait.
    static void initialize(LightElement& element);
    // Initializes the elements below `object` that wait, in display order.
    static void initializeBelow(DisplayObject& object);
};

} // namespace tivora::platform::ui
