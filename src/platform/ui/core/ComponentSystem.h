#pragma once

#include <memory>

namespace tivora::platform::ui {

class FocusManager;
class LayoutManager;
class PopUpLayer;
class Stage;
class StyleSheet;

// The component framework of one stage: the style sheet its components read, the
// layout manager that validates them each frame, the focus manager and the layer of
// the framework's popups. It registers itself with the stage for its life; the stage
// and the sheet outlive it.
class ComponentSystem
{
public:
    // The application's framework: the one made last, while it lives. Components
    // that make their children before they stand on a stage read its style sheet.
    static ComponentSystem* application();

    ComponentSystem(Stage& stage, const StyleSheet& sheet);
    ~ComponentSystem();
    ComponentSystem(const ComponentSystem&) = delete;
    ComponentSystem& operator=(const ComponentSystem&) = delete;

    Stage& stage() { return stage_; }
    const StyleSheet& styleSheet() const { return sheet_; }
    LayoutManager& layoutManager() { return *layout_; }
    FocusManager& focusManager() { return *focus_; }
    PopUpLayer& popUps() { return *popUps_; }

private:
    Stage& stage_;
    const StyleSheet& sheet_;
    std::unique_ptr<LayoutManager> layout_;
    std::unique_ptr<FocusManager> focus_;
    std::unique_ptr<PopUpLayer> popUps_;
};

} // namespace tivora::platform::ui
