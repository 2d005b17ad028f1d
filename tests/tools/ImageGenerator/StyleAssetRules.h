#pragma once

#include <QSize>
#include <array>
#include <optional>
#include <string>

namespace tivora::testing::images {

// What the style objects ask of one of their pictures at its density, from their own
// values (minimum sizes, paddings, slices).
struct StyleAssetRule
{
    enum class Kind {
        // [L, -1, R, -1]: exactly L + R wide and the style's minHeight high, the right
        // cap the left one mirrored.
        ThreeSlice,
        // [L, T, R, B]: wider than R and taller than B.
        NineSlice,
        // An icon button's icon or a day cell: exactly the style's minimum size.
        ExactSize,
        // A bar or header repeated across: exactly the bar's height.
        Height,
        // Drawn inside a component's padded box: no larger than it.
        FitsWithin,
    };
    Kind kind;
    std::array<int, 4> slices{};
    QSize size;
};

// The rule of a style object's picture by its asset name; none for a picture that no
// style object gives a size (its artwork is free).
std::optional<StyleAssetRule> styleAssetRule(const std::string& assetName);

} // namespace tivora::testing::images
