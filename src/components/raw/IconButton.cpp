/*
 * Adds an icon to the raw button: a skin update also picks the icon from the style, and a layout
 * then puts the label beside it. readStyles, updateSkin and updateDisplayList run the base's
 * version first, and the icon's steps build on or override its result.
 */
#include "components/raw/IconButton.h"

#include <algorithm>

#include "core/StyledElements.h"
#include "core/WholeNumber.h"

namespace tivora::components::raw {

using platform::ui::DisplayObject;

IconButton::IconButton(std::optional<std::string> styleName, bool toggle)
    : Button(std::move(styleName), toggle, Deferred{})
{
    // init() is called here and not by the base, whose constructor could not reach the overrides
    // of this class. The parameter has been moved from, so the stored name is asked.
    if (this->styleName())
        init();
}

IconButton::~IconButton() = default;

double IconButton::getPreferredBoundsWidth(bool) const
{
    double text = labelDisplay_ && !label().isEmpty() ? labelDisplay_->textWidth() : 0;
    double icon = currentIcon_ ? currentIcon_->width() : 0;
    // Text 40, paddings 10 and 10, gap 5 and icon 20 give 85. The gap counts even without a label
    // or an icon.
    return std::max(text + paddingLeft + paddingRight + gap + icon, getMinBoundsWidth());
}

void IconButton::readStyles()
{
    Button::readStyles();
    gap = core::wholeNumber(getStyle("gap").number(gap));
}

void IconButton::updateSkin()
{
    Button::updateSkin();
    updateIcon();
}

void IconButton::updateIcon()
{
    platform::ui::StyleValue iconClass = getStyle("icon");
    currentIcon_ = icons.swap(
        *this, iconClass, currentIcon_, [&iconClass] { return core::StyledElements::make(iconClass, {}, false); }, -1,
        -1);
    if (currentIcon_)
        currentIcon_->setAlpha(enabled() ? 1 : DISABLED_ICON_ALPHA);
}

void IconButton::updateDisplayList(double width, double height)
{
    Button::updateDisplayList(width, height);
    if (!currentIcon_)
        return;
    layoutElement(*currentIcon_, width, height);
    if (!labelDisplay_ || label().isEmpty())
        return;
    // The label beside the icon, at the height the alignment gives it.
    setElementPosition(*labelDisplay_, currentIcon_->x() + currentIcon_->width() + gap,
                       alignedY(elementHeight(*labelDisplay_), height));
}

} // namespace tivora::components::raw
