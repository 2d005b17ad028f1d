#pragma once

namespace tivora::platform::ui {
class DisplayObject;
} // namespace tivora::platform::ui

namespace tivora::core {

// How the light components size and place their children, whatever kind each is: the
// first of these that the element is decides. A layout element of the framework gets
// its layout-bounds size or position (without the post-layout transform); an
// ISimpleLayoutElement its own setLayoutBoundsSize or setLayoutBoundsPosition; a
// framework component its actual size, or a move; anything else its width and
// height, or its x and y.
void setElementSize(platform::ui::DisplayObject& element, double width, double height);
void setElementPosition(platform::ui::DisplayObject& element, double x, double y);

// Whether a layout size can be drawn to again: both sides non-zero numbers.
bool isDrawableSize(double width, double height);

} // namespace tivora::core
