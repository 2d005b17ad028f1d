#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <string_view>

#include "core/StyleClient.h"
#include "platform/ui/Shape.h"

namespace tivora::platform::ui {
class Stage;
} // namespace tivora::platform::ui

namespace tivora::core {

// A style client with the styles every styled component shares. When its children are
// made it reads, each over the default its subclass set: "paddingLeft",
// "paddingRight", "paddingTop", "paddingBottom", "gap", "minWidth", "minHeight",
// "dropShadow" and "backgroundRepeat"; it makes a hit area when `drawHitArea` is set,
// its background from the style "background" (a picture cut by the style "slices";
// with "backgroundRepeat" "none" the picture as it is, at its own size) at the
// bottom, and a drop shadow from "dropShadow" unless that is "none".
class BaseComponent : public StyleClient
{
    TIVORA_STYLE_TYPE(BaseComponent, StyleClient)

public:
    // Where a made element goes: on top of the children, or nowhere.
    static constexpr int NEXT_LEVEL = -1;
    static constexpr int NO_DISPLAY = -100;

    BaseComponent();
    ~BaseComponent() override;

    // The stage a subclass hears a release anywhere on.
    platform::ui::Stage* topLevelApplication() const { return stage(); }

    // The first kind the element is decides: see core/ElementSizing.h.
    static void setElementSize(platform::ui::DisplayObject& element, double width, double height);
    static void setElementPosition(platform::ui::DisplayObject& element, double x, double y);

protected:
    void createChildren() override;
    // Sizes the hit area and the background to the component, a background that keeps
    // its own size to that size; places nothing.
    void updateDisplayList(double width, double height) override;

    virtual void readStyles();
    virtual void createBackground();
    void createHitArea();
    void addFilters();
    // The style's value, or `fallback` where it is undefined or null.
    platform::ui::StyleValue getDefaultOrStyleValue(const platform::ui::StyleValue& fallback,
                                                    std::string_view name) const;
    // An instance of the class in the style `styleName`, added on top (NEXT_LEVEL) or
    // at that index; a picture becomes a TileBitmap cut by the style `slicesStyle`.
    // None when the style names no class, and for any other position: makeElement
    // makes one that stays off the display (NO_DISPLAY).
    platform::ui::DisplayObject* createElement(std::string_view styleName, int position = NEXT_LEVEL,
                                               std::string_view slicesStyle = "slices");
    std::unique_ptr<platform::ui::DisplayObject> makeElement(std::string_view styleName,
                                                             std::string_view slicesStyle = "slices") const;

    // The background, child 0, and the hit area above it; a subclass may swap them.
    QPointer<platform::ui::DisplayObject> background;
    QPointer<platform::ui::Shape> transparentHitArea;
    // Subclasses set their defaults before the styles are read.
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingTop = 0;
    int paddingBottom = 0;
    int gap = 0;
    bool drawHitArea = false;
    // An array of drop-shadow values, or "none"; undefined: no shadow.
    platform::ui::StyleValue dropShadow;
    // "none": the background keeps its own size; otherwise it takes the component's.
    QString backgroundRepeat;
};

} // namespace tivora::core
