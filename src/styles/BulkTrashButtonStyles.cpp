/*
 * Dresses the trash button that both bulk edit bars share. Construction picks the resting icon by
 * density and applies the sizes, while a state update goes through showPressedIcon with the up and
 * down tables.
 */
#include "styles/BulkTrashButtonStyles.h"

#include "styles/StyleAssets.h"

namespace tivora::styles {

namespace {
const PerDensity<const ui::ImageClassRef*> UP{&StyleAssets::trashBulkButton_iconUp_160,
                                              &StyleAssets::trashBulkButton_iconUp_240,
                                              &StyleAssets::trashBulkButton_iconUp_320};
const PerDensity<const ui::ImageClassRef*> DOWN{&StyleAssets::trashBulkButton_iconDown_160,
                                                &StyleAssets::trashBulkButton_iconDown_240,
                                                &StyleAssets::trashBulkButton_iconDown_320};
// A separate copy of the pairs in BulkPutBackButtonStyles.cpp, so a change here leaves that button
// as it is.
const PerDensity<IconButtonStyles::IconSize> SIZE{{20, 24}, {28, 35}, {34, 48}};
} // namespace

BulkTrashButtonStyles::BulkTrashButtonStyles()
{
    icon = byDensity(UP);
    setBulkEditButton(SIZE);
}

void BulkTrashButtonStyles::updateCSSState()
{
    showPressedIcon(UP, DOWN);
}

} // namespace tivora::styles
