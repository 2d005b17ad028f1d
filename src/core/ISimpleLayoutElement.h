#pragma once

namespace tivora::core {

// The app's own least layout protocol, for the light elements that are no layout
// elements of the framework (the scale-9 bitmaps): they can be placed and sized.
class ISimpleLayoutElement
{
public:
    virtual ~ISimpleLayoutElement() = default;

    virtual void setLayoutBoundsPosition(double x, double y, bool postLayoutTransform = true) = 0;
    virtual void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) = 0;
};

} // namespace tivora::core
