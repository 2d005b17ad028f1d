#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "tools/ImageGenerator/GlyphLibrary.h"
#include "tools/ImageGenerator/Manifest.h"
#include "tools/ImageGenerator/Palette.h"

namespace tivora::tools {

// Draws a manifest entry: its recipe's layers, bottom first, on a transparent picture of
// its size. Lengths in a recipe are pixels at 160 DPI, multiplied by the entry's scale and
// rounded to whole pixels; lines are at least one pixel wide. The layers (README.md):
//   fill(C)                    the whole picture
//   rect(...), capsule(...)    a rounded rectangle; a capsule's radius is half its height
//   circle(...)                a disc or a ring, centred unless cx, cy are given
//   band(C, at=, size=)        a line along one edge
//   glyph(NAME, C, box=)       an SVG glyph tinted C, centred unless cx, cy are given
//   shadow(...)                a soft shadow of a rounded rectangle
//   beak(C, dir=)              a triangle pointing up, down, left or right
//   bubble(...)                a callout with a tail out of its left or right side
//   mirror                     the left half copied over the right half, mirrored
class PicturePainter
{
public:
    PicturePainter(const Palette& palette, GlyphLibrary& glyphs);

    // None, with the reason in `error`, when the recipe names a layer, value, colour or
    // glyph that is not there.
    std::optional<QImage> paint(const ManifestEntry& entry, std::string& error);

private:
    const Palette& palette_;
    GlyphLibrary& glyphs_;
};

} // namespace tivora::tools
