/*
 * Checks how the container skin builds its background, content group, optional scroller and shadow
 * from styles. One style sheet gives every container the same picture background and paddings, and
 * style names switch a single feature on or replace it. The place helper puts a container on the
 * harness stage and runs a frame, after which the tests inspect the skin's children and, in
 * places, the rendered pixels.
 */
#include <QImage>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/BaseComponent.h"
#include "core/BitmapSkin.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Shape.h"
#include "platform/ui/components/SkinnableContainer.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/ContainerBitmapSkin.h"
#include "support/ui/Box.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"

namespace tivora::skins {
namespace {

using platform::ui::ClassReference;
using platform::ui::SkinnableContainer;
using platform::ui::StyleSheet;
using platform::ui::StyleValue;

using Panel = testing::ui::SolidPicture<40, 40, 0xFFE8ECF0>;

// A drawn background: no picture.
class DrawnPanel : public platform::ui::Shape
{
public:
    // Draws only 10 x 10, far smaller than the container, so that a background which is not fitted
    // to the skin can be noticed.
    DrawnPanel()
    {
        graphics().beginFill(0x2B6CB0);
        graphics().drawRect(0, 0, 10, 10);
        graphics().endFill();
    }
};

// The four paddings are all different, so a mixed-up side shows in the expected numbers. The
// entries that start with a dot apply by style name and override or add to the common block.
StyleSheet containerSheet()
{
    StyleSheet sheet;
    sheet.declaration("SkinnableContainer") = {
        {"skinClass", ClassReference::of<ContainerBitmapSkin>("ContainerBitmapSkin")},
        {"background", ClassReference::of<Panel>("Panel")},
        {"slices", std::vector<StyleValue>{10, 10, 30, 30}},
        {"paddingTop", 11},
        {"paddingBottom", 13},
        {"paddingLeft", 17},
        {"paddingRight", 19},
    };
    sheet.declaration(".scrolling") = {{"useScroller", true}};
    sheet.declaration(".shadowed") = {{"dropShadow", std::vector<StyleValue>{3, 90, StyleValue::rgb(0), 0.4, 6, 6}}};
    // This is a word where the shadowed style has a list, so the skin must accept both kinds of
    // value for the same style.
    sheet.declaration(".unshadowed") = {{"dropShadow", "none"}};
    sheet.declaration(".drawn") = {{"background", ClassReference::of<DrawnPanel>("DrawnPanel")}};
    return sheet;
}

// A container 300 x 200 holding one box of 100 x 50.
class ContainerBitmapSkinTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;

    // The sheet has to be in place before a container is added, since it names the skin class and
    // the background.
    void SetUp() override { harness.components(containerSheet()); }

    // The harness takes ownership and returns a plain pointer for the test to use. At (10, 10) the
    // container covers the stage up to (310, 210), which leaves a margin of 10 in the 320 x 220
    // pictures. The frame at the end lets skin and layout settle before anything is read.
    SkinnableContainer* place(const char* styleName)
    {
        auto container = std::make_unique<SkinnableContainer>();
        container->setStyleName(styleName);
        container->setWidth(300);
        container->setHeight(200);
        container->setPos(10, 10);
        container->addElement(std::make_unique<testing::ui::Box>(100, 50));
        SkinnableContainer* placed = harness.add(std::move(container));
        harness.advanceFrames(1);
        return placed;
    }

    // The container must already have a skin. The cast to a reference throws std::bad_cast when it
    // is of another class, so a wrong skinClass fails the test at once.
    static ContainerBitmapSkin& skinOf(SkinnableContainer& container)
    {
        return dynamic_cast<ContainerBitmapSkin&>(*container.skin());
    }
};

// With "useScroller" the content scrolls in a scroller that stands inside the four
// paddings, around the content group; the picture background covers the whole skin.
TEST_F(ContainerBitmapSkinTest, ScrollerInsideThePaddings)
{
    SkinnableContainer* container = place("scrolling");
    ContainerBitmapSkin& skin = skinOf(*container);
    platform::ui::Scroller* scroller = skin.scroller();
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->minViewportInset(), ContainerBitmapSkin::SCROLLER_INSET);
    EXPECT_EQ(scroller->pos(), QPointF(17, 11));
    // 264 wide and 176 high, while the background below keeps the full 300 x 200.
    EXPECT_EQ(scroller->width(), 300 - 17 - 19);
    EXPECT_EQ(scroller->height(), 200 - 11 - 13);
    EXPECT_EQ(scroller->viewportElement(), skin.contentGroup());
    // Skin and container must hand out the same group; otherwise elements added to the container
    // would not scroll.
    EXPECT_EQ(container->contentGroup(), skin.contentGroup());
    EXPECT_EQ(container->numElements(), 1);

    // Child 0 is the lowest in the display list, so the background lies beneath the content.
    auto* background = dynamic_cast<core::BitmapSkin*>(skin.getChildAt(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->width(), 300);
    EXPECT_EQ(background->height(), 200);
}

// Without it the content group fills the skin itself, and there is no scroller.
TEST_F(ContainerBitmapSkinTest, ContentGroupFillsTheSkinWithoutScroller)
{
    SkinnableContainer* container = place("");
    ContainerBitmapSkin& skin = skinOf(*container);
    EXPECT_EQ(skin.scroller(), nullptr);
    ASSERT_NE(skin.contentGroup(), nullptr);
    EXPECT_EQ(skin.contentGroup()->displayParent(), &skin);
    // The paddings of the sheet do not move or shrink the group here; it takes the skin's whole
    // area.
    EXPECT_EQ(skin.contentGroup()->pos(), QPointF(0, 0));
    EXPECT_EQ(skin.contentGroup()->width(), 300);
    EXPECT_EQ(skin.contentGroup()->height(), 200);
    EXPECT_EQ(container->getElementAt(0)->displayParent(), skin.contentGroup());

    QImage shot = platform::ui::renderToImage(harness.stage(), QSize(320, 220));
    testing::ui::writeShot("ContainerBitmapSkin", "panel", 160, shot);
    // Both samples lie 2 px inside opposite corners, (10, 10) and (310, 210), so the picture must
    // reach across the whole container.
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(shot, 12, 12), {0xE8, 0xEC, 0xF0}, 1));
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(shot, 308, 208), {0xE8, 0xEC, 0xF0}, 1));
}

// "dropShadow" gives the skin its shadow; "none" or no value gives none.
TEST_F(ContainerBitmapSkinTest, DropShadowUnlessNone)
{
    // The containers of this test lie on top of each other on one stage, which does not matter
    // because only the filters are read.
    EXPECT_EQ(skinOf(*place("shadowed")).filters().size(), 1u);
    EXPECT_TRUE(skinOf(*place("unshadowed")).filters().empty());
    EXPECT_TRUE(skinOf(*place("")).filters().empty());
}

// A background class that is no picture is drawn by a light component that reads the
// skin's styles, sized with the skin.
TEST_F(ContainerBitmapSkinTest, DrawnBackgroundByALightComponent)
{
    SkinnableContainer* container = place("drawn");
    auto* drawn = dynamic_cast<core::BaseComponent*>(skinOf(*container).getChildAt(0));
    ASSERT_NE(drawn, nullptr);
    // The skin is the component's style client, so paddingLeft resolves to the container's 17
    // although nothing declares it for the background.
    EXPECT_EQ(drawn->styleName().client(), &skinOf(*container));
    EXPECT_EQ(drawn->getStyle("paddingLeft"), StyleValue(17));
    EXPECT_EQ(drawn->getLayoutBoundsWidth(), 300);
    EXPECT_EQ(drawn->getLayoutBoundsHeight(), 200);
    QImage shot = platform::ui::renderToImage(harness.stage(), QSize(320, 220));
    // The point is (290, 190) within the container. The drawing at its own size would end at (20,
    // 20) on the stage, so this colour shows only when it is enlarged with the skin.
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(shot, 300, 200), {0x2B, 0x6C, 0xB0}, 1));
}

} // namespace
} // namespace tivora::skins
