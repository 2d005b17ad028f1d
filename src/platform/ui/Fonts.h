#pragma once

#include <QString>
#include <vector>

namespace tivora::platform::ui {

// One font as the runtime lists it: its name, its style ("regular", "bold",
// "italic", "boldItalic") and whether it is the system's or built into the app.
struct FontInfo
{
    enum class Type { Device, Embedded, EmbeddedCompact };

    QString fontName;
    QString fontStyle;
    Type fontType;

    bool operator==(const FontInfo&) const = default;
};

// The fonts text is drawn with. The app carries its own copies of DejaVu Sans, Serif
// and Sans Mono (regular and bold), so text measures the same on every machine; the
// device fonts are those the system had before they were added.
namespace Fonts {

inline constexpr const char* SANS = "_sans";
inline constexpr const char* SERIF = "_serif";
inline constexpr const char* TYPEWRITER = "_typewriter";

// Adds the embedded fonts once per process; every other call here does it first.
void load();
// The embedded fonts, and with `deviceFonts` the device fonts before them.
std::vector<FontInfo> enumerate(bool deviceFonts);
// The family to draw a font name with: the generic names map to the embedded
// families, any other name stands for itself.
QString familyOf(const QString& name);

} // namespace Fonts

} // namespace tivora::platform::ui
