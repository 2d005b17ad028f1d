#pragma once

namespace tivora::platform::tween {

// Easings of a segment's time fraction f (0 to 1) that a motion path names per
// segment.

// 1 − (1 − f)³: starts at full speed and comes to rest at the end.
double cubicEaseOut(double fraction);
// 1 − (1 − f)²: a gentler rest, for the run past an end.
double squaredEaseOut(double fraction);
// 0.25 × (1 − cos 2πf) up to f = 0.25, then 0.25 + 0.75 × sin(2π(f − 0.25) / 3):
// starts slowly and eases out, for the return to an end.
double sineQuarterEaseIn(double fraction);

// The first share s (the x scale, 0 to 1) of the ease-out with exponent e, stretched
// so that it reaches 1 at the segment's end: (1 − (1 − f s)^e) / (1 − (1 − s)^e). A
// throw cut where it crosses an end keeps its speed at the cut this way.
class PartialExponentialCurve
{
public:
    PartialExponentialCurve(double exponent, double xScale);

    double exponent() const { return exponent_; }
    double xScale() const { return xScale_; }
    double operator()(double fraction) const;

private:
    double exponent_;
    double xScale_;
    double yMultiplier_;
};

} // namespace tivora::platform::tween
