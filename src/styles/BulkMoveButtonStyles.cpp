/*
 * Dresses the move button of the bulk edit bar from three fixed tables holding one entry each for
 * 160, 240 and 320. The constructor sets the resting icon and the sizes, and each state update
 * hands both icon tables to showPressedIcon.
 */
#include "styles/BulkMoveButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::moveBulkButton_iconUp_160,
                                              &StyleAssets::moveBulkButton_iconUp_240,
                                              &StyleAssets::moveBulkButton_iconUp_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::moveBulkButton_iconDown_160,
                                                &StyleAssets::moveBulkButton_iconDown_240,
                                                &StyleAssets::moveBulkButton_iconDown_320};
const PerDensity<IconButtonStyles::IconSize> SIZE{{26, 23}, {39, 34}, {53, 46}};
} // namespace

BulkMoveButtonStyles::BulkMoveButtonStyles()
{
    // Set here so that the button has an icon before any state update runs.
    icon = byDensity(UP);
    setBulkEditButton(SIZE);
}

void BulkMoveButtonStyles::updateCSSState()
{
    showPressedIcon(UP, DOWN);
}

} // namespace tivora::styles
