/*
 * Holds what the picture buttons share: their size tables and the step that turns a state into a
 * background. A subclass constructor passes one density's row to setSizes, and its updateCSSState
 * calls showPressed.
 */
#include "styles/ButtonStyles.h"

namespace tivora::styles {

ButtonStyles::ButtonStyles() = default;

// Built once, on the first call; the link to the parent's table means that only the fields added
// here are listed.
const StyleFields& ButtonStyles::fields()
{
    static const StyleFields table(
        {
            StyleFields::field("gap", &ButtonStyles::gap),
            StyleFields::field("icon", &ButtonStyles::icon),
            StyleFields::field("verticalAlign", &ButtonStyles::verticalAlign),
            StyleFields::field("horizontalAlign", &ButtonStyles::horizontalAlign),
        },
        &ComponentStyles::fields());
    return table;
}

const PerDensity<PictureButtonSizes>& ButtonStyles::darkButtonSizes()
{
    static const PerDensity<PictureButtonSizes> sizes{
        {40, 31, 16, 10, 10, 4, {5, -1, 10, -1}, 45, -7},
        {60, 46, 24, 15, 15, 6, {7, -1, 16, -1}, 68, -10},
        {80, 60, 32, 20, 20, 8, {10, -1, 20, -1}, 90, -14},
    };
    return sizes;
}

const PerDensity<PictureButtonSizes>& ButtonStyles::squareButtonSizes()
{
    // The first two rows are copied from the dark table, so a change there reaches these buttons
    // too. At 320 the hit area starts 14 above the 86 high button and is 100 high, so it ends at
    // the lower edge.
    static const PerDensity<PictureButtonSizes> sizes{
        darkButtonSizes().at160,
        darkButtonSizes().at240,
        {86, 86, 32, 24, 28, 18, {13, -1, 14, -1}, 100, -14},
    };
    return sizes;
}

// Leaves paddingBottom and extendedWidth as they were.
void ButtonStyles::setSizes(const PictureButtonSizes& sizes)
{
    minWidth = sizes.minWidth;
    minHeight = sizes.minHeight;
    fontSize = sizes.fontSize;
    paddingLeft = sizes.paddingLeft;
    paddingRight = sizes.paddingRight;
    paddingTop = sizes.paddingTop;
    slices = sizes.slices;
    extendedHeight = sizes.extendedHeight;
    extendedY = sizes.extendedY;
}

void ButtonStyles::showPressed(const PerDensity<const ui::ImageClassRef*>& up,
                               const PerDensity<const ui::ImageClassRef*>& down)
{
    // Only the exact word counts: "downSelected" would get the up picture.
    background = byDensity(currentCSSState() == "down" ? down : up);
}

} // namespace tivora::styles
