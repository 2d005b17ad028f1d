#pragma once

#include <QImage>
#include <array>
#include <optional>
#include <string>

#include "tools/ImageGenerator/Palette.h"

namespace tivora::testing::images {

using Cut = std::array<int, 4>;

// What the art rules read from a picture. Each gives none when the picture keeps the
// rule, else what it breaks, where.

// The pieces a cut repeats (the edges and the centre between the caps) are the same in
// every column (or row) they repeat along, so that repeating them shows no pattern; a picture repeated whole meets
// itself without a seam: across its right and left edge (and its bottom and top edge) the colour jumps no more than it
// does between neighbours inside it.
std::optional<std::string> seamFailure(const QImage& picture, const std::optional<Cut>& cut);
// The columns from `rightCap` on are the left cap's, mirrored.
std::optional<std::string> mirrorFailure(const QImage& picture, int leftCap, int rightCap);
// Every pixel that is not almost clear is a colour of the palette or a blend of two.
std::optional<std::string> paletteFailure(const QImage& picture, const tools::Palette& palette);
// Some pixel is more than faintly visible.
bool showsInk(const QImage& picture);

} // namespace tivora::testing::images
