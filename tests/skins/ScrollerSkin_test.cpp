/*
 * Checks what ScrollerSkin paints by rendering the stage to an image and examining its pixels. The
 * fixture puts one scroller on a white stage, and shot() and blank() render it and look for
 * anything that is not white. The tests then drive the skin through a capture, or add a FocusSkin
 * that targets the scroller. The last test leaves the fixture out and takes the harness's default
 * components.
 */
#include <QImage>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/components/LayoutGroup.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "skins/FocusSkin.h"
#include "skins/ScrollerSkin.h"
#include "support/ui/Box.h"
#include "support/ui/Pixels.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::skins {
namespace {

using platform::ui::ClassReference;
using platform::ui::Scroller;
using platform::ui::StyleValue;

// A scroller 200 x 120 at (40, 40) around a content of 60 x 30.
class ScrollerSkinTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness;
    Scroller* scroller = nullptr;

    void SetUp() override
    {
        platform::ui::StyleSheet sheet;
        sheet.declaration("Scroller") = {{"skinClass", ClassReference::of<ScrollerSkin>("ScrollerSkin")},
                                         {"focusColor", StyleValue::rgb(0x70B2EE)},
                                         {"focusThickness", 2},
                                         {"focusAlpha", 0.55}};
        harness.components(std::move(sheet));
        // blank() and the pixel checks compare against this white, so another stage colour would
        // have to be changed there too.
        harness.stage().setColor(0xFFFFFF);
        auto content = std::make_unique<platform::ui::LayoutGroup>();
        content->addElement(std::make_unique<testing::ui::Box>(60, 30));
        auto made = std::make_unique<Scroller>();
        made->setViewport(std::move(content));
        made->setPos(40, 40);
        made->setWidth(200);
        made->setHeight(120);
        scroller = harness.add(std::move(made));
        harness.advanceFrames(1);
    }

    QImage shot(const char* name)
    {
        // The size leaves 40 pixels of stage on every side of the scroller (40 + 200 + 40 by 40 +
        // 120 + 40), so drawing beyond its edges is caught as well.
        QImage picture = platform::ui::renderToImage(harness.stage(), QSize(280, 200));
        testing::ui::writeShot("ScrollerSkin", name, 160, picture);
        return picture;
    }
    // inkBox gives no rectangle when nothing differs from the colour passed in. The content box
    // counts too, so it must not show on white.
    bool blank(const QImage& picture) const { return !testing::ui::inkBox(picture, picture.rect(), {255, 255, 255}); }
};

// The skin draws nothing, except a solid rectangle over the whole scroller while a
// capture is under way.
TEST_F(ScrollerSkinTest, DrawsOnlyWhileCaptured)
{
    auto* skin = dynamic_cast<ScrollerSkin*>(scroller->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(blank(shot("idle")));

    skin->beginCapture();
    QImage captured = shot("captured");
    std::optional<QRect> ink = testing::ui::inkBox(captured, captured.rect(), {255, 255, 255});
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(*ink, QRect(40, 40, 200, 120));
    // One pixel in from the corner, with a tolerance of 0: the rectangle must be opaque black, as
    // any transparency would let the white stage through.
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(captured, 41, 41), {0, 0, 0}, 0));

    skin->endCapture();
    EXPECT_TRUE(blank(shot("released")));
}

// The focus glow of a scroller follows its whole rectangle, not its smaller content:
// it reaches the corners, and the scroller itself stays undrawn.
TEST_F(ScrollerSkinTest, FocusGlowOutlinesTheWholeScroller)
{
    auto glow = std::make_unique<FocusSkin>();
    glow->setTarget(scroller);
    harness.add(std::move(glow));
    harness.advanceFrames(1);
    QImage picture = shot("focus-glow");
    // The scroller covers x 40 to 239 and y 40 to 159, so each point lies on the second pixel
    // beyond an edge, and the last one off the bottom right corner.
    for (QPoint outside : {QPoint(38, 100), QPoint(241, 100), QPoint(140, 38), QPoint(140, 161), QPoint(241, 161)})
        EXPECT_FALSE(testing::ui::near(testing::ui::colorAt(picture, outside.x(), outside.y()), {255, 255, 255}, 3))
            << outside.x() << "," << outside.y();
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(picture, 140, 100), {255, 255, 255}, 0));
    // This point is inside the scroller but below the content, which ends at y 70; a glow drawn
    // around the content's area or filling the scroller could show here.
    EXPECT_TRUE(testing::ui::near(testing::ui::colorAt(picture, 60, 150), {255, 255, 255}, 0));
}

// The app's scrollers wear it, and keep the framework's touch bar.
TEST(ScrollerSkin, TheAppsScrollersWearIt)
{
    testing::ui::StageHarness harness;
    harness.components();
    Scroller* scroller = harness.add(std::make_unique<Scroller>());
    auto* skin = dynamic_cast<ScrollerSkin*>(scroller->skin());
    ASSERT_NE(skin, nullptr);
    EXPECT_NE(skin->verticalScrollBar(), nullptr);
}

} // namespace
} // namespace tivora::skins
