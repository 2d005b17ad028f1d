/*
 * Merges partial text formats and turns them into Qt fonts and alignments. A caller lays a partial
 * format over defaults() with overlaid(), as the text input does, and takes the font from the
 * result. qfont() can also be asked of a partial format, since it has a fallback for each field it
 * reads.
 */
#include "platform/ui/TextFormat.h"

#include <QFont>
#include <QStringList>
#include <cmath>

#include "platform/ui/Fonts.h"

namespace tivora::platform::ui {

namespace {
// Tests whether the value is set, not whether it is true: a set false or 0 in `over` replaces the
// field, which is how a format can turn bold off.
template <typename T> void lay(std::optional<T>& field, const std::optional<T>& over)
{
    if (over)
        field = over;
}
} // namespace

Qt::Alignment alignmentOf(TextAlign align)
{
    switch (align) {
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Center:
        return Qt::AlignHCenter;
    case TextAlign::Justify:
        return Qt::AlignJustify;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Works on a copy, so neither format changes. Size 12 and bold under a format that sets only size
// 20 gives size 20, still bold. A field added to the struct needs its line here, or overlaying
// ignores it.
TextFormat TextFormat::overlaid(const TextFormat& over) const
{
    TextFormat result = *this;
    lay(result.font, over.font);
    lay(result.size, over.size);
    lay(result.color, over.color);
    lay(result.bold, over.bold);
    lay(result.italic, over.italic);
    lay(result.underline, over.underline);
    lay(result.letterSpacing, over.letterSpacing);
    lay(result.kerning, over.kerning);
    lay(result.url, over.url);
    lay(result.target, over.target);
    lay(result.align, over.align);
    lay(result.leftMargin, over.leftMargin);
    lay(result.rightMargin, over.rightMargin);
    lay(result.indent, over.indent);
    lay(result.blockIndent, over.blockIndent);
    lay(result.leading, over.leading);
    lay(result.bullet, over.bullet);
    lay(result.tabStops, over.tabStops);
    lay(result.display, over.display);
    return result;
}

TextFormat TextFormat::defaults()
{
    TextFormat format;
    format.font = QString(Fonts::SANS);
    format.size = 12;
    format.color = 0x000000;
    format.bold = false;
    format.italic = false;
    format.underline = false;
    format.letterSpacing = 0;
    format.kerning = false;
    format.url = QString();
    format.target = QString();
    format.align = TextAlign::Left;
    format.leftMargin = 0;
    format.rightMargin = 0;
    format.indent = 0;
    format.blockIndent = 0;
    format.leading = 0;
    format.bullet = false;
    format.tabStops = std::vector<int>{};
    format.display = QString("block");
    return format;
}

QFont TextFormat::qfont() const
{
    QFont qfont;
    qfont.setFamilies(QStringList{Fonts::familyOf(font.value_or(Fonts::SANS))});
    // Rounds to whole pixels and keeps at least 1, as Qt needs a pixel size above 0: 12.5 gives
    // 13, 0.3 gives 1.
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(size.value_or(12)))));
    qfont.setBold(bold.value_or(false));
    qfont.setItalic(italic.value_or(false));
    qfont.setUnderline(underline.value_or(false));
    qfont.setKerning(kerning.value_or(false));
    if (letterSpacing && *letterSpacing != 0)
        qfont.setLetterSpacing(QFont::AbsoluteSpacing, *letterSpacing);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

} // namespace tivora::platform::ui
