/*
 * Makes text fields from style sources and shortens texts that are too long. A source is found
 * through the application's style sheet or handed in, readTextFormat turns its values into a
 * format, and createSimpleTextField puts that format on a new field. Shortening works on the field
 * itself: it guesses a cut from the layout of the uncut text, then sets shortened texts and
 * measures them until the longest one that fits is showing.
 */
#include "core/TextUtil.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <vector>

#include "core/FontManager.h"
#include "core/WholeNumber.h"
#include "platform/ui/Filters.h"
#include "platform/ui/core/ComponentSystem.h"
#include "platform/ui/styles/StyleDeclaration.h"
#include "platform/ui/styles/StyleSheet.h"
#include "platform/ui/styles/TextStyles.h"
#include "styles/CSSDropShadowFilter.h"

namespace tivora::core {

using platform::ui::StyleSource;
using platform::ui::StyleValue;
using platform::ui::TextField;
using platform::ui::TextFormat;

static_assert(TextUtil::TEXTFIELD_MARGINS == 2 * TextField::GUTTER, "a field adds its gutter above and below its text");

namespace {

const QString ELLIPSIS = "...";

// Where each character the reader sees ends, in code units.
std::vector<int> characterEnds(const QString& text)
{
    // An "e" with a combining accent followed by "x" gives 2 and 3: two characters in three code
    // units. The finder answers -1 past the end, which stops the loop, and an empty text gives an
    // empty list.
    std::vector<int> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() > 0)
        ends.push_back(static_cast<int>(finder.position()));
    return ends;
}

// The first `count` characters of a text whose characters end at `ends`.
QString firstCharacters(const QString& text, const std::vector<int>& ends, int count)
{
    // A count of 0 or below gives an empty text, which adjustMultilineTextSize relies on; a count
    // above the size of `ends` is not allowed.
    return count <= 0 ? QString() : text.left(ends[static_cast<std::size_t>(count - 1)]);
}

// A number that is no number (NaN: a style object's unset leading) sets nothing, so
// that it never reaches the layout of a line.
std::optional<double> numberOf(const StyleValue& value)
{
    if (value.kind() == StyleValue::Kind::Number && !std::isnan(value.number()))
        return value.number();
    return std::nullopt;
}

std::optional<bool> kerningOf(const StyleValue& value)
{
    if (value.kind() == StyleValue::Kind::Text) {
        QString text = value.text();
        if (text == "auto" || text == "on")
            return true;
        if (text == "default" || text == "off")
            return false;
        // An unknown word leaves kerning unset, which is not the same as off.
        return std::nullopt;
    }
    if (value.kind() == StyleValue::Kind::Boolean)
        return value.boolean();
    if (value.kind() == StyleValue::Kind::Number)
        return value.number() != 0;
    return std::nullopt;
}

std::optional<platform::ui::DropShadowFilter> textShadowOf(const StyleValue& value)
{
    if (value.kind() == StyleValue::Kind::Boolean && value.boolean())
        return platform::ui::DropShadowFilter{2, 45, 0x000000, 0.3, 2, 2};
    if (value.kind() == StyleValue::Kind::Array)
        return *styles::CSSDropShadowFilter(value.array()).filter();
    return std::nullopt;
}

} // namespace

bool TextUtil::adjustTextSize(TextField& field, int width)
{
    double textWidth = field.textWidth();
    if (textWidth <= width)
        return false;
    // The uncut text is kept because every try below overwrites the field's own.
    const QString text = field.text();
    const std::vector<int> ends = characterEnds(text);
    const int count = static_cast<int>(ends.size());
    if (count == 0)
        return false;
    // A text 200 wide with 20 characters averages 10; for a width of 100 the estimate is 100 / 10
    // - 3 = 7 characters. For a width of 20 it would be -1, which the clamp raises to 0.
    double average = textWidth / count;
    const int estimate = std::clamp(wholeNumber(width / average - 3), 0, count);
    // The cut is the longest beginning, up to the estimate, that fits with "..." after
    // it. Trying each from the estimate down lays the field out once a try, so the try
    // starts where the uncut line's own layout says the cut falls; a beginning one
    // character longer is wider, so two layouts settle it.
    auto fits = [&](int keep) {
        // A try leaves its text in the field, so the last try made must be the one to show.
        // Keeping 0 characters counts as fitting at any width, which gives the search its end.
        field.setText(firstCharacters(text, ends, keep) + ELLIPSIS);
        return keep == 0 || field.textWidth() <= width;
    };
    // Must come before the first try, while the field is still laid out with the uncut text.
    int keep = likelyCut(field, ends, estimate, width);
    if (keep < estimate && fits(keep + 1)) {
        // With a guess of 4 and an estimate of 7, say 5 fits and 6 does not: keep stops at 5 while
        // the field shows 6, so 5 is set once more. If keep climbs to 7, the last try fitted and
        // already shows.
        for (++keep; keep < estimate && fits(keep + 1);)
            ++keep;
        // The last try did not fit: show the one before it.
        if (keep < estimate)
            fits(keep);
        return true;
    }
    // The guess itself has not been tried yet; this sets it, and goes down only if it proves too
    // wide.
    while (!fits(keep))
        --keep;
    return true;
}

int TextUtil::likelyCut(const TextField& field, const std::vector<int>& ends, int estimate, int width)
{
    // Only a single line tells where its characters are; a text of several lines starts
    // at the estimate, as before.
    if (field.numLines() != 1)
        return estimate;
    // Measured apart from the text, so the sum below is only a guess that adjustTextSize checks
    // with real layouts.
    double ellipsis = QFontMetricsF(field.defaultTextFormat().qfont()).horizontalAdvance(ELLIPSIS);
    int keep = estimate;
    // The position after the last kept character plus the dots must stay within the width: at 10 a
    // character and dots 9 wide, a width of 65 brings an estimate of 7 down to 5 (50 + 9).
    while (keep > 0 && field.cursorToX(ends[static_cast<std::size_t>(keep - 1)]) + ellipsis > width)
        --keep;
    return keep;
}

void TextUtil::adjustMultilineTextSize(TextField& field, int line)
{
    int offset = field.lineOffset(line);
    if (offset < 0)
        return;
    const QString before = field.text().left(offset);
    // With 30 characters before the line, 26 stay; with 3, the count is -1 and only the dots are
    // left.
    const std::vector<int> ends = characterEnds(before);
    field.setText(firstCharacters(before, ends, static_cast<int>(ends.size()) - 4) + ELLIPSIS);
}

std::unique_ptr<TextField> TextUtil::createSimpleTextField(const StyleSource* source, bool selectable,
                                                           TextField::AutoSize autoSize, bool full)
{
    // An empty declaration stands in for a missing source, so the code below needs no null checks.
    static const platform::ui::StyleDeclaration nothing;
    const StyleSource& styles = source ? *source : nothing;
    auto field = std::make_unique<TextField>();
    TextFormat format = readTextFormat(styles, full);
    field->setDefaultTextFormat(format);
    field->setEmbedFonts(FontManager::isFontEmbedded(format));
    field->setSelectable(selectable);
    field->setAutoSize(autoSize);
    if (std::optional<platform::ui::DropShadowFilter> shadow = textShadowOf(styles.getStyle("textDropShadow")))
        field->setFilters({*shadow});
    return field;
}

const StyleSource* TextUtil::getStyleClient(std::string_view styleName)
{
    // The name "title" looks up the selector ".title".
    return declarationNamed("." + std::string(styleName));
}

const StyleSource* TextUtil::declarationNamed(const std::string& selector)
{
    platform::ui::ComponentSystem* application = platform::ui::ComponentSystem::application();
    // Without an application there is no sheet to search, and the answer is null, which
    // createSimpleTextField accepts as a source.
    return application ? application->styleSheet().find(selector) : nullptr;
}

std::string TextUtil::qualifiedName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates with malloc, so the buffer must go back through free, not delete. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The search goes on just behind the dot it put in, so "a::B::C" becomes "a.B.C".
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

TextFormat TextUtil::readTextFormat(const StyleSource& source, bool full)
{
    TextFormat format;
    // Bold, italic and underline always come out as true or false, whereas a number the source
    // does not give stays unset.
    format.bold = source.getStyle("fontWeight").text() == "bold";
    // The mask drops the alpha byte: 0xFF336699 becomes 0x336699. A value of another kind leaves
    // the colour unset.
    if (StyleValue color = source.getStyle("color");
        color.kind() == StyleValue::Kind::Color || color.kind() == StyleValue::Kind::Number)
        format.color = color.color() & 0xFFFFFF;
    format.italic = source.getStyle("fontStyle").text() == "italic";
    // The font lookup is handed the half-filled format, so bold and italic have to be set above
    // this line.
    format.font = FontManager::getFontName(source.getStyle("fontFamily").text(), format);
    format.size = numberOf(source.getStyle("fontSize"));
    format.leading = numberOf(source.getStyle("leading"));
    if (!full)
        return format;
    format.align = platform::ui::textAlignOf(source.getStyle("textAlign").text());
    format.blockIndent = numberOf(source.getStyle("blockIndent"));
    if (StyleValue bullet = source.getStyle("bullet"); bullet.kind() == StyleValue::Kind::Boolean)
        format.bullet = bullet.boolean();
    format.leftMargin = numberOf(source.getStyle("leftMargin"));
    format.letterSpacing = numberOf(source.getStyle("letterSpacing"));
    format.rightMargin = numberOf(source.getStyle("rightMargin"));
    format.indent = numberOf(source.getStyle("textIndent"));
    format.underline = source.getStyle("textDecoration").text() == "underline";
    format.kerning = kerningOf(source.getStyle("kerning"));
    return format;
}

TextFormat TextUtil::cloneTextFormat(const TextFormat& format, bool full)
{
    // Copied field by field into a fresh format, so what the short form leaves out stays unset. A
    // field added to TextFormat has to be added here too. Alignment belongs to the short form
    // here, but only to the full one in readTextFormat.
    TextFormat copy;
    copy.align = format.align;
    copy.bold = format.bold;
    copy.color = format.color;
    copy.italic = format.italic;
    copy.font = format.font;
    copy.size = format.size;
    copy.leading = format.leading;
    if (!full)
        return copy;
    copy.blockIndent = format.blockIndent;
    copy.bullet = format.bullet;
    copy.display = format.display;
    copy.indent = format.indent;
    copy.kerning = format.kerning;
    copy.leftMargin = format.leftMargin;
    copy.letterSpacing = format.letterSpacing;
    copy.rightMargin = format.rightMargin;
    copy.tabStops = format.tabStops;
    copy.target = format.target;
    copy.underline = format.underline;
    copy.url = format.url;
    return copy;
}

void TextUtil::changeColor(TextField& field, QRgb color)
{
    // Only the low 24 bits are compared, so a colour that differs in alpha alone is no change.
    if (field.textColor() != (color & 0xFFFFFF))
        field.setTextColor(color);
}

} // namespace tivora::core
