/*
 * Puts the edit icon of the current density on the button that the BlackButtonStyles2 constructor
 * has prepared.
 */
#include "styles/EditButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

EditButtonStyles::EditButtonStyles()
{
    icon = byDensity(PerDensity<const ui::ImageClassRef*>{
        &StyleAssets::editButton_icon_160, &StyleAssets::editButton_icon_240, &StyleAssets::editButton_icon_320});
}

} // namespace tivora::styles
