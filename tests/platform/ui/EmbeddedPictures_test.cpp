// The lookup of the built-in pictures by the names the UI knows them by.
#include <gmock/gmock.h>

#include "platform/ui/EmbeddedPictures.h"

namespace tivora::platform::ui {
namespace {

// A picture is read once: every look-up and every bitmap made from it share its pixels.
TEST(EmbeddedPictures, APictureIsSharedByEveryLookUpAndBitmap)
{
    QImage first = EmbeddedPictures::styleAsset("blackButton_background_160");
    QImage again = EmbeddedPictures::styleAsset("blackButton_background_160");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(15, 31));
    EXPECT_EQ(first.cacheKey(), again.cacheKey());
    std::shared_ptr<BitmapData> bitmap = EmbeddedPictures::bitmapOf(first);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->image().cacheKey(), first.cacheKey());
    EXPECT_EQ(bitmap->width(), 15);
    // Drawing on one bitmap leaves the picture and every other bitmap as they were.
    std::shared_ptr<BitmapData> other = EmbeddedPictures::bitmapOf(again);
    QRgb before = other->getPixel32(7, 15);
    bitmap->setPixel32(7, 15, 0xFFFF0000);
    EXPECT_EQ(other->getPixel32(7, 15), before);
    EXPECT_EQ(EmbeddedPictures::styleAsset("blackButton_background_160").pixel(7, 15), first.pixel(7, 15));
}

TEST(EmbeddedPictures, FindsEachKindByItsOwnName)
{
    EXPECT_EQ(EmbeddedPictures::sheetImage("phone/tiled/240/pill_normal_up_16_32").size(), QSize(64, 32));
    EXPECT_FALSE(EmbeddedPictures::sheetImage("paper_stack").isNull());
    EXPECT_EQ(EmbeddedPictures::splash(320).size(), QSize(640, 960));
    // The names of one kind are not found as another.
    EXPECT_TRUE(EmbeddedPictures::styleAsset("paper_stack").isNull());
    EXPECT_TRUE(EmbeddedPictures::sheetImage("blackButton_background_160").isNull());
}

TEST(EmbeddedPictures, UnknownOrMalformedNamesFindNothing)
{
    for (const char* name : {"", "nothing_here", "paper_stack.png", "/paper_stack", "phone//static/160/checkbox_up",
                             "../images/paper_stack", "phone/static/160/", ":/pictures/images/paper_stack"})
        EXPECT_TRUE(EmbeddedPictures::sheetImage(name).isNull()) << name;
    EXPECT_EQ(EmbeddedPictures::bitmapOf(QImage()), nullptr);
}

} // namespace
} // namespace tivora::platform::ui
