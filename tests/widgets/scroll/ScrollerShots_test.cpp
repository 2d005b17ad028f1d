#include <QImage>
#include <QRect>
#include <memory>

#include <gtest/gtest.h>

#include "platform/ui/Offscreen.h"
#include "platform/ui/components/List.h"
#include "platform/ui/components/Scroller.h"
#include "platform/ui/core/TouchInteractionEvent.h"
#include "support/ui/Fixtures.h"
#include "support/ui/Pixels.h"
#include "support/ui/ScrollerScreen.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {
namespace {

constexpr Rgb BAR{0x2B, 0x4C, 0x7E};
constexpr Rgb PAPER{0xFF, 0xFF, 0xFF};

// The task list thrown up at each phone density, rendered through the window's paint
// path: the throw in progress with its thin bar, and the list at rest after the bar
// has faded. Every picture is written under shots/.
class ScrollerShotsTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        harness = std::make_unique<StageHarness>(GetParam());
        parts = ScrollerScreen::build(*harness);
        ScrollerScreen::flick(*harness, parts);
    }

    QImage shot(const char* name)
    {
        QImage image = platform::ui::renderToImage(harness->stage(), harness->stage().size());
        writeShot("ScrollerShots", name, GetParam(), image);
        return image;
    }
    QRect listBox() const
    {
        QPointF corner = parts.list->mapToScene(QPointF());
        return QRect(static_cast<int>(corner.x()), static_cast<int>(corner.y()), static_cast<int>(parts.list->width()),
                     static_cast<int>(parts.list->height()));
    }
    // The strip along the list's right edge where the thin bar runs.
    QRect barStrip() const
    {
        QRect box = listBox();
        int strip = static_cast<int>(12 * GetParam() / 160.0);
        return QRect(box.right() - strip, box.top() + 2, strip - 1, box.height() - 4);
    }
    double position() const { return parts.scroller->viewport()->verticalScrollPosition(); }

    std::unique_ptr<StageHarness> harness;
    ScrollerScreen::Parts parts{};
};

// Mid-throw the rows move under the title bar without drawing over it, and the thin
// bar shows at the list's right edge, dark against the white rows.
TEST_P(ScrollerShotsTest, MidThrowRowsStayInsideTheClipAndTheBarShows)
{
    harness->advanceFrames(20);
    ASSERT_TRUE(parts.scroller->isMotionPlaying());
    double mid = position();
    EXPECT_GT(mid, 0);
    QImage image = shot("scroller-mid-throw");

    QRect bar = parts.bar.toRect();
    // Beside the centred title, the bar is all its own colour: no row above the clip.
    QRect besideTitle(bar.left(), bar.top(), bar.width() / 5, bar.height());
    EXPECT_FALSE(inkBox(image, besideTitle, BAR, 2).has_value());
    std::optional<QRect> thumb = inkBox(image, barStrip(), PAPER, 60);
    ASSERT_TRUE(thumb.has_value());
    EXPECT_GT(thumb->height(), listBox().height() / 100);
    // Rows show inside the list.
    EXPECT_TRUE(inkBox(image, listBox().adjusted(4, 4, -40, -4), PAPER).has_value());

    harness->advanceFrames(5);
    EXPECT_GT(position(), mid);
}

// The bar fades from the moment the throw has come to rest and is gone 500 ms later.
TEST_P(ScrollerShotsTest, BarGoneHalfASecondAfterRest)
{
    bool ended = false;
    auto end = parts.scroller->listen(platform::ui::TouchInteractionEvent::TOUCH_INTERACTION_END,
                                      [&](platform::events::Event&) { ended = true; });
    for (int frames = 0; !ended && frames < 400; ++frames)
        harness->advanceFrames(1);
    ASSERT_TRUE(ended);
    harness->advanceFrames(400 / 16);
    EXPECT_TRUE(parts.scroller->verticalScrollInProgress());
    harness->advanceFrames(120 / 16);
    EXPECT_FALSE(parts.scroller->verticalScrollInProgress());
    harness->advanceFrames(60);
    QImage image = shot("scroller-at-rest");
    EXPECT_FALSE(parts.scroller->isMotionPlaying());
    EXPECT_FALSE(inkBox(image, barStrip(), PAPER, 60).has_value());
    EXPECT_GT(position(), 0);
}

INSTANTIATE_TEST_SUITE_P(Densities, ScrollerShotsTest, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::testing::ui
