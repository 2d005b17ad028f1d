#pragma once

#include <QPointer>
#include <optional>
#include <string>

#include "components/raw/Button.h"

namespace tivora::components::raw {

// The raw button that shows the icon of its style object's state (style "icon"), with
// its label beside it at the style's "gap"; the icon is dimmed while disabled.
class IconButton : public Button
{
public:
    static constexpr double DISABLED_ICON_ALPHA = 0.2;

    explicit IconButton(std::optional<std::string> styleName = std::nullopt, bool toggle = false);
    ~IconButton() override;

    // The label's text width, the paddings, the gap and the icon's width; the icon
    // does not count in the height.
    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;

    platform::ui::DisplayObject* currentIcon() const { return currentIcon_; }

protected:
    void readStyles() override;
    void updateSkin() override;
    // The label's place by the base, then the icon by the alignments and the label
    // after it.
    void updateDisplayList(double width, double height) override;
    virtual void updateIcon();

    int gap = 0;
    QPointer<platform::ui::DisplayObject> currentIcon_;
    core::SkinCache icons;
};

} // namespace tivora::components::raw
