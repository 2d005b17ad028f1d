/*
 * Turns a segment's time fraction into the share of its way, as plain functions and as a callable
 * object that carries its own scaling.
 */
#include "platform/tween/Curves.h"

#include <cmath>
#include <numbers>

namespace tivora::platform::tween {

double cubicEaseOut(double fraction)
{
    double rest = 1 - fraction;
    return 1 - rest * rest * rest;
}

double squaredEaseOut(double fraction)
{
    double rest = 1 - fraction;
    return 1 - rest * rest;
}

double sineQuarterEaseIn(double fraction)
{
    constexpr double turn = 2 * std::numbers::pi;
    if (fraction <= 0.25)
        return 0.25 * (1 - std::cos(turn * fraction));
    // The two halves meet: both give 0.25 at 0.25, and at 1 the sine's argument is π/2, so the
    // result is 1.
    return 0.25 + 0.75 * std::sin(turn * (fraction - 0.25) / 3);
}

// The divisor is computed once here: exponent 3 and scale 0.5 give 1 / (1 − 0.125), about 1.143.
PartialExponentialCurve::PartialExponentialCurve(double exponent, double xScale)
    : exponent_(exponent), xScale_(xScale), yMultiplier_(1 / (1 - std::pow(1 - xScale, exponent)))
{}

double PartialExponentialCurve::operator()(double fraction) const
{
    return (1 - std::pow(1 - fraction * xScale_, exponent_)) * yMultiplier_;
}

} // namespace tivora::platform::tween
