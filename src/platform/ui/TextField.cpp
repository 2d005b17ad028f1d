/*
 * Lays out, measures and paints formatted text without a widget. content_ holds the text and its
 * runs; layout_ is made from them on demand, and the measurements, line queries and painting all
 * read it. Setters that affect the lines drop layout_, and the next call of layout() takes an
 * equal one from TextLayoutCache or makes it. With auto-size the field's own size comes from the
 * layout too, so even width() can trigger one.
 */
#include "platform/ui/TextField.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

namespace tivora::platform::ui {

namespace {

// Wide enough for any line that is not wrapped.
constexpr double UNBOUNDED = 1.0e6;

QString escaped(const QString& text)
{
    // Escaping comes first; done afterwards, it would escape the break tags as well.
    QString html = text.toHtmlEscaped();
    html.replace('\n', "<br>");
    return html;
}

// Room at the left of a paragraph's lines, the bullet's included.
double leftOf(const TextFormat& paragraph)
{
    // The bullet takes as much room as the font size: a block indent of 10, a left margin of 5 and
    // a bullet at size 12 give 27.
    double left = paragraph.blockIndent.value_or(0) + paragraph.leftMargin.value_or(0);
    if (paragraph.bullet.value_or(false))
        left += paragraph.size.value_or(12);
    return left;
}

} // namespace

TextField::TextField() : DisplayObject(Kind::Text), defaultFormat_(TextFormat::defaults())
{
    content_ = StyledText::plain(QString(), defaultFormat_);
}

TextField::~TextField() = default;

void TextField::changed()
{
    contentGeometryChanging();
    layout_.reset();
    update();
}

void TextField::setText(const QString& text)
{
    // Without this, htmlText() would go on returning the HTML of the former text.
    html_.reset();
    content_ = StyledText::plain(text, defaultFormat_);
    changed();
}

QString TextField::htmlText() const
{
    return html_ ? *html_ : escaped(content_.text);
}

void TextField::setHtmlText(const QString& html)
{
    html_ = html;
    content_ = StyledText::fromHtml(html, defaultFormat_);
    changed();
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    // Counts for text set from now on. The present text keeps its formats, so the layout stays
    // valid.
    defaultFormat_ = TextFormat::defaults().overlaid(format);
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    int size = static_cast<int>(content_.text.size());
    // A negative begin stands for the start of the text and a negative end for its end.
    content_.applyFormat(format, begin < 0 ? 0 : begin, end < 0 ? size : end);
    changed();
}

QRgb TextField::textColor() const
{
    return content_.formatAt(0).color.value_or(0);
}

void TextField::setTextColor(QRgb color)
{
    TextFormat colour;
    colour.color = color & 0xFFFFFF;
    // The colour goes into the default as well, so that text set later has it too.
    defaultFormat_ = defaultFormat_.overlaid(colour);
    setTextFormat(colour);
}

void TextField::setAutoSize(AutoSize autoSize)
{
    if (autoSize == autoSize_)
        return;
    autoSize_ = autoSize;
    changed();
}

void TextField::setWordWrap(bool wrap)
{
    if (wrap == wordWrap_)
        return;
    wordWrap_ = wrap;
    changed();
}

double TextField::availableWidth() const
{
    // Only a field that sizes itself to unwrapped lines is unbounded. One without word wrap but
    // with a fixed box still reports its width, which alignment needs.
    if (!wordWrap_ && autoSize_ == AutoSize::Left)
        return UNBOUNDED;
    return std::max(0.0, boxWidth_ - 2 * GUTTER);
}

const LaidOutText& TextField::layout() const
{
    if (layout_)
        return *layout_;
    // The cache key is all that layOut() reads: the content, the available width and the wrap
    // flag. Anything new that influences the lines has to join the key, or fields would get each
    // other's layouts.
    const double available = availableWidth();
    layout_ = TextLayoutCache::find(content_, available, wordWrap_);
    if (!layout_) {
        auto made = std::make_shared<LaidOutText>();
        layOut(*made);
        layout_ = made;
        TextLayoutCache::store(content_, available, wordWrap_, layout_);
    }
    return *layout_;
}

void TextField::layOut(LaidOutText& into) const
{
    const QString& text = content_.text;
    double available = availableWidth();
    double y = 0;
    double lastLeading = 0;
    int start = 0;
    // One turn per paragraph, with `end` at its '\n' or at the end of the text. "ab\n" gives two
    // paragraphs, the second one empty, and empty text gives one, so there is a paragraph in every
    // case.
    for (;;) {
        int end = static_cast<int>(text.indexOf('\n', start));
        if (end < 0)
            end = static_cast<int>(text.size());
        TextFormat paragraph = content_.formatAt(start);
        auto layout = std::make_unique<QTextLayout>(text.mid(start, end - start), paragraph.qfont());
        QList<QTextLayout::FormatRange> ranges;
        for (const StyledText::Run& run : content_.runs) {
            // Runs count from the start of the text, ranges from the start of the paragraph. A run
            // from 3 to 9 in a paragraph from 5 to 12 becomes a range at 0 of length 4.
            int from = std::max(run.start, start);
            int to = std::min(run.start + run.length, end);
            if (from >= to)
                continue;
            QTextCharFormat chars;
            chars.setFont(run.format.qfont(), QTextCharFormat::FontPropertiesAll);
            chars.setForeground(QColor(run.format.color.value_or(0)));
            ranges.push_back({from - start, to - from, chars});
        }
        layout->setFormats(ranges);
        QTextOption option;
        option.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        // A field that sizes itself to a line has no room to align it in.
        bool unbounded = available >= UNBOUNDED;
        option.setAlignment(unbounded ? Qt::AlignLeft : alignmentOf(paragraph.align.value_or(TextAlign::Left)));
        option.setUseDesignMetrics(true);
        if (paragraph.tabStops && !paragraph.tabStops->empty()) {
            QList<qreal> tabs;
            for (int stop : *paragraph.tabStops)
                tabs.push_back(stop);
            option.setTabArray(tabs);
        }
        layout->setTextOption(option);
        layout->setCacheEnabled(true);

        double left = leftOf(paragraph);
        double right = paragraph.rightMargin.value_or(0);
        double indent = paragraph.indent.value_or(0);
        double leading = paragraph.leading.value_or(0);
        layout->beginLayout();
        for (bool first = true;; first = false) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            double offset = left + (first ? indent : 0);
            // The width has to be set before anything is measured, because it decides how much
            // text the line takes. It is at least 1, even where margins use up the box.
            line.setLineWidth(unbounded ? UNBOUNDED : std::max(1.0, available - offset - right));
            // Positions include the gutter and the paragraph's offset, which is why paintContent()
            // can draw every paragraph at the origin.
            line.setPosition(QPointF(GUTTER + offset, GUTTER + y));
            double height = line.ascent() + line.descent();
            double natural = line.naturalTextWidth();
            // The start is an index into the whole text. The top is stored without the gutter,
            // which whoever draws at it has to add.
            into.lines.push_back({start + line.textStart(),
                                  line.textLength(),
                                  {GUTTER + offset, natural, height + leading, line.ascent(), line.descent(), leading},
                                  y});
            into.textWidth = std::max(into.textWidth, offset + natural + right);
            y += height + leading;
            // Leading is added below each line, and the last one is taken off at the end: two
            // lines of height 12 with leading 2 bring y to 28 and textHeight to 26.
            lastLeading = leading;
        }
        layout->endLayout();
        into.paragraphs.push_back(std::move(layout));
        if (end >= text.size())
            break;
        start = end + 1;
    }
    // No space below the last line; an empty field has no text to measure.
    into.textHeight = text.isEmpty() ? 0 : y - lastLeading;
    if (text.isEmpty())
        into.textWidth = 0;
}

double TextField::textWidth() const
{
    return layout().textWidth;
}

double TextField::textHeight() const
{
    return layout().textHeight;
}

int TextField::numLines() const
{
    return static_cast<int>(layout().lines.size());
}

LineMetrics TextField::lineMetrics(int line) const
{
    const auto& lines = layout().lines;
    // A line out of range gives empty metrics here, -1 as its offset and 0 as its length.
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return {};
    return lines[static_cast<std::size_t>(line)].metrics;
}

int TextField::lineOffset(int line) const
{
    const auto& lines = layout().lines;
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return -1;
    return lines[static_cast<std::size_t>(line)].start;
}

int TextField::lineLength(int line) const
{
    const auto& lines = layout().lines;
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return 0;
    // In "ab\ncd" the first line has length 3 with its break and the second has 2. A line that
    // ends by wrapping counts no break.
    const LaidOutText::Line& found = lines[static_cast<std::size_t>(line)];
    // The line break belongs to the line it ends.
    bool broken =
        found.start + found.length < content_.text.size() && content_.text[found.start + found.length] == '\n';
    return found.length + (broken ? 1 : 0);
}

QString TextField::lineText(int line) const
{
    // A line out of range asks for 0 characters at -1, which yields an empty string.
    return content_.text.mid(lineOffset(line), lineLength(line));
}

// Covers the first line alone, where a position in the line is also one in the text; positions
// outside it give -1. The line's own x is subtracted, so the result excludes gutter and indents.
double TextField::cursorToX(int position) const
{
    const LaidOutText& laid = layout();
    if (laid.lines.empty() || laid.paragraphs.empty() || position < 0 || position > laid.lines.front().length)
        return -1;
    const LaidOutText::Line& first = laid.lines.front();
    QTextLine line = laid.paragraphs.front()->lineAt(0);
    return line.cursorToX(position) - first.metrics.x;
}

double TextField::width() const
{
    return contentRect().width() * scaleX();
}

double TextField::height() const
{
    return contentRect().height() * scaleY();
}

void TextField::setWidth(double width)
{
    contentGeometryChanging();
    boxWidth_ = scaleX() != 0 ? width / scaleX() : width;
    // The width decides where lines wrap and align, so the layout has to go. setHeight() keeps it,
    // since no line depends on the height.
    layout_.reset();
    update();
}

void TextField::setHeight(double height)
{
    contentGeometryChanging();
    boxHeight_ = scaleY() != 0 ? height / scaleY() : height;
    update();
}

QRectF TextField::contentRect() const
{
    double width = boxWidth_;
    double height = boxHeight_;
    // Without word wrap both sides follow the text. With it the width stays as set, since the
    // lines wrap to it, and only the height follows.
    if (autoSize_ == AutoSize::Left) {
        if (!wordWrap_)
            width = textWidth() + 2 * GUTTER;
        height = textHeight() + 2 * GUTTER;
    }
    return {0, 0, width, height};
}

void TextField::paintContent(QPainter& painter) const
{
    const LaidOutText& laid = layout();
    painter.save();
    painter.setClipRect(contentRect(), Qt::IntersectClip);
    int start = 0;
    std::size_t line = 0;
    for (const auto& paragraph : laid.paragraphs) {
        TextFormat format = content_.formatAt(start);
        // The bullet stands in the room that leftOf() adds for it, on the baseline of the
        // paragraph's first line.
        if (format.bullet.value_or(false) && line < laid.lines.size()) {
            const LaidOutText::Line& first = laid.lines[line];
            painter.setFont(format.qfont());
            painter.setPen(QColor(format.color.value_or(0)));
            double x = GUTTER + format.blockIndent.value_or(0) + format.leftMargin.value_or(0);
            painter.drawText(QPointF(x, GUTTER + first.top + first.metrics.ascent), QString(QChar(0x2022)));
        }
        paragraph->draw(&painter, QPointF());
        // `line` and `start` move on together to the next paragraph's first line and first
        // character. The 1 is for the '\n' that no paragraph contains: in "ab\ncd" the second
        // starts at 3.
        line += static_cast<std::size_t>(paragraph->lineCount());
        start += static_cast<int>(paragraph->text().size()) + 1;
    }
    painter.restore();
}

} // namespace tivora::platform::ui
