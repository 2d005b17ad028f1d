#pragma once

#include <QRgb>
#include <variant>
#include <vector>

namespace tivora::platform::ui {

// A shadow of the object's shape, blurred by box blurs of `blurX` by `blurY` pixels
// run `quality` times, offset by `distance` towards `angle` degrees (45: down and
// right), in the stage's pixels whatever the object's scale.
struct DropShadowFilter
{
    double distance = 4;
    double angle = 45;
    QRgb color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    // Inside the object's shape instead of outside it.
    bool inner = false;
    // The object's own pixels are cut out of the result: only the shadow remains.
    bool knockout = false;
    // The object is not drawn; the shadow is, whole.
    bool hideObject = false;

    bool operator==(const DropShadowFilter&) const = default;
};

// A halo of colour around (or, inner, inside) the object's shape.
struct GlowFilter
{
    QRgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

using Filter = std::variant<DropShadowFilter, GlowFilter>;
using FilterList = std::vector<Filter>;

} // namespace tivora::platform::ui
