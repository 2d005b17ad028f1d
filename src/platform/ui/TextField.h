#pragma once

#include <QString>
#include <memory>

#include "platform/ui/DisplayObject.h"
#include "platform/ui/StyledText.h"
#include "platform/ui/TextFormat.h"
#include "platform/ui/TextLayoutCache.h"

namespace tivora::platform::ui {

// Text that is shown, not edited: laid out and painted by the app. The text sits 2
// pixels inside the field's box on every side (the gutter), so a field sized to its
// text is textWidth + 4 by textHeight + 4. Text outside the box is cut off.
class TextField : public DisplayObject
{
public:
    static constexpr double GUTTER = 2;

    // "left": the box grows to the right to fit the text (and down to fit its lines).
    enum class AutoSize { None, Left };

    TextField();
    ~TextField() override;

    QString text() const { return content_.text; }
    // Line breaks ("\n", "\r") start new lines. The text takes the default format.
    void setText(const QString& text);
    // The HTML last given, or the text as HTML.
    QString htmlText() const;
    void setHtmlText(const QString& html);

    // The format of text set from now on; unset fields take the defaults.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Lays `format` over the characters from `begin` up to `end` (-1: the whole text).
    void setTextFormat(const TextFormat& format, int begin = -1, int end = -1);
    TextFormat textFormatAt(int index) const { return content_.formatAt(index); }
    QRgb textColor() const;
    // The colour of the whole text, and of text set later.
    void setTextColor(QRgb color);

    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize autoSize);
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline) { multiline_ = multiline; }
    bool wordWrap() const { return wordWrap_; }
    // Lines break at word boundaries within the box's width.
    void setWordWrap(bool wrap);
    bool selectable() const { return selectable_; }
    void setSelectable(bool selectable) { selectable_ = selectable; }
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool embedded) { embedFonts_ = embedded; }

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    LineMetrics lineMetrics(int line) const;
    // The index of the first character of a line, and how many it holds.
    int lineOffset(int line) const;
    int lineLength(int line) const;
    QString lineText(int line) const;
    // How far from the start of the first line the character at `position` begins
    // (the first line's width for its end), as laid out; -1 for a position outside it.
    double cursorToX(int position) const;

    // The box; a field that sizes itself changes it as its text changes.
    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

    QRectF contentRect() const override;
    void paintContent(QPainter& painter) const override;

private:
    void changed();
    const LaidOutText& layout() const;
    void layOut(LaidOutText& into) const;
    double availableWidth() const;

    StyledText content_;
    std::optional<QString> html_;
    TextFormat defaultFormat_;
    AutoSize autoSize_ = AutoSize::None;
    bool multiline_ = false;
    bool wordWrap_ = false;
    bool selectable_ = true;
    bool embedFonts_ = false;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    mutable std::shared_ptr<const LaidOutText> layout_;
};

} // namespace tivora::platform::ui
