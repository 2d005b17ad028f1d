/*
 * Turns plain text or HTML into one string with a format per range, and splits or looks up those
 * ranges. HTML first gets its font sizes rewritten, is then parsed by a QTextDocument, and is
 * copied out block by block and fragment by fragment. Each run starts at the length the text has
 * when the run is added, which keeps the runs back to back.
 */
#include "platform/ui/StyledText.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>

namespace tivora::platform::ui {

namespace {

// A document that never loads what its text refers to.
class ClosedDocument final : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString normalizedBreaks(QString text)
{
    // The pair has to go first: "a\r\nb" must become one break, while replacing '\r' before it
    // would leave two.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    text.replace(QChar::LineSeparator, '\n');
    text.replace(QChar::ParagraphSeparator, '\n');
    return text;
}

// Text fields give font sizes in pixels, where HTML's <font size> is a scale of 1 to
// 7: the size becomes a style in pixels before the document reads it. Relative
// sizes ("+2") are left out.
QString withPixelFontSizes(const QString& html)
{
    // Group 1 is the tag up to its size, group 2 the sign, group 3 the number. A tag with
    // color="red" size="14" comes out with color="red" style="font-size:14px". A signed size
    // matches too, so that it is dropped from the result.
    static const QRegularExpression size(R"((<font\b[^>]*?)\ssize\s*=\s*["']?([+-]?)(\d+(?:\.\d+)?)["']?)",
                                         QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype last = 0;
    for (auto it = size.globalMatch(html); it.hasNext();) {
        QRegularExpressionMatch match = it.next();
        result += html.mid(last, match.capturedStart() - last);
        result += match.captured(1);
        if (match.captured(2).isEmpty())
            result += QString(" style=\"font-size:%1px\"").arg(match.captured(3));
        last = match.capturedEnd();
    }
    result += html.mid(last);
    return result;
}

// Fills in just the properties the document has set. The others stay empty, so that laying the
// result over a base format keeps the base's values there.
TextFormat formatOf(const QTextCharFormat& chars)
{
    TextFormat format;
    if (chars.hasProperty(QTextFormat::FontWeight))
        format.bold = chars.fontWeight() >= QFont::DemiBold;
    if (chars.hasProperty(QTextFormat::FontItalic))
        format.italic = chars.fontItalic();
    if (chars.hasProperty(QTextFormat::FontUnderline) || chars.hasProperty(QTextFormat::TextUnderlineStyle))
        format.underline = chars.fontUnderline();
    if (chars.hasProperty(QTextFormat::ForegroundBrush))
        format.color = chars.foreground().color().rgb() & 0xFFFFFF;
    if (chars.hasProperty(QTextFormat::FontFamilies)) {
        QStringList families = chars.fontFamilies().toStringList();
        if (!families.isEmpty())
            format.font = families.front();
    }
    if (chars.hasProperty(QTextFormat::FontPixelSize))
        format.size = chars.intProperty(QTextFormat::FontPixelSize);
    else if (chars.hasProperty(QTextFormat::FontPointSize))
        format.size = chars.fontPointSize();
    if (chars.isAnchor() && !chars.anchorHref().isEmpty())
        format.url = chars.anchorHref();
    return format;
}

// No value means that the block names no alignment, which differs from Left: the caller then keeps
// the base's alignment instead of overriding it.
std::optional<TextAlign> alignOf(const QTextBlockFormat& block)
{
    if (!block.hasProperty(QTextFormat::BlockAlignment))
        return std::nullopt;
    Qt::Alignment align = block.alignment();
    if (align & Qt::AlignHCenter)
        return TextAlign::Center;
    if (align & Qt::AlignRight)
        return TextAlign::Right;
    if (align & Qt::AlignJustify)
        return TextAlign::Justify;
    return TextAlign::Left;
}

} // namespace

StyledText StyledText::plain(const QString& text, const TextFormat& format)
{
    StyledText styled;
    styled.text = normalizedBreaks(text);
    // Empty text gets a run too, of length 0, so that formatAt() still finds the format.
    styled.runs.push_back({0, static_cast<int>(styled.text.size()), format});
    return styled;
}

StyledText StyledText::fromHtml(const QString& html, const TextFormat& base)
{
    ClosedDocument document;
    // The pre-wrap style keeps spaces and line breaks that HTML would otherwise fold together.
    document.setHtml("<html><body style=\"white-space:pre-wrap\">" + withPixelFontSizes(html) + "</body></html>");
    StyledText styled;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) {
            int at = static_cast<int>(styled.text.size());
            // The break between two blocks is a run of its own with the format of the character
            // before it. Paragraphs "ab" and "c" give the text "ab\nc" and runs of length 2, 1 and
            // 1.
            styled.runs.push_back({at, 1, at > 0 ? styled.formatAt(at - 1) : base});
            styled.text += '\n';
        }
        std::optional<TextAlign> align = alignOf(block.blockFormat());
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextFragment span = fragment.fragment();
            // Pictures the text names are never loaded, so they take no place either.
            if (!span.isValid() || span.charFormat().isImageFormat())
                continue;
            // A line break inside a block arrives as QChar::LineSeparator and becomes '\n' here.
            // The run's length is taken after this step, so it fits the text that is appended.
            QString text = normalizedBreaks(span.text());
            TextFormat format = base.overlaid(formatOf(span.charFormat()));
            if (align)
                format.align = align;
            styled.runs.push_back({static_cast<int>(styled.text.size()), static_cast<int>(text.size()), format});
            styled.text += text;
        }
    }
    std::erase_if(styled.runs, [](const Run& run) { return run.length == 0; });
    if (styled.runs.empty())
        styled.runs.push_back({0, 0, base});
    return styled;
}

// Rebuilds the runs, cutting each one that overlaps the range into up to three parts. One run of
// length 6 with begin 2 and end 4 becomes three of length 2, with the new format on the middle
// one. Bounds outside the text are clamped, and an empty range changes no format.
void StyledText::applyFormat(const TextFormat& format, int begin, int end)
{
    int size = static_cast<int>(text.size());
    begin = std::clamp(begin, 0, size);
    end = std::clamp(end, begin, size);
    std::vector<Run> result;
    for (const Run& run : runs) {
        int runEnd = run.start + run.length;
        int from = std::max(run.start, begin);
        int to = std::min(runEnd, end);
        if (from >= to) {
            result.push_back(run);
            continue;
        }
        if (from > run.start)
            result.push_back({run.start, from - run.start, run.format});
        result.push_back({from, to - from, run.format.overlaid(format)});
        if (to < runEnd)
            result.push_back({to, runEnd - to, run.format});
    }
    runs = std::move(result);
}

// An index that lies in no run, such as the end of the text or a place in empty text, gets the
// last run's format.
TextFormat StyledText::formatAt(int index) const
{
    for (const Run& run : runs)
        if (index >= run.start && index < run.start + run.length)
            return run.format;
    return runs.empty() ? TextFormat::defaults() : runs.back().format;
}

} // namespace tivora::platform::ui
