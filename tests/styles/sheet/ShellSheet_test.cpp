#include <string>

#include <gtest/gtest.h>

#include "platform/ui/EmbeddedPictures.h"
#include "platform/ui/styles/StyleSheet.h"
#include "styles/sheet/ShellSheet.h"

namespace tivora::styles {
namespace {

// Every row of the main menu finds its picture at every density: the sheet names
// pictures the image set holds, each in the size of its density.
TEST(ShellSheetTest, EveryMenuIconIsAPictureOfItsDensity)
{
    const char* rows[] = {"iconMenuInbox",         "iconMenuToday",    "iconMenuNext",       "iconMenuFuture",
                          "iconMenuWaiting",       "iconMenuProjects", "iconMenuContexts",   "iconMenuTags",
                          "iconMenuNotifications", "iconMenuArchives", "iconMenuBackBurner", "iconMenuTrash",
                          "iconMenuSearch"};
    for (auto [density, side] : {std::pair{160, 28}, {240, 42}, {320, 56}}) {
        platform::ui::StyleSheet sheet;
        SheetWriter writer(sheet, density);
        ShellSheet::declare(writer);
        for (const char* row : rows) {
            const auto* declaration = sheet.find(std::string(".") + row);
            ASSERT_TRUE(declaration) << row;
            const auto asset = declaration->getStyle("asset");
            const auto* reference = asset.classReference();
            ASSERT_TRUE(reference && reference->isPicture()) << row;
            QImage picture = platform::ui::EmbeddedPictures::sheetImage(reference->name());
            ASSERT_FALSE(picture.isNull()) << row << " at " << density << ": " << reference->name();
            EXPECT_EQ(picture.width(), side) << row << " at " << density;
        }
    }
}

} // namespace
} // namespace tivora::styles
