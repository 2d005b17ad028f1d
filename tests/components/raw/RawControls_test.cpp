#include <QImage>
#include <QRect>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "components/raw/Button.h"
#include "components/raw/Calendar.h"
#include "components/raw/CalendarDate.h"
#include "components/raw/IconButton.h"
#include "components/raw/Slider.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextField.h"
#include "support/ui/Pixels.h"
#include "support/ui/RawControlsScreen.h"
#include "support/ui/Shots.h"
#include "support/ui/StageHarness.h"

namespace tivora::components::raw {
namespace {

using testing::ui::RawControlsScreen;

// The raw controls at each phone density, rendered by the real renderer offscreen;
// every picture is written under shots/RawControls.
class RawControlsPicture : public ::testing::TestWithParam<int>
{
protected:
    RawControlsPicture()
        : harness(GetParam(), RawControlsScreen::size(GetParam())), parts(RawControlsScreen::build(harness))
    {}

    QImage render(const std::string& name)
    {
        harness.advanceFrames(1);
        QImage image = platform::ui::renderToImage(harness.stage(), harness.stage().size());
        testing::ui::writeShot("RawControls", name, GetParam(), image);
        return image;
    }
    static QRect rectOf(const platform::ui::LightElement& element)
    {
        QPointF corner = element.mapToScene(QPointF(0, 0));
        QPointF end = element.mapToScene(QPointF(element.getLayoutBoundsWidth(), element.getLayoutBoundsHeight()));
        return QRect(QPoint(static_cast<int>(std::floor(corner.x())), static_cast<int>(std::floor(corner.y()))),
                     QPoint(static_cast<int>(std::ceil(end.x())) - 1, static_cast<int>(std::ceil(end.y())) - 1));
    }
    // The pixels that differ between two pictures of the same screen; none when none.
    static std::optional<QRect> changed(const QImage& before, const QImage& after)
    {
        std::optional<QRect> box;
        for (int y = 0; y < before.height(); ++y)
            for (int x = 0; x < before.width(); ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
        return box;
    }

    testing::ui::StageHarness harness;
    RawControlsScreen::Parts parts;
};

// The calendar shows the header and the five rows March 2026 needs, its grid colour
// where the last row has no days, the screen below it; today and the chosen day have
// their own looks.
TEST_P(RawControlsPicture, CalendarIsTheHeaderAndItsRows)
{
    QImage screen = render("raw-controls");
    const Calendar& calendar = *parts.calendar;
    const int header = GetParam() == 320 ? 106 : GetParam() == 240 ? 80 : 53;
    const int row = GetParam() == 320 ? 90 : GetParam() == 240 ? 66 : 44;
    EXPECT_EQ(calendar.getLayoutBoundsHeight(), header + 5 * row);
    EXPECT_EQ(calendar.dateLabel()->text(), "March  2026");

    QRect box = rectOf(calendar);
    const platform::ui::LightElement& hidden = calendar.dayButtons()[33]->element();
    ASSERT_FALSE(hidden.isVisible());
    QRect empty = rectOf(hidden);
    EXPECT_TRUE(
        testing::ui::near(testing::ui::colorAt(screen, empty.center().x(), empty.center().y()), {0xDE, 0xDC, 0xDD}, 2));
    EXPECT_TRUE(
        testing::ui::near(testing::ui::colorAt(screen, empty.center().x(), box.bottom()), {0xDE, 0xDC, 0xDD}, 2));
    EXPECT_FALSE(
        testing::ui::near(testing::ui::colorAt(screen, empty.center().x(), box.bottom() + 2), {0xDE, 0xDC, 0xDD}, 2))
        << "the grid ends with the last row";

    auto stateOf = [&calendar](int index) {
        return dynamic_cast<const CalendarDate*>(calendar.dayButtons()[static_cast<std::size_t>(index)])
            ->currentCSSState();
    };
    // March 1st 2026 is a Sunday: the 10th is cell 9, the 20th cell 19.
    EXPECT_EQ(stateOf(9), "highlighted");
    EXPECT_EQ(stateOf(19), "selected");
    QRect today = rectOf(calendar.dayButtons()[9]->element());
    QRect chosen = rectOf(calendar.dayButtons()[19]->element());
    QRect plain = rectOf(calendar.dayButtons()[11]->element());
    // Day numbers are gray or white; the today ring and the chosen disc are the accent,
    // the disc far more of it than the ring.
    auto accentPixels = [&screen](const QRect& cell) {
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                testing::ui::Rgb pixel = testing::ui::colorAt(screen, x, y);
                count += pixel.b > pixel.r + 60 ? 1 : 0;
            }
        return count;
    };
    EXPECT_EQ(accentPixels(plain), 0);
    EXPECT_GT(accentPixels(today), 0) << "today has its own look";
    EXPECT_GT(accentPixels(chosen), 2 * accentPixels(today)) << "the chosen day has its own look";
}

// Pressing a button changes pixels only inside its own box.
TEST_P(RawControlsPicture, PressChangesOnlyTheButton)
{
    QImage before = render("raw-controls");
    for (Button* button : parts.buttons) {
        if (button->currentCSSState() != "up")
            continue;
        SCOPED_TRACE(button->styleName().value_or("") + " " + button->label().toStdString());
        QRect box = rectOf(*button);
        harness.stage().pointer().press(box.center());
        ASSERT_EQ(button->currentCSSState(), "down");
        QImage pressed = platform::ui::renderToImage(harness.stage(), harness.stage().size());
        std::optional<QRect> difference = changed(before, pressed);
        ASSERT_TRUE(difference) << "the pressed look differs";
        EXPECT_TRUE(box.contains(*difference))
            << "changed " << difference->x() << "," << difference->y() << " " << difference->width() << "x"
            << difference->height() << " outside " << box.x() << "," << box.y() << " " << box.width() << "x"
            << box.height();
        harness.stage().pointer().release({-5, -5});
        EXPECT_FALSE(changed(before, platform::ui::renderToImage(harness.stage(), harness.stage().size())))
            << "the up look comes back";
    }
}

// Each label's ink lies inside the button's box less its paddings. The button counts
// the text's width, the field sits where the text would and draws it a gutter further
// in; a pixel of antialiasing may spill on either side.
TEST_P(RawControlsPicture, LabelInkInsideThePaddings)
{
    QImage with = render("raw-controls");
    for (Button* button : parts.buttons) {
        if (button->label().isEmpty() || dynamic_cast<IconButton*>(button))
            continue;
        SCOPED_TRACE(button->styleName().value_or("") + " " + button->label().toStdString());
        const QString label = button->label();
        button->labelDisplay()->setText("");
        QImage without = platform::ui::renderToImage(harness.stage(), harness.stage().size());
        button->labelDisplay()->setText(label);
        std::optional<QRect> ink = changed(with, without);
        ASSERT_TRUE(ink);
        QRect box = rectOf(*button);
        const double left = button->getStyle("paddingLeft").number();
        const double right = button->getStyle("paddingRight").number();
        const double top = button->getStyle("paddingTop").number();
        const int gutter = static_cast<int>(platform::ui::TextField::GUTTER);
        QRect padded = box.adjusted(static_cast<int>(left), static_cast<int>(top), -static_cast<int>(right), 0)
                           .translated(gutter, 0)
                           .adjusted(-1, 0, 1, 0);
        EXPECT_TRUE(padded.contains(*ink))
            << "ink " << ink->x() << "," << ink->y() << " " << ink->width() << "x" << ink->height() << " outside "
            << padded.x() << "," << padded.y() << " " << padded.width() << "x" << padded.height();
    }
}

// The whole sheet against its golden picture, with the renderer's small tolerance.
TEST_P(RawControlsPicture, MatchesTheGoldenSheet)
{
    testing::ui::GoldenComparison comparison =
        testing::ui::compareWithGolden("RawControls", "raw-controls", GetParam(), render("raw-controls"));
    EXPECT_TRUE(comparison.matches) << comparison.detail;
}

INSTANTIATE_TEST_SUITE_P(Densities, RawControlsPicture, ::testing::Values(160, 240, 320));

} // namespace
} // namespace tivora::components::raw
