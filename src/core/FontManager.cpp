/*
 * Answers font questions from three sets of names held in one static object. The questions that
 * need the sets go through parsed(), which fills them from the catalog on first use. Replacing the
 * catalog only marks the sets as stale, and the next such question reads them again.
 */
#include "core/FontManager.h"

#include <QStringList>
#include <set>

namespace tivora::core {

using platform::ui::FontInfo;
using platform::ui::TextFormat;

namespace {

struct Maps
{
    FontManager::Catalog catalog = [] { return platform::ui::Fonts::enumerate(true); };
    bool parsed = false;
    std::set<QString> deviceFonts;
    // Name followed directly by its style: "DejaVu Sansbold".
    std::set<QString> embeddedFonts;
    std::set<QString> embeddedCFFFonts;
};

Maps& maps()
{
    // Built on the first call and shared by every caller afterwards.
    static Maps fonts;
    return fonts;
}

// The maps, read from the catalog on first need.
Maps& parsed()
{
    Maps& fonts = maps();
    // parseFonts must use maps() and not this function, or the two would call each other without
    // end.
    if (!fonts.parsed)
        FontManager::parseFonts();
    return fonts;
}

bool embedded(const Maps& fonts, const QString& name, const TextFormat& format)
{
    // A match needs the catalog's style text to equal one of the four words of getStyle exactly,
    // case included.
    QString key = name + FontManager::getStyle(format);
    return fonts.embeddedFonts.contains(key) || fonts.embeddedCFFFonts.contains(key);
}

} // namespace

QString FontManager::getFontName(const QString& family, const TextFormat& format, const QString& fallback)
{
    if (family.isEmpty())
        return fallback;
    QStringList names = family.split(',');
    if (names.size() == 1)
        return family;
    // For "Foo,_sans" with no font Foo, the second name is returned, since hasFont accepts it
    // without looking at the catalog.
    for (const QString& name : names)
        if (hasFont(name, format))
            return name;
    return fallback;
}

bool FontManager::isFontEmbedded(const TextFormat& format)
{
    const Maps& fonts = parsed();
    QString name = format.font.value_or(QString());
    // Device fonts are asked first: a name that is both a device font and an embedded one counts
    // as not embedded. A format without a font is looked up as an empty name.
    if (fonts.deviceFonts.contains(name))
        return false;
    return embedded(fonts, name, format);
}

bool FontManager::hasFont(const QString& name, const TextFormat& format)
{
    if (name == platform::ui::Fonts::SANS || name == platform::ui::Fonts::SERIF ||
        name == platform::ui::Fonts::TYPEWRITER)
        return true;
    const Maps& fonts = parsed();
    return fonts.deviceFonts.contains(name) || embedded(fonts, name, format);
}

QString FontManager::getStyle(const TextFormat& format)
{
    bool bold = format.bold.value_or(false);
    bool italic = format.italic.value_or(false);
    if (bold && italic)
        return "boldItalic";
    if (bold)
        return "bold";
    return italic ? "italic" : "regular";
}

void FontManager::parseFonts()
{
    Maps& fonts = maps();
    // Cleared first, so that fonts of an earlier catalog do not linger.
    fonts.deviceFonts.clear();
    fonts.embeddedFonts.clear();
    fonts.embeddedCFFFonts.clear();
    for (const FontInfo& font : fonts.catalog()) {
        switch (font.fontType) {
        case FontInfo::Type::Device:
            fonts.deviceFonts.insert(font.fontName);
            break;
        case FontInfo::Type::Embedded:
            fonts.embeddedFonts.insert(font.fontName + font.fontStyle);
            break;
        case FontInfo::Type::EmbeddedCompact:
            fonts.embeddedCFFFonts.insert(font.fontName + font.fontStyle);
            break;
        }
    }
    // Set last: if the catalog throws, the sets stay unread and the next question tries again.
    fonts.parsed = true;
}

void FontManager::setCatalog(Catalog catalog)
{
    Maps& fonts = maps();
    fonts.catalog = std::move(catalog);
    fonts.parsed = false;
}

} // namespace tivora::core
