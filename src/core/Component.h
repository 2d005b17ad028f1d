#pragma once

#include <QPointer>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Shape.h"
#include "platform/ui/core/LightElement.h"
#include "platform/ui/styles/StyleValue.h"

namespace tivora::platform::ui {
class Stage;
} // namespace tivora::platform::ui

namespace tivora::styles {
class IStyle;
} // namespace tivora::styles

namespace tivora::core {

// The base of the raw light components, which read every value from a shared style
// object of the registry (styles::SytleManager): the one registered under their style
// name when they have one, else the one of their own class. It makes its children
// once, in init, and draws inside the call that sizes it.
//
// init runs when the component is first placed under a created element or a stage
// layer, or earlier when a subclass calls it from its constructor (then the class
// whose constructor runs is the one looked up, and its own overrides are the ones
// called). It reads "minWidth", "minHeight", "paddingTop", "paddingLeft",
// "paddingRight", "paddingBottom", "extendedX", "extendedY", "extendedWidth",
// "extendedHeight" and "drawExtendedtArea" as the object holds them, then makes the
// extended hit area when asked and the background from "background" (a picture cut by
// "slices").
//
// The style object is shared: a state change is written into it, and the values that
// differ by state are read only in the calls that follow one's own state change
// (updateSkin, then the redraw).
class Component : public platform::ui::LightElement
{
public:
    explicit Component(std::optional<std::string> styleName = std::nullopt);
    ~Component() override;

    const std::optional<std::string>& styleName() const { return styleName_; }
    // Stored; nothing is read again.
    void setStyleName(std::optional<std::string> name);
    const std::string& currentCSSState() const { return currentCSSState_; }
    // A state other than the component's own is written into the style object, then
    // updateSkin and a redraw follow.
    void setCurrentCSSState(const std::string& state);

    // The stage a subclass hears a release anywhere on.
    platform::ui::Stage* topLevelApplication() const { return stage(); }
    bool creationComplete() const { return creationComplete_; }
    // The style object's value; undefined without one.
    platform::ui::StyleValue getStyle(std::string_view name) const;

    // Once: the styles, then the children. Subclasses add their own steps after the
    // base's.
    virtual void init();

    // max(measured size, minimum size).
    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    // Stores the size (a NaN side takes the preferred size) and draws at once.
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;

    static void setElementSize(platform::ui::DisplayObject& element, double width, double height);
    static void setElementPosition(platform::ui::DisplayObject& element, double x, double y);

    // The registry's object for this component; none before init.
    std::shared_ptr<styles::IStyle> styles;

protected:
    void initialized() override;

    virtual void readStyles();
    virtual void createChildren();
    virtual void createBackground();
    void createExtendedtArea();
    // Sizes the background to the component and the extended area to at least the
    // component, at its offset.
    virtual void updateDisplayList(double width, double height);
    // Draws again at the size last given, when both sides are non-zero numbers.
    void invalidateDisplayList();
    // The per-state background and icon are switched here.
    virtual void updateSkin() {}

    int paddingTop = 0;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingBottom = 0;
    QPointer<platform::ui::DisplayObject> background;
    QPointer<platform::ui::Shape> extendedtArea;
    bool drawExtendedtArea = false;
    int extendedWidth = 0;
    int extendedHeight = 0;
    int extendedX = 0;
    int extendedY = 0;
    double measureWidth = 0;
    double measureHeight = 0;

private:
    std::optional<std::string> styleName_;
    std::string currentCSSState_;
    bool creationComplete_ = false;
};

} // namespace tivora::core
