/*
 * Chooses the button's icon by density; the other styles come from BlackButtonStyles2 as they are.
 */
#include "styles/AddButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

AddButtonStyles::AddButtonStyles()
{
    icon = byDensity(PerDensity<const ui::ImageClassRef*>{
        &StyleAssets::addButton_icon_160, &StyleAssets::addButton_icon_240, &StyleAssets::addButton_icon_320});
}

} // namespace tivora::styles
