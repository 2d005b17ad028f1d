#pragma once

namespace tivora::styles {

// One value of a style object for each density the objects know: the 240 and 320
// density classes take their own, every other class the 160 one.
template <typename T> struct PerDensity
{
    T at160;
    T at240;
    T at320;

    constexpr const T& of(int densityClass) const
    {
        return densityClass == 240 ? at240 : densityClass == 320 ? at320 : at160;
    }
};

} // namespace tivora::styles
