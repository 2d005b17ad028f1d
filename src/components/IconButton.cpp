/*
 * Measures and places a button's icon and label, side by side or stacked, and shows the icon for
 * the current state. updateSkin lets SimpleButton do its part and then calls updateIcon, which a
 * subclass may replace; showIcon leaves the result in currentIcon_. The size methods and both
 * layouts read currentIcon_ and labelDisplay_, and either may be null.
 */
#include "components/IconButton.h"

#include <algorithm>
#include <cmath>

#include "core/StyledElements.h"
#include "core/WholeNumber.h"

namespace tivora::components {

using platform::ui::StyleValue;

IconButton::IconButton(bool toggle) : SimpleButton(toggle)
{
    drawHitArea = true;
    verticalAlign = ALIGN_MIDDLE;
}

IconButton::~IconButton() = default;

// An explicit width wins over everything, NaN meaning that none is set. With the icon at the left,
// the gap counts only between two pieces: icon 16, gap 6, label 40 and paddings of 4 on each side
// give 70, raised to the minimum width if that is larger.
double IconButton::getPreferredBoundsWidth(bool) const
{
    if (!std::isnan(explicitWidth))
        return explicitWidth;
    double field = labelDisplay_ ? labelDisplay_->width() : 0;
    double icon = currentIcon_ ? currentIcon_->width() : 0;
    double content = 0;
    if (possition == TOP)
        content = labelDisplay_ ? field : currentIcon_ ? icon : getMinBoundsWidth();
    else
        content = icon + field + (currentIcon_ && labelDisplay_ ? gap : 0);
    return std::max(paddingLeft + paddingRight + content, getMinBoundsWidth());
}

double IconButton::getPreferredBoundsHeight(bool) const
{
    if (!std::isnan(explicitHeight))
        return explicitHeight;
    double text = labelDisplay_ ? labelDisplay_->textHeight() : 0;
    double icon = currentIcon_ ? currentIcon_->height() : 0;
    double content = possition == TOP ? icon + (labelDisplay_ ? gap + text : 0) : std::max(icon, text);
    return std::max(content + paddingTop + paddingBottom, getMinBoundsHeight());
}

void IconButton::readStyles()
{
    SimpleButton::readStyles();
    auto whole = [this](int field, const char* name) {
        return core::wholeNumber(getDefaultOrStyleValue(field, name).number());
    };
    iconVerticalOffset = whole(iconVerticalOffset, "iconVerticalOffset");
    labelVerticalOffset = whole(labelVerticalOffset, "labelVerticalOffset");
}

void IconButton::updateDisplayList(double width, double height)
{
    // The base lays out first, so the positions and the background size set below are the ones
    // that stand.
    SimpleButton::updateDisplayList(width, height);
    if (possition == TOP)
        layoutIconTop(width, height);
    else
        layoutIconLeft(width, height);
    if (!background)
        return;
    double maxWidth = getStyle("maxBackgroundWidth").number(0);
    double maxHeight = getStyle("maxBackgroundHeight").number(0);
    if (maxWidth == 0 && maxHeight == 0)
        return;
    // A limit of 0 leaves that side unlimited: a 100 by 40 button with a width limit of 60 and no
    // height limit gets a 60 by 40 background at x 20, y 0.
    double w = maxWidth == 0 ? width : std::min(width, maxWidth);
    double h = maxHeight == 0 ? height : std::min(height, maxHeight);
    setElementSize(*background, w, h);
    setElementPosition(*background, (width - w) / 2, (height - h) / 2);
}

void IconButton::layoutIconLeft(double, double height)
{
    double x = paddingLeft;
    double textHeight = labelDisplay_ ? labelDisplay_->textHeight() : 0;
    double iconHeight = currentIcon_ ? currentIcon_->height() : 0;
    if (currentIcon_) {
        bool labelTaller = labelDisplay_ && textHeight > iconHeight;
        double y = paddingTop;
        if (verticalAlign == ALIGN_MIDDLE)
            y = labelTaller ? paddingTop + (textHeight - iconHeight) / 2 : (height - iconHeight) / 2;
        else if (verticalAlign == ALIGN_BOTTOM)
            y = labelTaller ? paddingTop + (textHeight - iconHeight) : height - paddingBottom - iconHeight;
        // The offset is added before the fraction is cut, so the icon lands on a whole pixel:
        // centred with no offset, an icon 13 high in a height of 30 comes to 8.5 and is placed at
        // 8.
        setElementPosition(*currentIcon_, std::trunc(x), std::trunc(y + iconVerticalOffset));
        x += currentIcon_->width() + gap;
    }
    if (labelDisplay_) {
        bool iconTaller = currentIcon_ && iconHeight > textHeight;
        double y = paddingTop;
        if (verticalAlign == ALIGN_MIDDLE && iconTaller)
            y = paddingTop + (iconHeight - textHeight) / 2;
        else if (verticalAlign == ALIGN_BOTTOM)
            y = iconTaller ? paddingTop + (iconHeight - textHeight) : height - paddingBottom - textHeight;
        setElementPosition(*labelDisplay_, std::trunc(x), std::trunc(y + labelVerticalOffset));
    }
}

void IconButton::layoutIconTop(double width, double)
{
    if (currentIcon_)
        setElementPosition(*currentIcon_, (width - currentIcon_->width()) / 2, paddingTop);
    if (labelDisplay_)
        setElementPosition(*labelDisplay_, paddingLeft, paddingTop + (currentIcon_ ? currentIcon_->height() + gap : 0));
}

void IconButton::updateSkin()
{
    SimpleButton::updateSkin();
    updateIcon();
}

void IconButton::updateIcon()
{
    showIcon(getStyle("icon"));
    // Written in both cases: an icon object dimmed earlier would otherwise stay at 0.2 after the
    // button is enabled again.
    if (currentIcon_)
        currentIcon_->setAlpha(enabled() ? 1 : DISABLED_ICON_ALPHA);
}

void IconButton::showIcon(const StyleValue& iconClass)
{
    currentIcon_ = icons.swap(
        *this, iconClass, currentIcon_, [&iconClass] { return core::StyledElements::make(iconClass, {}, false); }, -1,
        -1);
}

} // namespace tivora::components
