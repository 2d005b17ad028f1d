#include "platform/tween/ThrowMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Curves.h"
#include "platform/tween/RoundValueInterpolator.h"

namespace tivora::platform::tween {

namespace {

// The time one axis's speed takes to decay to the rest speed.
double axisTime(double velocity)
{
    double speed = std::abs(velocity);
    if (!(speed > ThrowMotion::THROW_REST_SPEED))
        return 0;
    return std::trunc(std::log(ThrowMotion::THROW_REST_SPEED / speed) /
                      std::log(ThrowMotion::THROW_EFFECT_DECEL_FACTOR));
}

bool outside(double position, double lower, double upper)
{
    return position < lower || position > upper;
}

// The end that a position outside the bounds lies past.
double endPast(double position, double lower, double upper)
{
    return position < lower ? lower : upper;
}

class PathBuilder
{
public:
    explicit PathBuilder(std::string property, double start)
    {
        path_.property = std::move(property);
        path_.keyframes.push_back({0, start, {}});
        path_.interpolator = std::make_shared<RoundValueInterpolator>();
    }
    void add(double span, double value, Easing easing)
    {
        time_ += span;
        path_.keyframes.push_back({time_, value, std::move(easing)});
    }
    MotionPath take() { return std::move(path_); }

private:
    MotionPath path_;
    double time_ = 0;
};

} // namespace

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

int ThrowMotion::calculateThrowEffectTime(double vx, double vy, bool canScrollHorizontally, bool canScrollVertically)
{
    double horizontal = canScrollHorizontally ? axisTime(vx) : 0;
    double vertical = canScrollVertically ? axisTime(vy) : 0;
    return static_cast<int>(std::max(horizontal, vertical));
}

double ThrowMotion::snapToRow(double value, double rowStep)
{
    double row = roundHalfUp(rowStep);
    if (!(row > 0))
        return value;
    double rest = value - std::floor(value / row) * row;
    if (rest == 0)
        return value;
    double below = value - rest;
    return rest > row / 2 ? below + row : below;
}

MotionPath ThrowMotion::createThrowMotionPath(std::string property, double velocity, double position, double lower,
                                              double upper, double throwTime, double rowStep)
{
    PathBuilder path(std::move(property), position);
    double p = position;
    double v = velocity;
    if (v == 0) {
        if (outside(p, lower, upper))
            path.add(THROW_SETTLE_TIME, endPast(p, lower, upper), cubicEaseOut);
        else
            path.add(THROW_ADJUST_TIME, snapToRow(p, rowStep), cubicEaseOut);
        return path.take();
    }
    while (v != 0) {
        // Past an end and still moving outward: run on, then come back.
        if ((p < lower && v > 0) || (p > upper && v < 0)) {
            double end = endPast(p, lower, upper);
            path.add(THROW_OVERSHOOT_TIME, roundHalfUp(p - v * THROW_OVERSHOOT_TIME / 2), squaredEaseOut);
            path.add(THROW_SETTLE_TIME, end, sineQuarterEaseIn);
            return path.take();
        }
        double span = throwTime;
        if (outside(p, lower, upper)) {
            // Moving back inward, at least at the speed whose ease-out ends on the end.
            double returnSpeed = (p - endPast(p, lower, upper)) * THROW_CURVE_EXPONENT / THROW_SETTLE_TIME;
            if (std::abs(v) < std::abs(returnSpeed)) {
                v = returnSpeed;
                span = THROW_SETTLE_TIME;
            }
        }
        // Where a cubic ease-out starting at speed v comes to rest after the span.
        double projected = roundHalfUp(p - v * span / THROW_CURVE_EXPONENT);
        if (!outside(projected, lower, upper)) {
            path.add(span, snapToRow(projected, rowStep), cubicEaseOut);
            return path.take();
        }
        double bound = projected < lower ? lower : upper;
        double share = (bound - p) / (projected - p);
        if (!(share >= 0 && share <= 1)) {
            // The projected end lies outside but the path never crosses the bound
            // (it ends where it starts, or short of the bound): settle on the bound.
            path.add(THROW_SETTLE_TIME, bound, cubicEaseOut);
            return path.take();
        }
        // The time at which the ease-out reaches the bound; the path is cut there and
        // runs on past it with the speed it has at the cut.
        double crossing = span * (1 - std::cbrt(1 - share));
        path.add(crossing, bound, PartialExponentialCurve(THROW_CURVE_EXPONENT, crossing / span));
        p = projected < lower ? lower - 1 : upper + 1;
        double left = 1 - crossing / span;
        v = -THROW_CURVE_EXPONENT * left * left * (projected - p) / span;
    }
    // The projected end lay one pixel past the bound: the path ends on it.
    return path.take();
}

double ThrowMotion::glideClassTime(double distance)
{
    double pixels = std::trunc(distance);
    return pixels < 200 ? 700 : pixels < 600 ? 1600 : 2600;
}

ThrowMotion::TimedGlide ThrowMotion::createTimedGlidePath(std::string property, double position, double target)
{
    double classTime = glideClassTime(std::abs(target - position));
    PathBuilder path(std::move(property), position);
    path.add(classTime + THROW_SETTLE_TIME, target, cubicEaseOut);
    return {classTime, path.take()};
}

} // namespace tivora::platform::tween
