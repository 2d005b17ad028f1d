#include <QImage>
#include <QPainterPath>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "platform/events/PropertyChangeEvent.h"
#include "platform/ui/Offscreen.h"
#include "platform/ui/core/UIComponent.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSheet.h"
#include "support/ui/Pixels.h"
#include "support/ui/SolidPicture.h"
#include "support/ui/StageHarness.h"
#include "widgets/callout/BorderSkin.h"
#include "widgets/callout/TooltipBitmapSkin.h"
#include "widgets/callout/TooltipContainer.h"

namespace tivora::widgets {
namespace {

using platform::ui::StyleValue;

// The points of an outline, with quadratic curves given back by their control point
// (Qt keeps them as cubic curves: c1 = p0 + 2/3 (q - p0)).
struct Step
{
    enum Kind { Move, Line, Quad } kind;
    QPointF to;
    QPointF control;
};

std::vector<Step> stepsOf(const QPainterPath& path)
{
    std::vector<Step> steps;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement) {
            steps.push_back({Step::Move, e, {}});
        } else if (e.type == QPainterPath::LineToElement) {
            steps.push_back({Step::Line, e, {}});
        } else if (e.type == QPainterPath::CurveToElement) {
            QPointF c1 = e;
            QPointF end = path.elementAt(i + 2);
            steps.push_back({Step::Quad, end, last + (c1 - last) * 1.5});
            i += 2;
            last = end;
            continue;
        }
        last = e;
    }
    return steps;
}

void expectNear(QPointF actual, QPointF expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << what;
}

// A skin off the stage, told where the box and the tip are and drawn at once.
class BorderSkinTest : public ::testing::Test
{
protected:
    testing::ui::StageHarness harness{160, QSize(320, 480)};
    platform::ui::StyleSheet sheet;
    BorderSkin* skin = nullptr;

    void SetUp() override
    {
        harness.components(std::move(sheet));
        skin = harness.add(std::make_unique<BorderSkin>());
    }

    void draw(QRectF box, int tipPosition, double location = 0)
    {
        skin->setBoxRect(box);
        skin->setTipPosition(tipPosition);
        skin->setTipLocation(location);
        skin->setTipAdjustedWidth(15);
        skin->setTipAdjustedHeight(13);
        skin->redraw(box.width(), box.height());
    }
};

// No style set: a white fill at 0.6 from one colour to itself, square corners, no line,
// and the tip on the top side between its two base points.
TEST_F(BorderSkinTest, DefaultsDrawAWhiteBoxWithItsTip)
{
    draw(QRectF(0, 0, 310, 50), ITooltipSkin::TOP, 155);
    QGradientStops stops = skin->gradient().stops();
    ASSERT_EQ(stops.size(), 2);
    EXPECT_EQ(skin->ratios(), (std::vector<int>{0, 255}));
    for (const auto& stop : stops) {
        EXPECT_EQ(stop.second.rgb(), QColor(Qt::white).rgb());
        EXPECT_NEAR(stop.second.alphaF(), 0.6, 1e-3);
    }
    EXPECT_FALSE(skin->line().has_value());
    EXPECT_EQ(skin->drawnCornerRadius(), 0);

    std::vector<Step> steps = stepsOf(skin->outline());
    std::vector<QPointF> points;
    for (const Step& step : steps) {
        EXPECT_NE(step.kind, Step::Quad);
        points.push_back(step.to);
    }
    std::vector<QPointF> expected = {{0, 0}, {147.5, 0}, {155, -13}, {162.5, 0}, {310, 0}, {310, 50}, {0, 50}, {0, 0}};
    ASSERT_GE(points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expectNear(points[i], expected[i], "outline point");
}

struct ColorCase
{
    StyleValue color;
    std::vector<int> ratios;
};

class GradientTest : public BorderSkinTest, public ::testing::WithParamInterface<ColorCase>
{};

// One colour runs from itself to itself; n colours are spread over 0 to 255, each
// place rounded.
TEST_P(GradientTest, RatiosSpreadTheColours)
{
    skin->setStyle("backgroundColor", GetParam().color);
    skin->setStyle("backgroundAlpha", 1);
    draw(QRectF(0, 0, 100, 40), ITooltipSkin::NO_TIP);
    EXPECT_EQ(skin->ratios(), GetParam().ratios);
    QGradientStops stops = skin->gradient().stops();
    ASSERT_EQ(stops.size(), static_cast<qsizetype>(GetParam().ratios.size()));
    for (std::size_t i = 0; i < GetParam().ratios.size(); ++i)
        EXPECT_NEAR(stops[i].first, GetParam().ratios[i] / 255.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, GradientTest,
    ::testing::Values(ColorCase{StyleValue::rgb(0x2B6CB0), {0, 255}},
                      ColorCase{std::vector<StyleValue>{StyleValue::rgb(0xFF0000), StyleValue::rgb(0x00FF00),
                                                        StyleValue::rgb(0x0000FF)},
                                {0, 128, 255}},
                      ColorCase{std::vector<StyleValue>{StyleValue::rgb(0xFF0000), StyleValue::rgb(0x00FF00),
                                                        StyleValue::rgb(0x0000FF), StyleValue::rgb(0xFFFFFF)},
                                {0, 85, 170, 255}}));

// A radius of 20 on a 30 px high box is cut to 15; each corner is two 45-degree
// curves whose control points lie r / cos 22.5 degrees from the corner's centre.
TEST_F(BorderSkinTest, RoundedCornersAreCappedAndCurved)
{
    skin->setStyle("cornerRadius", 20);
    draw(QRectF(10, 5, 200, 30), ITooltipSkin::NO_TIP);
    EXPECT_EQ(skin->drawnCornerRadius(), 15);
    std::vector<Step> steps = stepsOf(skin->outline());
    ASSERT_FALSE(steps.empty());
    expectNear(steps.front().to, QPointF(25, 5), "start");
    std::vector<Step> curves;
    for (const Step& step : steps)
        if (step.kind == Step::Quad)
            curves.push_back(step);
    ASSERT_EQ(curves.size(), 8u);
    const double r = 15;
    const double control = r / std::cos(22.5 * std::numbers::pi / 180);
    // The top-right corner, around (195, 20): from -90 to -45 and on to 0 degrees.
    QPointF centre(195, 20);
    expectNear(curves[0].control - centre,
               QPointF(std::cos(-67.5 * std::numbers::pi / 180), std::sin(-67.5 * std::numbers::pi / 180)) * control,
               "first control");
    expectNear(curves[0].to - centre,
               QPointF(std::cos(-45 * std::numbers::pi / 180), std::sin(-45 * std::numbers::pi / 180)) * r,
               "first end");
    expectNear(curves[1].to, QPointF(210, 20), "corner end");
    // The last one closes the top-left corner back at the start.
    expectNear(curves[7].to, QPointF(25, 5), "closed");
}

// "none" takes the line away whatever its thickness; a thickness draws it opaque.
TEST_F(BorderSkinTest, BorderStyleNoneDrawsNoLine)
{
    skin->setStyle("borderThickness", 2);
    skin->setStyle("borderColor", StyleValue::rgb(0x112233));
    draw(QRectF(0, 0, 100, 40), ITooltipSkin::NO_TIP);
    ASSERT_TRUE(skin->line().has_value());
    EXPECT_EQ(skin->line()->widthF(), 2);
    EXPECT_EQ(skin->line()->color().rgb(), QColor(0x11, 0x22, 0x33).rgb());
    EXPECT_EQ(skin->line()->color().alphaF(), 1);
    skin->setStyle("borderStyle", "none");
    skin->redraw(100, 40);
    EXPECT_FALSE(skin->line().has_value());
}

struct ApexCase
{
    int side;
    double location;
    QPointF firstBase;
    QPointF apex;
    QPointF secondBase;
};

class ApexTest : public BorderSkinTest, public ::testing::WithParamInterface<ApexCase>
{};

// Each side's tip: the base point met first in the drawing direction, the apex 13 px
// outward, the other base point.
TEST_P(ApexTest, TipOnEachSide)
{
    const ApexCase& c = GetParam();
    draw(QRectF(0, 0, 100, 60), c.side, c.location);
    std::vector<Step> steps = stepsOf(skin->outline());
    bool found = false;
    for (std::size_t i = 0; i + 2 < steps.size(); ++i)
        if (std::abs(steps[i + 1].to.x() - c.apex.x()) < 1e-9 && std::abs(steps[i + 1].to.y() - c.apex.y()) < 1e-9) {
            expectNear(steps[i].to, c.firstBase, "first base");
            expectNear(steps[i + 2].to, c.secondBase, "second base");
            found = true;
        }
    EXPECT_TRUE(found) << "side " << c.side;
}

INSTANTIATE_TEST_SUITE_P(Sides, ApexTest,
                         ::testing::Values(ApexCase{ITooltipSkin::TOP, 40, {32.5, 0}, {40, -13}, {47.5, 0}},
                                           ApexCase{ITooltipSkin::RIGHT, 30, {100, 22.5}, {113, 30}, {100, 37.5}},
                                           ApexCase{ITooltipSkin::BOTTOM, 60, {67.5, 60}, {60, 73}, {52.5, 60}},
                                           ApexCase{ITooltipSkin::LEFT, 20, {0, 27.5}, {-13, 20}, {0, 12.5}}));

// Every protocol value that changes is announced once.
TEST_F(BorderSkinTest, AnnouncesChangedProtocolValues)
{
    std::vector<std::string> heard;
    auto changes = skin->listen("propertyChange", [&heard](platform::events::Event& e) {
        heard.push_back(static_cast<platform::events::PropertyChangeEvent&>(e).property);
    });
    skin->setBoxRect(QRectF(0, 0, 10, 10));
    skin->setBoxRect(QRectF(0, 0, 10, 10));
    skin->setTipPosition(ITooltipSkin::LEFT);
    skin->setTipLocation(4);
    skin->setTipAdjustedWidth(15);
    skin->setTipAdjustedHeight(13);
    skin->setTipAdjustedHeight(13);
    EXPECT_EQ(heard, (std::vector<std::string>{"boxRect", "tipPosition", "tipLocation", "tipAdjustedWidth",
                                               "tipAdjustedHeight"}));
}

using ErrorBox = testing::ui::SolidPicture<48, 32, 0xFFD64545>;

// A callout in the picture skin without tip pictures: the box picture covers the box
// and nothing is drawn beside it where a tip would be.
TEST(TooltipBitmapSkinTest, BoxPictureAndNoTip)
{
    testing::ui::StageHarness harness(160, QSize(320, 240));
    platform::ui::StyleSheet sheet;
    sheet.declaration(".pictureCallout") = {
        {"backgroundSkin", platform::ui::ClassReference::of<TooltipBitmapSkin>("TooltipBitmapSkin")},
        {"background", platform::ui::ClassReference::of<ErrorBox>("ErrorBox")},
        {"slices", std::vector<StyleValue>{12, -1, 36, -1}},
        {"shadowAlpha", 0},
    };
    harness.components(std::move(sheet));
    harness.stage().setColor(Qt::white);
    auto owner = std::make_unique<platform::ui::UIComponent>();
    owner->setWidth(300);
    owner->setHeight(40);
    owner->setPos(10, 50);
    auto* placed = harness.add(std::move(owner));
    auto content = std::make_unique<platform::ui::UIComponent>();
    content->setWidth(200);
    content->setHeight(30);
    auto home = std::make_unique<TooltipContainer>(placed, std::move(content), TooltipContainer::BOTTOM);
    TooltipContainer* callout = home.get();
    callout->setStyleName("pictureCallout");
    TooltipContainer::open(home);
    harness.advanceFrames(1);

    auto* pictureSkin = dynamic_cast<TooltipBitmapSkin*>(callout->backgroundSkin());
    ASSERT_NE(pictureSkin, nullptr);
    ASSERT_NE(pictureSkin->boxPicture(), nullptr);
    EXPECT_EQ(pictureSkin->boxRect().size(), QSizeF(210, 40));
    EXPECT_EQ(pictureSkin->boxPicture()->width(), 210);
    EXPECT_EQ(pictureSkin->boxPicture()->height(), 40);

    QImage shot = platform::ui::renderToImage(harness.stage(), QSize(320, 240));
    QPointF boxTop = callout->pos() + pictureSkin->pos();
    // Between the owner and the box, where a drawn tip would stand: only the screen.
    QRect gap(QPoint(int(boxTop.x()) + 95, 91), QPoint(int(boxTop.x()) + 115, int(boxTop.y()) - 1));
    EXPECT_FALSE(testing::ui::inkBox(shot, gap, {0xFF, 0xFF, 0xFF}, 8).has_value());
    // The box itself is the picture's red.
    EXPECT_EQ(shot.pixel(int(boxTop.x()) + 105, int(boxTop.y()) + 20), 0xFFD64545u);
}

} // namespace
} // namespace tivora::widgets
