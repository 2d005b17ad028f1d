#include <QImage>
#include <QRect>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "components/SuccessNotice.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "support/ui/NoticeScreen.h"
#include "support/ui/Pixels.h"
#include "support/ui/PopupStandIn.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::components {
namespace {

using testing::ui::NoticeScreen;

struct Paddings
{
    int left;
    int right;
    int top;
    int bottom;
};

Paddings paddingsAt(int dpi)
{
    int unit = dpi == 320 ? 4 : dpi == 240 ? 3 : 2;
    return {5 * unit, 5 * unit, 3 * unit, 3 * unit};
}

// The notice over a screen of controls at each phone density, short and long, as the
// popup layer shows it; each picture is written under shots/.
class NoticePicture : public ::testing::TestWithParam<std::tuple<int, bool>>
{
protected:
    void SetUp() override
    {
        auto [dpi, wraps] = GetParam();
        harness = std::make_unique<testing::ui::StageHarness>(dpi);
        notice = &NoticeScreen::build(*harness, wraps ? NoticeScreen::LONG_TEXT : NoticeScreen::SHORT_TEXT);
        harness->advanceFrames(2);
        screen = platform::ui::renderToImage(harness->stage(), harness->stage().size());
        testing::ui::writeShot("SuccessNotice", wraps ? "notice-long" : "notice", dpi, screen);
        ASSERT_TRUE(notice->cacheImage());
        picture = notice->cacheImage()->bitmapData()->image();
    }

    int dpi() const { return std::get<0>(GetParam()); }
    bool wraps() const { return std::get<1>(GetParam()); }

    std::unique_ptr<testing::ui::StageHarness> harness;
    SuccessNotice* notice = nullptr;
    QImage screen;
    QImage picture;
};

// The sheet's paddings and white bold text at the density; the panel's opacity is
// the notice's own 0.6.
TEST_P(NoticePicture, StylesOfTheDensity)
{
    Paddings expected = paddingsAt(dpi());
    EXPECT_EQ(notice->getStyle("paddingLeft").number(), expected.left);
    EXPECT_EQ(notice->getStyle("paddingRight").number(), expected.right);
    EXPECT_EQ(notice->getStyle("paddingTop").number(), expected.top);
    EXPECT_EQ(notice->getStyle("paddingBottom").number(), expected.bottom);
    const auto& format = notice->titleField()->defaultTextFormat();
    EXPECT_EQ(format.size, dpi() / 10);
    EXPECT_EQ(format.bold, true);
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_EQ(format.font, QString("_sans"));
    EXPECT_TRUE(notice->getStyle("backgroundAlpha").isUndefined());
}

// Outside the text the picture is the black panel at alpha 153 (0.6), and the text's
// ink lies inside the padded box.
TEST_P(NoticePicture, PanelAroundTextInsideThePaddedBox)
{
    Paddings p = paddingsAt(dpi());
    QRect padded(p.left, p.top, picture.width() - p.left - p.right, picture.height() - p.top - p.bottom);
    int wrong = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (padded.contains(x, y))
                continue;
            QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.alpha() - 153) > 1 || pixel.red() != 0 || pixel.green() != 0 || pixel.blue() != 0)
                ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "pixels of the padding that are not the panel";
    std::optional<QRect> ink = testing::ui::inkBox(picture, picture.rect(), {0, 0, 0});
    ASSERT_TRUE(ink.has_value());
    EXPECT_TRUE(padded.contains(*ink)) << "ink " << ink->x() << "," << ink->y() << " " << ink->width() << "x"
                                       << ink->height() << " outside the padded box " << padded.x() << "," << padded.y()
                                       << " " << padded.width() << "x" << padded.height();
    EXPECT_GT(ink->width(), padded.width() / 2);
    EXPECT_EQ(testing::ui::colorAt(picture, ink->center().x(), ink->center().y()).r > 0, true);
}

// A text that fits stands on one line at the notice's preferred size; a longer one
// wraps to the room the popup layer gives and the notice is as high as its lines
// plus its paddings. Either way the notice shows the picture alone.
TEST_P(NoticePicture, WrapsToTheRoomAndGrowsToItsLines)
{
    Paddings p = paddingsAt(dpi());
    const platform::ui::TextField& field = *notice->titleField();
    int room = harness->stage().stageWidth() - 2 * testing::ui::PopupStandIn::sideMargin(harness->stage());
    EXPECT_EQ(field.numLines() > 1, wraps());
    double lines = std::ceil(field.textHeight());
    EXPECT_EQ(picture.height(), lines + p.top + p.bottom);
    EXPECT_EQ(notice->getLayoutBoundsHeight(), lines + p.top + p.bottom);
    if (wraps()) {
        EXPECT_EQ(picture.width(), room);
        EXPECT_GT(notice->getLayoutBoundsHeight(), notice->getPreferredBoundsHeight());
        EXPECT_LE(field.textWidth(), room - p.left - p.right);
    } else {
        EXPECT_EQ(picture.width(), static_cast<int>(notice->getPreferredBoundsWidth()));
        EXPECT_LT(picture.width(), room);
    }
    ASSERT_EQ(notice->numChildren(), 1);
    EXPECT_EQ(notice->getChildAt(0), notice->cacheImage());
    EXPECT_FALSE(field.displayParent());
}

// On the screen the notice stands centred, its centre 67 pixels above the middle.
TEST_P(NoticePicture, StandsAboveTheMiddleOfTheScreen)
{
    const platform::ui::Stage& stage = harness->stage();
    QPointF corner = notice->mapToScene(QPointF());
    EXPECT_NEAR(corner.x() + picture.width() / 2.0, stage.stageWidth() / 2.0, 1);
    EXPECT_NEAR(corner.y() + picture.height() / 2.0, stage.stageHeight() / 2.0 - 67, 1);
    // The panel darkens the screen under it.
    QColor under = screen.pixelColor(static_cast<int>(corner.x()) + 1, static_cast<int>(corner.y()) + 1);
    EXPECT_LT(under.lightness(), 130);
}

INSTANTIATE_TEST_SUITE_P(Densities, NoticePicture,
                         ::testing::Combine(::testing::Values(160, 240, 320), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_long" : "_short");
                         });

// A second layout pass of a drawn notice draws again only for another size, and the
// notice never shows more than one picture.
TEST(SuccessNotice, SecondPassRedrawsOnlyForANewSize)
{
    testing::ui::StageHarness harness(160);
    harness.components();
    auto* notice = harness.add(std::make_unique<SuccessNotice>());
    notice->setText("Task saved");
    EXPECT_FALSE(notice->cacheImage());
    notice->setLayoutBoundsSize(0, 40);
    EXPECT_FALSE(notice->cacheImage()) << "a pass without width draws nothing";

    double width = notice->getPreferredBoundsWidth();
    double height = notice->getPreferredBoundsHeight();
    notice->setLayoutBoundsSize(width, height);
    ASSERT_TRUE(notice->cacheImage());
    auto first = notice->cacheImage()->bitmapData();

    notice->setLayoutBoundsSize(width, height);
    EXPECT_EQ(notice->cacheImage()->bitmapData(), first);

    notice->setLayoutBoundsSize(width + 30, height);
    EXPECT_NE(notice->cacheImage()->bitmapData(), first);
    EXPECT_EQ(notice->cacheImage()->bitmapData()->width(), static_cast<int>(width + 30));
    EXPECT_EQ(notice->numChildren(), 1);
}

// The text is taken when the children are made; a width set from outside is the
// preferred width.
TEST(SuccessNotice, TextAtCreationAndAFixedWidth)
{
    testing::ui::StageHarness harness(160);
    harness.components();
    auto made = std::make_unique<SuccessNotice>();
    made->setText("Task added");
    made->setWidth(200);
    auto* notice = harness.add(std::move(made));
    notice->setText("Changed later");

    EXPECT_EQ(notice->titleField()->text(), "Task added");
    EXPECT_EQ(notice->getPreferredBoundsWidth(), 200);
    EXPECT_EQ(notice->className(), "SuccessNotice");
}

} // namespace
} // namespace tivora::components
