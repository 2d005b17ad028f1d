// The pictures the app is built with, by name: the style sheet's images folder, the style
// objects' pictures and the splash, as the UI looks them up in the compiled resources.
#include <QDirIterator>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "platform/ui/EmbeddedPictures.h"
#include "tools/ImageGenerator/ExpectedPictures.h"
#include "tools/ImageGenerator/ImageSetFixture.h"

namespace tivora::testing::images {
namespace {

namespace pictures = platform::ui::EmbeddedPictures;

std::set<std::string> resourcesUnder(const QString& folder)
{
    std::set<std::string> names;
    QDirIterator files(":/pictures/" + folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QString path = files.next().mid(QString(":/pictures/" + folder + "/").size());
        names.insert(path.chopped(4).toStdString());
    }
    return names;
}

// Every picture the style sheet can name is built in, and nothing else is.
TEST(ImageSetNames, EveryStyleSheetPathLoadsAndNothingElseIsBuiltIn)
{
    std::set<std::string> expected;
    for (const ExpectedSheetImage& image : expectedSheetImages()) {
        EXPECT_FALSE(pictures::sheetImage(image.path()).isNull()) << image.path();
        expected.insert(image.path());
    }
    EXPECT_EQ(expected.size(), expectedSheetImages().size()) << "a name is listed twice";
    EXPECT_EQ(resourcesUnder("images"), expected);
}

// The counts by family and kind: phone 280 (147 static, 97 tiled, 36 stretched), common
// 62 (44, 14, 4), desktop 4, and 77 directly in the images folder.
TEST(ImageSetNames, CountsByFamilyAndKind)
{
    std::map<std::string, int> counts;
    for (const std::string& path : resourcesUnder("images")) {
        size_t slash = path.find('/');
        std::string family = slash == std::string::npos ? "none" : path.substr(0, slash);
        ++counts[family];
        if (family != "none")
            ++counts[family + "/" + path.substr(slash + 1, path.find('/', slash + 1) - slash - 1)];
    }
    std::map<std::string, int> expected = {
        {"phone", 280}, {"phone/static", 147}, {"phone/tiled", 97},  {"phone/stretched", 36},
        {"common", 62}, {"common/static", 44}, {"common/tiled", 14}, {"common/stretched", 4},
        {"desktop", 4}, {"desktop/static", 1}, {"desktop/tiled", 2}, {"desktop/stretched", 1},
        {"none", 77},
    };
    EXPECT_EQ(counts, expected);
}

// The names that exist only at some densities, and the insets that grow with the
// density, are in their folders under their own spellings.
TEST(ImageSetNames, PerDensityExceptionsKeepTheirFoldersAndSpellings)
{
    struct Case
    {
        const char* path;
        bool present;
    };
    const Case cases[] = {
        {"phone/tiled/160/dark_background", true},
        {"phone/tiled/240/dark_background", false},
        {"phone/tiled/320/dark_background", false},
        {"phone/tiled/160/toggle_last_selected_10_40", true},
        {"phone/tiled/240/toggle_last_selected_18_57", true},
        {"phone/tiled/320/toggle_last_selected_20_80", false},
        {"phone/tiled/320/toggle_last_slected_20_80", true},
        {"phone/tiled/160/dark_inset_seperator", true},
        {"phone/stretched/160/settings_input_field", true},
        {"phone/stretched/240/settings_input_field_13_34", true},
        {"phone/stretched/320/settings_input_field_20_42", true},
        {"phone/tiled/160/pill_normal_up_11_21", true},
        {"phone/tiled/240/pill_normal_up_16_32", true},
        {"phone/tiled/320/pill_normal_up_21_42", true},
        {"phone/tiled/240/pill_overdue_half_up_18", true},
        {"common/static/icon_menu_inbox", true},
        {"common/static/240/icon_menu_inbox", true},
        {"common/static/320/repeat_task", true},
        {"common/static/240/icon_filter_date_up", false},
        {"common/static/320/reorder_insert_after", false},
        {"common/tiled/pill_normal_half_up_11", true},
        {"future_pull_past_end_50_12", true},
        {"settings_error_11_2_11", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!pictures::sheetImage(c.path).isNull(), c.present) << c.path;
}

// The style objects' 133 pictures: 43 families at three densities, three families only
// at 320, and the second 320 picture of the top bar.
TEST(ImageSetNames, EveryStyleAssetLoadsAndNothingElseIsBuiltIn)
{
    std::set<std::string> expected(expectedStyleAssets().begin(), expectedStyleAssets().end());
    EXPECT_EQ(expected.size(), 133u);
    for (const std::string& name : expected)
        EXPECT_FALSE(pictures::styleAsset(name).isNull()) << name;
    EXPECT_EQ(resourcesUnder("assets"), expected);
    for (const char* absent : {"blackButton2_background_160", "blackButton2_backgroundDown_240",
                               "grayButton2_background_160", "topBar_background_240_b10"})
        EXPECT_TRUE(pictures::styleAsset(absent).isNull()) << absent;
}

// One splash picture per density class the app knows; none for any other class.
TEST(ImageSetNames, SplashPicturesByDensityClass)
{
    for (int density : {160, 240, 320})
        EXPECT_FALSE(pictures::splash(density).isNull()) << density;
    for (int density : {120, 213, 480, 0, -160})
        EXPECT_TRUE(pictures::splash(density).isNull()) << density;
    EXPECT_EQ(resourcesUnder("splash"), (std::set<std::string>{"splash_160", "splash_240", "splash_320"}));
}

// The manifest the build draws from lists exactly these 559 pictures.
TEST(ImageSetNames, ManifestListsEveryPictureOnce)
{
    std::set<std::string> expected;
    for (const ExpectedSheetImage& image : expectedSheetImages())
        expected.insert("images/" + image.path() + ".png");
    for (const std::string& name : expectedStyleAssets())
        expected.insert("assets/" + name + ".png");
    for (int density : {160, 240, 320})
        expected.insert("splash/splash_" + std::to_string(density) + ".png");
    std::set<std::string> listed;
    for (const tools::ManifestEntry& entry : sourceManifest().entries())
        listed.insert(entry.fileName());
    EXPECT_EQ(expected.size(), 559u);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(sourceManifest().entries().size(), 559u);
}

} // namespace
} // namespace tivora::testing::images
