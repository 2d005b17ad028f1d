#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/tween/Curves.h"
#include "platform/tween/RoundValueInterpolator.h"
#include "platform/tween/ThrowMotion.h"

namespace tivora::platform::tween {
namespace {

using ::testing::ElementsAreArray;

constexpr double ROWS = 44;
constexpr double LARGE = 100000;

// A keyframe's time and value, as the tables write them.
struct Point
{
    double time;
    double value;
    bool operator==(const Point&) const = default;
};

void PrintTo(const Point& point, std::ostream* out)
{
    *out << "(" << point.time << ", " << point.value << ")";
}

std::vector<Point> pointsOf(const MotionPath& path)
{
    std::vector<Point> points;
    for (const Keyframe& keyframe : path.keyframes)
        points.push_back({std::round(keyframe.time), keyframe.value});
    return points;
}

struct ThrowTimeCase
{
    double speed;
    int ms;
};

class ThrowTimeTest : public ::testing::TestWithParam<ThrowTimeCase>
{};

// The time after which the speed, decaying by 0.998 a millisecond, is down to 0.01.
TEST_P(ThrowTimeTest, DecaysToTheRestSpeed)
{
    EXPECT_EQ(ThrowMotion::calculateThrowEffectTime(0, GetParam().speed, false, true), GetParam().ms);
    EXPECT_EQ(ThrowMotion::calculateThrowEffectTime(-GetParam().speed, 0, true, false), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ThrowTimeTest,
                         ::testing::Values(ThrowTimeCase{0.005, 0}, ThrowTimeCase{0.01, 0}, ThrowTimeCase{0.5, 1954},
                                           ThrowTimeCase{1, 2300}, ThrowTimeCase{1.6, 2535}));

// Only the axes the scroller can scroll count; with both, the longer time.
TEST(ThrowTimeTest, TakesTheAxesThatScroll)
{
    EXPECT_EQ(ThrowMotion::calculateThrowEffectTime(1, 0.5, true, true), 2300);
    EXPECT_EQ(ThrowMotion::calculateThrowEffectTime(1, 0.5, false, true), 1954);
    EXPECT_EQ(ThrowMotion::calculateThrowEffectTime(1, 0.5, false, false), 0);
}

struct PathCase
{
    std::string name;
    double velocity;
    double position;
    double upper;
    double rowStep;
    std::vector<Point> points;
};

class ThrowPathTest : public ::testing::TestWithParam<PathCase>
{};

// Each case from its start position at its speed, with the throw time of that speed.
TEST_P(ThrowPathTest, Keyframes)
{
    const PathCase& c = GetParam();
    double time = ThrowMotion::calculateThrowEffectTime(0, c.velocity, false, true);
    MotionPath path = ThrowMotion::createThrowMotionPath("verticalScrollPosition", c.velocity, c.position, 0, c.upper,
                                                         time, c.rowStep);
    EXPECT_EQ(path.property, "verticalScrollPosition");
    EXPECT_THAT(pointsOf(path), ElementsAreArray(c.points));
    for (const Keyframe& keyframe : path.keyframes)
        EXPECT_FALSE(std::isnan(keyframe.value) || std::isnan(keyframe.time)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ThrowPathTest,
                         ::testing::Values(
                             // Finger moving up at 1 px/ms: projects 767, ends on the row at 748.
                             PathCase{"ThrownDown", -1, 0, LARGE, ROWS, {{0, 0}, {2300, 748}}},
                             // Released without speed: past the top back to it; inside, to the nearest row;
                             // with a step of 0 it stays.
                             PathCase{"RestingPastTheTop", 0, -30, LARGE, ROWS, {{0, -30}, {600, 0}}},
                             PathCase{"RestingPastTheBottom", 0, 530, 500, ROWS, {{0, 530}, {600, 500}}},
                             PathCase{"RestingBetweenRows", 0, 130, LARGE, ROWS, {{0, 130}, {800, 132}}},
                             PathCase{"RestingWithoutRows", 0, 130, LARGE, 0, {{0, 130}, {800, 130}}},
                             // Thrown outward from the top itself: a cut of no length, a run of about
                             // 100 x the speed and a pixel, the return.
                             PathCase{"OutwardFromTheEnd", 0.5, 0, LARGE, ROWS, {{0, 0}, {0, 0}, {200, -51}, {800, 0}}},
                             // Pulled past the top and let go inward slower than the return speed (0.15):
                             // back to the top along the return's own ease-out; faster, a throw.
                             PathCase{"SlowlyBackFromPastTheTop", -0.1, -30, LARGE, ROWS, {{0, -30}, {600, 0}}},
                             PathCase{"QuicklyBackFromPastTheTop", -0.2, -30, LARGE, ROWS, {{0, -30}, {1496, 88}}},
                             // Velocity of a speed too low to throw: the snapped value at once.
                             PathCase{"TooSlowToThrow", -0.005, 130, LARGE, ROWS, {{0, 130}, {0, 132}}},
                             // The projected end (767) a pixel past the bottom: the path stops on the end.
                             PathCase{"EndOnePixelPast", -1, 0, 766, ROWS, {{0, 0}, {2049, 766}}},
                             // Pulled two pixels past the top, let go inward just faster than the return
                             // speed: the projected end (-1) stays outside, the path never reaches the
                             // top, and it settles there instead of computing a crossing.
                             PathCase{"NoCrossingSettles", -0.014, -2, LARGE, ROWS, {{0, -2}, {600, 0}}}),
                         [](const auto& info) { return info.param.name; });

// A throw across the bottom: cut where it crosses (partial curve), on past the end
// from one pixel beyond it, back to the end; never a fraction of a pixel.
TEST(ThrowPathTest, ThrowAcrossTheBottomRunsOnAndReturns)
{
    MotionPath path = ThrowMotion::createThrowMotionPath("verticalScrollPosition", -1, 0, 0, 500, 2300, ROWS);
    ASSERT_EQ(path.keyframes.size(), 4u);
    EXPECT_EQ(path.keyframes[1].value, 500);
    // The ease-out reaches 500 of 767 at 2300 x (1 - (1 - 500/767)^(1/3)).
    EXPECT_NEAR(path.keyframes[1].time, 2300 * (1 - std::cbrt(1 - 500.0 / 767)), 1e-9);
    EXPECT_GT(path.keyframes[2].value, 501);
    EXPECT_EQ(path.keyframes[2].value, std::floor(path.keyframes[2].value));
    EXPECT_NEAR(path.keyframes[2].time - path.keyframes[1].time, 200, 1e-9);
    EXPECT_EQ(path.keyframes[3].value, 500);
    EXPECT_NEAR(path.keyframes[3].time - path.keyframes[2].time, 600, 1e-9);
    // The cut keeps the throw's speed: the partial curve's slope at its start is that
    // of the whole ease-out stretched over the cut.
    double share = path.keyframes[1].time / 2300;
    EXPECT_NEAR(path.keyframes[1].easing(1), 1, 1e-12);
    EXPECT_NEAR(path.keyframes[1].easing(0.5), (1 - std::pow(1 - 0.5 * share, 3)) / (1 - std::pow(1 - share, 3)),
                1e-12);
}

struct SnapCase
{
    double value;
    double snapped;
};

class SnapTest : public ::testing::TestWithParam<SnapCase>
{};

// Rows of 44: a tie goes down; a snapped value is not held within the bounds.
TEST_P(SnapTest, NearestRow)
{
    EXPECT_EQ(ThrowMotion::snapToRow(GetParam().value, ROWS), GetParam().snapped);
}

INSTANTIATE_TEST_SUITE_P(Values, SnapTest,
                         ::testing::Values(SnapCase{22, 0}, SnapCase{66, 44}, SnapCase{115, 132}, SnapCase{0, 0},
                                           SnapCase{44, 44}, SnapCase{67, 88}));

TEST(SnapTest, RowHeightIsRoundedAndZeroOrNaNSnapsNothing)
{
    EXPECT_EQ(ThrowMotion::snapToRow(70, 43.6), 88);
    EXPECT_EQ(ThrowMotion::snapToRow(70, 0), 70);
    EXPECT_EQ(ThrowMotion::snapToRow(70, std::nan("")), 70);
    // A throw near the bottom may end above the upper bound.
    MotionPath path = ThrowMotion::createThrowMotionPath("verticalScrollPosition", 0, 115, 0, 120, 0, ROWS);
    EXPECT_EQ(path.keyframes.back().value, 132);
}

struct GlideCase
{
    double distance;
    double classTime;
};

class GlideTest : public ::testing::TestWithParam<GlideCase>
{};

// The distance, truncated to whole pixels, picks the class; the keyframe lies 600 ms
// after it, on the target itself.
TEST_P(GlideTest, ClassAndKeyframe)
{
    ThrowMotion::TimedGlide glide =
        ThrowMotion::createTimedGlidePath("verticalScrollPosition", 100, 100 + GetParam().distance);
    EXPECT_EQ(glide.classTime, GetParam().classTime);
    EXPECT_THAT(pointsOf(glide.path), ElementsAreArray(std::vector<Point>{
                                          {0, 100}, {GetParam().classTime + 600, 100 + GetParam().distance}}));
}

INSTANTIATE_TEST_SUITE_P(Distances, GlideTest,
                         ::testing::Values(GlideCase{199, 700}, GlideCase{199.9, 700}, GlideCase{200, 1600},
                                           GlideCase{599, 1600}, GlideCase{600, 2600}, GlideCase{0, 700},
                                           GlideCase{-250, 1600}));

// Every value a throw shows is a whole pixel, landing on the end.
TEST(RoundValueInterpolatorTest, RoundsTowardTheEnd)
{
    RoundValueInterpolator interpolator;
    int completes = 0;
    interpolator.addEventListener(RoundValueInterpolator::COMPLETE, [&](events::Event&) { ++completes; });
    EXPECT_EQ(interpolator.interpolate(0.51, 10, 20), 16);
    EXPECT_EQ(interpolator.interpolate(0.51, 20, 10), 14);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(interpolator.interpolate(0.51, 10, 10), 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(interpolator.lastPosition(), 10);
    // Landing early on the end announces it.
    EXPECT_EQ(interpolator.interpolate(0.95, 0, 20), 19);
    EXPECT_EQ(interpolator.interpolate(0.96, 0, 20), 20);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(interpolator.lastPosition(), 20);
    // The ends themselves, quietly; an end with a fraction is never landed on.
    EXPECT_EQ(interpolator.interpolate(0, 10, 10), 10);
    EXPECT_EQ(interpolator.interpolate(1, 10, 30), 30);
    EXPECT_EQ(interpolator.interpolate(0.99, 0, 10.5), 11);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(RoundValueInterpolator::increment(10, 2.5), 13);
    EXPECT_EQ(RoundValueInterpolator::decrement(10, 2.5), 8);
}

struct CurveCase
{
    std::string name;
    Easing curve;
    std::vector<std::pair<double, double>> values;
};

class CurveTest : public ::testing::TestWithParam<CurveCase>
{};

TEST_P(CurveTest, Values)
{
    for (auto [fraction, expected] : GetParam().values)
        EXPECT_NEAR(GetParam().curve(fraction), expected, 1e-12) << "at " << fraction;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveTest,
    ::testing::Values(CurveCase{"Cubic", cubicEaseOut, {{0, 0}, {0.5, 0.875}, {1, 1}}},
                      CurveCase{"Squared", squaredEaseOut, {{0, 0}, {0.5, 0.75}, {1, 1}}},
                      CurveCase{"SineQuarter",
                                sineQuarterEaseIn,
                                {{0, 0}, {0.125, 0.25 * (1 - std::sqrt(0.5))}, {0.25, 0.25}, {1, 1}}},
                      // The first half of the cubic ease-out, stretched: 0.875 at its end.
                      CurveCase{"PartialHalf",
                                PartialExponentialCurve(3, 0.5),
                                {{0, 0}, {0.5, (1 - std::pow(0.75, 3)) / 0.875}, {1, 1}}},
                      CurveCase{"PartialWhole", PartialExponentialCurve(3, 1), {{0.5, 0.875}, {1, 1}}}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace tivora::platform::tween
