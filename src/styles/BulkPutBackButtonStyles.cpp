/*
 * Dresses the put-back button of the trash bulk edit bar with the arrow pictures. The constructor
 * takes the up icon of the current density and passes on the size table; later state updates hand
 * the up and down tables to showPressedIcon.
 */
#include "styles/BulkPutBackButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::arrowBulkButton_iconUp_160,
                                              &StyleAssets::arrowBulkButton_iconUp_240,
                                              &StyleAssets::arrowBulkButton_iconUp_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::arrowBulkButton_iconDown_160,
                                                &StyleAssets::arrowBulkButton_iconDown_240,
                                                &StyleAssets::arrowBulkButton_iconDown_320};
// The same three pairs as the table in BulkTrashButtonStyles.cpp.
const PerDensity<IconButtonStyles::IconSize> SIZE{{20, 24}, {28, 35}, {34, 48}};
} // namespace

BulkPutBackButtonStyles::BulkPutBackButtonStyles()
{
    icon = byDensity(UP);
    setBulkEditButton(SIZE);
}

void BulkPutBackButtonStyles::updateCSSState()
{
    showPressedIcon(UP, DOWN);
}

} // namespace tivora::styles
