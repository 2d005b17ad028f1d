#include "styles/TopBarPreferenceStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

TopBarPreferenceStyles::TopBarPreferenceStyles()
{
    // Its own picture at 160 and 240, at the base's heights; the tall bar at 320.
    background = byDensity(PerDensity<const ui::ImageClassRef*>{&StyleAssets::topBarPreference_background_160,
                                                                &StyleAssets::topBarPreference_background_240,
                                                                &StyleAssets::topBar_background_320_b10});
    setTallBarAt320();
    leftButtonStyle = "blackButton2";
    rightButtonStyle = "grayButton2";
}

} // namespace tivora::styles
