#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/ui/Fonts.h"
#include "platform/ui/TextFormat.h"

namespace tivora::core {

// Which font a text is drawn with: the first available font of a family list, and
// whether the text must be drawn with embedded fonts. The fonts are the platform's
// catalog (its device fonts and the fonts built into the app, each with its style),
// read once, at the first question that needs them, and never again: fonts that
// appear later are not seen.
class FontManager
{
public:
    using Catalog = std::function<std::vector<platform::ui::FontInfo>()>;

    // No family: `fallback`. One name: that name, available or not. Several names
    // (split at commas, blanks kept): the first that hasFont finds in the format's
    // style, else `fallback`.
    static QString getFontName(const QString& family, const platform::ui::TextFormat& format,
                               const QString& fallback = platform::ui::Fonts::SANS);
    // Whether the format's font is no device font and is embedded in its style.
    static bool isFontEmbedded(const platform::ui::TextFormat& format);
    // True for "_sans", "_serif" and "_typewriter", a device font of the name in any
    // style, and an embedded font of the name in the format's style.
    static bool hasFont(const QString& name, const platform::ui::TextFormat& format);
    // "boldItalic", "bold", "italic" or "regular".
    static QString getStyle(const platform::ui::TextFormat& format);
    // Reads the catalog: device fonts by name, embedded fonts by name and style.
    static void parseFonts();

    // Where the fonts are read from from now on (the platform's until this is
    // called); the next question reads them. Tests give their own fonts.
    static void setCatalog(Catalog catalog);
};

} // namespace tivora::core
