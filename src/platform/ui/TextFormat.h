#pragma once

#include <QRgb>
#include <QString>
#include <Qt>
#include <optional>
#include <vector>

class QFont;

namespace tivora::platform::ui {

enum class TextAlign { Left, Right, Center, Justify };

Qt::Alignment alignmentOf(TextAlign align);

// How a range of text looks. Every field may be unset; a format laid over another
// changes only the fields it sets. Sizes, margins and spacings are in pixels.
struct TextFormat
{
    // Characters.
    std::optional<QString> font;
    std::optional<double> size;
    std::optional<QRgb> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<double> letterSpacing;
    // Pair kerning; off unless asked for.
    std::optional<bool> kerning;
    std::optional<QString> url;
    std::optional<QString> target;
    // Paragraphs.
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    // Of the first line.
    std::optional<double> indent;
    std::optional<double> blockIndent;
    // Extra space between lines.
    std::optional<double> leading;
    std::optional<bool> bullet;
    std::optional<std::vector<int>> tabStops;
    std::optional<QString> display;

    bool operator==(const TextFormat&) const = default;

    // These fields with those that `over` sets laid on top.
    TextFormat overlaid(const TextFormat& over) const;
    // Every field set: what a field shows when its formats set nothing ("_sans",
    // 12 px, black, left, no margins, kerning off).
    static TextFormat defaults();
    // The font of the characters, at its pixel size, without hinting.
    QFont qfont() const;
};

} // namespace tivora::platform::ui
