/*
 * Lists the fonts text can be drawn with and maps the generic names to real families. Everything
 * rests on one catalogue, built at the first call and kept for the process. Building it also
 * registers the embedded files with Qt, so load and familyOf ask for it merely for that effect,
 * while enumerate copies its lists.
 */
#include "platform/ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <array>

namespace tivora::platform::ui::Fonts {

namespace {

struct EmbeddedFile
{
    const char* resource;
    const char* style;
};

// The files of the resource "fonts", with the style each one holds.
constexpr std::array<EmbeddedFile, 6> EMBEDDED = {{
    {":/fonts/DejaVuSans.ttf", "regular"},
    {":/fonts/DejaVuSans-Bold.ttf", "bold"},
    {":/fonts/DejaVuSerif.ttf", "regular"},
    {":/fonts/DejaVuSerif-Bold.ttf", "bold"},
    {":/fonts/DejaVuSansMono.ttf", "regular"},
    {":/fonts/DejaVuSansMono-Bold.ttf", "bold"},
}};

struct Catalog
{
    std::vector<FontInfo> device;
    std::vector<FontInfo> embedded;
};

QString styleOf(const QString& family, const QString& style)
{
    bool bold = QFontDatabase::bold(family, style);
    bool italic = QFontDatabase::italic(family, style);
    if (bold && italic)
        return "boldItalic";
    if (bold)
        return "bold";
    return italic ? "italic" : "regular";
}

Catalog build()
{
    Catalog catalog;
    // The system's families are read before the loop below registers the embedded ones; the other
    // way round, those would be listed as device fonts too.
    for (const QString& family : QFontDatabase::families()) {
        std::vector<QString> seen;
        for (const QString& style : QFontDatabase::styles(family)) {
            QString name = styleOf(family, style);
            // Several Qt styles can fall on one name: a family with "Bold" and "Condensed Bold",
            // both bold and upright, is listed as "bold" once.
            if (std::find(seen.begin(), seen.end(), name) != seen.end())
                continue;
            seen.push_back(name);
            catalog.device.push_back({family, name, FontInfo::Type::Device});
        }
    }
    for (const EmbeddedFile& file : EMBEDDED) {
        // A file that fails to load gets the id -1, which has no families: it adds no entry and
        // the loop goes on.
        int id = QFontDatabase::addApplicationFont(file.resource);
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            catalog.embedded.push_back({family, file.style, FontInfo::Type::Embedded});
    }
    return catalog;
}

const Catalog& catalog()
{
    // A local static is initialised once, even if several threads arrive together.
    static const Catalog built = build();
    return built;
}

} // namespace

void load()
{
    catalog();
}

std::vector<FontInfo> enumerate(bool deviceFonts)
{
    const Catalog& fonts = catalog();
    std::vector<FontInfo> all;
    if (deviceFonts)
        all = fonts.device;
    all.insert(all.end(), fonts.embedded.begin(), fonts.embedded.end());
    return all;
}

QString familyOf(const QString& name)
{
    load();
    if (name == SANS)
        return "DejaVu Sans";
    if (name == SERIF)
        return "DejaVu Serif";
    if (name == TYPEWRITER)
        return "DejaVu Sans Mono";
    return name;
}

} // namespace tivora::platform::ui::Fonts
