/*
 * Fills one table of fallback values, from the skin class and its border and shadow to the size
 * and placing of the tip, out of constants alone, with nothing kept between calls.
 */
#include "widgets/callout/TooltipContainerStyle.h"

#include "platform/ui/styles/ClassReference.h"
#include "widgets/callout/BorderSkin.h"

namespace tivora::widgets {

using platform::ui::StyleValue;

platform::ui::StyleTable TooltipContainerStyle::getDefaultStyles()
{
    // Colours go in wrapped by StyleValue::rgb, while sizes, alphas and angles go in as bare
    // numbers. The skin is given as a ClassReference, not as an instance, so that whoever reads
    // the style makes a skin of its own from it.
    return {
        {"backgroundSkin", platform::ui::ClassReference::of<BorderSkin>("BorderSkin")},
        {"backgroundColor", StyleValue::rgb(0xFFFFFF)},
        {"backgroundAlpha", 0.6},
        // Radians, as the drawn skin has always read it: 90 radians, not a quarter turn.
        {"backgroundAngle", 90},
        {"borderThickness", 0},
        {"borderColor", StyleValue::rgb(0x000000)},
        {"borderStyle", "solid"},
        {"cornerRadius", 0},
        {"paddingTop", 5},
        {"paddingRight", 5},
        {"paddingBottom", 5},
        {"paddingLeft", 5},
        {"shadowDistance", 3},
        {"shadowBlur", 10},
        {"shadowAlpha", 0.5},
        {"shadowQuality", 3},
        {"tooltipShadowColor", StyleValue::rgb(0x4A5462)},
        {"shadowAngle", 90},
        {"tipOffset", 0},
        {"tipWidth", 15},
        {"tipHorizontalAlign", "center"},
        {"tipVerticalAlign", "middle"},
        {"tipTopConstraint", 40},
        {"tipRightConstraint", 40},
        {"tipBottomConstraint", 40},
        {"tipLeftConstraint", 40},
    };
}

} // namespace tivora::widgets
