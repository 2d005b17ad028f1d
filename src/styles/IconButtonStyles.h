#pragma once

#include "styles/ButtonStyles.h"

namespace tivora::styles {

// The base of the icon buttons: an icon without a background picture, its label beside
// it. Not registered itself.
class IconButtonStyles : public ButtonStyles
{
public:
    IconButtonStyles();

    // The least size of an icon.
    struct IconSize
    {
        int width;
        int height;
    };

protected:
    // The values the bulk edit bars' buttons share: the icon's least size, a light
    // label and the icon at the left of a square hit area that reaches beyond it.
    void setBulkEditButton(const PerDensity<IconSize>& iconSize);
    // The icon of the state: its pressed icon in "down", its up icon in every other.
    void showPressedIcon(const PerDensity<const ui::ImageClassRef*>& up,
                         const PerDensity<const ui::ImageClassRef*>& down);
};

} // namespace tivora::styles
