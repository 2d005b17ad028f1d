/*
 * Adds the density's icon to what the BlackButtonStyles2 constructor, which runs first, has set;
 * state switching is left to the base.
 */
#include "styles/PreferenceButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

PreferenceButtonStyles::PreferenceButtonStyles()
{
    icon = byDensity(PerDensity<const ui::ImageClassRef*>{&StyleAssets::preferenceButton_icon_160,
                                                          &StyleAssets::preferenceButton_icon_240,
                                                          &StyleAssets::preferenceButton_icon_320});
}

} // namespace tivora::styles
