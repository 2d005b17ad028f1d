#pragma once

#include <memory>

namespace tivora::platform::ui {
class DisplayObject;
class Shape;
class StyleValue;
} // namespace tivora::platform::ui

namespace tivora::core {

// The pieces both component families make from their styles.
class StyledElements
{
public:
    // An instance of the class a style names ("background"); none when it names no
    // class, or one that makes nothing. A picture (an instance that is a bitmap)
    // becomes a TileBitmap cut by `slices`, unless `cut` is false.
    static std::unique_ptr<platform::ui::DisplayObject> make(const platform::ui::StyleValue& classStyle,
                                                             const platform::ui::StyleValue& slices, bool cut = true);
    // An area that takes presses without showing: a black rectangle of alpha 0,
    // 10 x 10 at (0, 0), which its owner sizes.
    static std::unique_ptr<platform::ui::Shape> hitArea();
};

} // namespace tivora::core
