#pragma once

#include <memory>

namespace tivora::platform::ui {
class DisplayObject;
class UIComponent;
} // namespace tivora::platform::ui

namespace tivora::layouts {

// The background a view stack's styles ask for: an instance of the class in "skinClass",
// which takes its styles from the stack when it takes styles at all; else none.
std::unique_ptr<platform::ui::DisplayObject> makeStackBackground(platform::ui::UIComponent& stack);
// Sizes it through its own layout-size operation where it has one, else its width and
// height.
void sizeStackBackground(platform::ui::DisplayObject& background, double width, double height);

} // namespace tivora::layouts
