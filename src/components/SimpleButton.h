#pragma once

#include <QString>
#include <memory>
#include <string>

#include "components/ButtonBehaviour.h"
#include "core/BaseComponent.h"

namespace tivora::styles {
class CSSDropShadowFilter;
} // namespace tivora::styles

namespace tivora::components {

// The push or toggle button that the style sheet styles: each state ("up", "down",
// "selected", "downSelected", "over", "overSelected", and "enabled" while disabled) is
// a state selector of the sheet, so its "background", "color" and "icon" change with
// it. It is built once, when its styles are first known; until then `selected`,
// `label` and the style name only store their values.
//
// Styles: the base's, "verticalAlign", "drawHitArea", "textAlign", "background" (cut
// by "slices", or at its own size with "backgroundRepeat" "none"), "color",
// "textDropShadow" (an array of shadow values, or "none"), the text styles, and
// "interactionMode": any value but "touch" follows a hovering pointer when
// `userRollOver` is set.
//
// Events: see ButtonBehaviour; the runtime's click follows "release" or "change".
class SimpleButton : public ButtonBehaviour<core::BaseComponent>
{
    TIVORA_STYLE_TYPE(SimpleButton, core::BaseComponent)

public:
    static constexpr const char* ALIGN_MIDDLE = "middle";
    static constexpr const char* ALIGN_TOP = "top";
    static constexpr const char* ALIGN_BOTTOM = "bottom";

    explicit SimpleButton(bool toggle = false);
    ~SimpleButton() override;

    // Roll over and out are followed when the sheet's interaction mode is not "touch".
    bool userRollOver = false;

    const QString& label() const { return label_; }
    // Once the button is built, the first non-empty label makes the text field; later
    // ones replace its text and lay the parent out again.
    void setLabel(const QString& label);
    // As the base's; once the button is built its styles are read again.
    void setStyleName(platform::ui::StyleName name) override;

    // The label field's width and the paddings, or the minimum size; a size set from
    // outside wins.
    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    bool canDraw() const override { return creationComplete(); }
    // The sheet's state selector, the state's background, and a layout at the present
    // size.
    void showState(const std::string& state) override;

    void createChildren() override;
    // The label by `textAlign` and `verticalAlign`, in the sheet's colour and shadow.
    void updateDisplayList(double width, double height) override;
    void readStyles() override;
    virtual void createTextField();
    // The background of the state.
    virtual void updateSkin();

    // The label's placing; the sheet's styles of the same names replace them.
    QString verticalAlign = ALIGN_TOP;
    QString textAlign = "left";
    // Made once, then given the sheet's values on every layout.
    std::unique_ptr<styles::CSSDropShadowFilter> textDropShadow;

private:
    QString label_;
};

} // namespace tivora::components
