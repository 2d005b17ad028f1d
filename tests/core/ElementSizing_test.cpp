#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "core/BitmapSkin.h"
#include "core/ElementSizing.h"
#include "core/TileBitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Shape.h"
#include "platform/ui/core/UIComponent.h"
#include "support/ui/CutPicture.h"

namespace tivora::core {
namespace {

using testing::ui::CutPicture;

// Each kind of child is sized and placed through its own protocol: a framework
// component gets its layout size, a scale-9 bitmap paints to the size (as a framework
// element too, when it is a bitmap skin), and a plain shape is stretched.
TEST(ElementSizing, EachKindThroughItsOwnProtocol)
{
    platform::ui::UIComponent component;
    setElementSize(component, 70, 30);
    setElementPosition(component, 5, 6);
    EXPECT_EQ(component.width(), 70);
    EXPECT_EQ(component.height(), 30);
    EXPECT_EQ(component.pos(), QPointF(5, 6));

    TileBitmap tiles(CutPicture::make());
    setElementSize(tiles, 12, 9);
    setElementPosition(tiles, 7, 8);
    ASSERT_TRUE(tiles.bitmapData());
    EXPECT_EQ(tiles.bitmapData()->rect(), QRect(0, 0, 12, 9));
    EXPECT_EQ(tiles.scaleX(), 1);
    EXPECT_EQ(tiles.pos(), QPointF(7, 8));

    BitmapSkin skin(CutPicture::make(), std::vector<int>{1, 1, 4, 4});
    setElementSize(skin, 20, 11);
    setElementPosition(skin, 3, 4);
    ASSERT_TRUE(skin.bitmapData());
    EXPECT_EQ(skin.bitmapData()->rect(), QRect(0, 0, 20, 11));
    EXPECT_EQ(skin.pos(), QPointF(3, 4));

    platform::ui::Shape shape;
    shape.graphics().beginFill(0x000000, 0);
    shape.graphics().drawRect(0, 0, 10, 10);
    shape.graphics().endFill();
    setElementSize(shape, 45, 31);
    setElementPosition(shape, 0, -7);
    EXPECT_EQ(shape.width(), 45);
    EXPECT_EQ(shape.height(), 31);
    EXPECT_EQ(shape.pos(), QPointF(0, -7));
}

// As a layout element a bitmap skin answers fixed values, whatever it was sized to.
TEST(BitmapSkin, FixedAnswersAsALayoutElement)
{
    BitmapSkin skin(CutPicture::make(), std::vector<int>{1, 1, 4, 4});
    skin.setLayoutBoundsSize(80, 40);
    skin.setLayoutBoundsPosition(12, 9);
    const platform::ui::ILayoutElement& element = skin;

    EXPECT_EQ(element.getPreferredBoundsWidth(), 15);
    EXPECT_EQ(element.getPreferredBoundsHeight(), 15);
    EXPECT_EQ(element.getMinBoundsWidth(), 15);
    EXPECT_EQ(element.getMaxBoundsHeight(), 15);
    EXPECT_EQ(element.getLayoutBoundsWidth(), 15);
    EXPECT_EQ(element.getLayoutBoundsX(), 0);
    EXPECT_EQ(element.getLayoutBoundsY(), 0);
    EXPECT_EQ(element.percentWidth(), 100);
    EXPECT_EQ(element.percentHeight(), 100);
    EXPECT_EQ(element.constraints(), platform::ui::LayoutConstraints());
    EXPECT_TRUE(element.includeInLayout());
    EXPECT_EQ(skin.bitmapData()->rect(), QRect(0, 0, 80, 40));
}

TEST(ElementSizing, DrawableSizes)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(isDrawableSize(40, 20));
    EXPECT_TRUE(isDrawableSize(-3, 20));
    EXPECT_FALSE(isDrawableSize(0, 20));
    EXPECT_FALSE(isDrawableSize(40, 0));
    EXPECT_FALSE(isDrawableSize(NaN, 20));
    EXPECT_FALSE(isDrawableSize(40, NaN));
}

} // namespace
} // namespace tivora::core
