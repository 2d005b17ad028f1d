// The style objects' pictures as the components make them: every field of the table is
// a class whose instance is a bitmap of its own embedded picture, and the instances of
// one picture share its pixels.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/EmbeddedPictures.h"
#include "platform/ui/styles/StyleValue.h"
#include "styles/StyleAssets.h"
#include "styles/sheet/SheetPictures.h"

namespace tivora::styles {
namespace {

using platform::ui::Bitmap;

std::unique_ptr<Bitmap> instanceOf(const platform::ui::StyleValue& value)
{
    return value.classReference()->createAs<Bitmap>();
}

TEST(StyleAssets, EveryFieldMakesABitmapOfItsPicture)
{
    std::set<std::string> names;
    for (const ui::ImageClassRef* field : StyleAssets::all()) {
        SCOPED_TRACE(field->assetName());
        names.insert(field->assetName());
        const platform::ui::StyleValue& value = StyleAssets::styleValueOf(*field);
        EXPECT_EQ(&value, &StyleAssets::styleValueOf(*field)) << "one value a picture";
        std::unique_ptr<Bitmap> first = instanceOf(value);
        std::unique_ptr<Bitmap> second = instanceOf(value);
        ASSERT_TRUE(first && second);
        EXPECT_NE(first.get(), second.get()) << "each component makes its own instance";
        const QImage picture = platform::ui::EmbeddedPictures::styleAsset(field->assetName());
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(first->bitmapData()->image().cacheKey(), picture.cacheKey());
        EXPECT_EQ(second->bitmapData()->image().cacheKey(), picture.cacheKey());
    }
    EXPECT_EQ(names.size(), 133u);
    EXPECT_EQ(StyleAssets::all().size(), 133u);
}

// The sheet's pictures by their path, the phone ones at the density's folder: 240 and
// 320 their own, every other class 160's.
TEST(StyleAssets, SheetPicturesComeFromTheirFolder)
{
    struct Case
    {
        int densityClass;
        const char* path;
    };
    for (const Case& c : {Case{160, "phone/static/160/checkbox_up"}, Case{240, "phone/static/240/checkbox_up"},
                          Case{320, "phone/static/320/checkbox_up"}, Case{120, "phone/static/160/checkbox_up"},
                          Case{480, "phone/static/160/checkbox_up"}}) {
        SCOPED_TRACE(c.densityClass);
        std::unique_ptr<Bitmap> made = instanceOf(SheetPictures::phone("static", c.densityClass, "checkbox_up"));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->bitmapData()->image().cacheKey(),
                  platform::ui::EmbeddedPictures::sheetImage(c.path).cacheKey());
    }
    // A path the image set does not hold makes nothing.
    EXPECT_EQ(instanceOf(SheetPictures::picture("phone/static/160/no_such_picture")), nullptr);
}

} // namespace
} // namespace tivora::styles
