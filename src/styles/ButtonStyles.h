#pragma once

#include <string>

#include "styles/ComponentStyles.h"
#include "styles/PictureButtonSizes.h"

namespace tivora::styles {

// The look of a raw button: its icon and the placing of its label or icon. Registered
// for the raw buttons made without a style name, it keeps every base value: no picture,
// no sizes, black text of 14 pixels, centred both ways.
class ButtonStyles : public ComponentStyles
{
public:
    ButtonStyles();

    // Space between an icon and the label beside it.
    int gap = 0;
    // A picture of StyleAssets: the icon of an icon button.
    const ui::ImageClassRef* icon = nullptr;
    // "middle" centres the label (or icon) vertically; "top" puts it at paddingTop.
    std::string verticalAlign = "middle";
    // "middle" centres it horizontally; "left" puts it at paddingLeft.
    std::string horizontalAlign = "middle";

    static const StyleFields& fields();

protected:
    // The dark and gray buttons' sizes.
    static const PerDensity<PictureButtonSizes>& darkButtonSizes();
    // The edit and settings bars' buttons: the dark button's sizes at 160 and 240, the
    // square button's at 320.
    static const PerDensity<PictureButtonSizes>& squareButtonSizes();

    void setSizes(const PictureButtonSizes& sizes);
    // The pressed picture in "down", the up picture in every other state.
    void showPressed(const PerDensity<const ui::ImageClassRef*>& up, const PerDensity<const ui::ImageClassRef*>& down);

    const StyleFields& styleFields() const override { return fields(); }
};

} // namespace tivora::styles
