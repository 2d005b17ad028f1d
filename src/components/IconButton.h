#pragma once

#include <QPointer>
#include <QString>

#include "components/SimpleButton.h"

namespace tivora::components {

// A sheet-styled button with the icon of its state (style "icon") left of its label or
// above it (`possition`); the icon is dimmed while disabled. It has a hit area over the
// whole button and centres its content vertically unless the sheet says otherwise.
//
// Styles besides SimpleButton's: "icon", "iconVerticalOffset", "labelVerticalOffset",
// and "maxBackgroundWidth", "maxBackgroundHeight" (0: the button's size), which keep
// the background that small, centred in the button.
class IconButton : public SimpleButton
{
    TIVORA_STYLE_TYPE(IconButton, SimpleButton)

public:
    static constexpr const char* LEFT = "left";
    static constexpr const char* TOP = "top";
    static constexpr double DISABLED_ICON_ALPHA = 0.2;

    explicit IconButton(bool toggle = false);
    ~IconButton() override;

    // "left": the icon stands left of the label; "top": above it.
    QString possition = LEFT;

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

    platform::ui::DisplayObject* currentIcon() const { return currentIcon_; }

protected:
    void readStyles() override;
    void updateDisplayList(double width, double height) override;
    void layoutIconLeft(double width, double height);
    void layoutIconTop(double width, double height);
    // SimpleButton's, then the icon.
    void updateSkin() override;
    virtual void updateIcon();
    // Shows the instance of the picture class `iconClass` names, or none.
    void showIcon(const platform::ui::StyleValue& iconClass);

    int labelVerticalOffset = 0;
    int iconVerticalOffset = 0;
    QPointer<platform::ui::DisplayObject> currentIcon_;
    core::SkinCache icons;
};

} // namespace tivora::components
