#pragma once

#include <QString>

#include "platform/ui/DisplayObject.h"
#include "platform/ui/TextFormat.h"

class QGraphicsProxyWidget;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tivora::platform::ui {

// Text the user edits: a transparent line edit (or, multi-line, a plain text edit)
// inside the display list, so it clips, fades and slides with the objects around it.
// Presses on it go through the stage's dispatch first, then to the widget.
//
// Events (not bubbling): "change" when the user changes the text, "enter" when the
// user presses Enter in a single-line input, "focusIn" and "focusOut". A line break
// typed or pasted into a single-line input becomes a blank.
class TextEditor : public DisplayObject
{
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ENTER = "enter";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    explicit TextEditor(bool multiline = false);
    ~TextEditor() override;

    bool multiline() const { return plain_ != nullptr; }
    QString text() const;
    // Announces no "change".
    void setText(const QString& text);
    // Shown while the text is empty.
    QString prompt() const;
    void setPrompt(const QString& prompt);
    // Single-line inputs only.
    void setDisplayAsPassword(bool password);
    // 0: no limit. Neither kind grows past it, pasted text included.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count);
    void setEditable(bool editable);
    // Asks the soft keyboard to start each sentence with a capital.
    void setAutoCapitalize(bool capitalize);
    // The font, colour and alignment of the text.
    void setTextFormat(const TextFormat& format);

    double width() const override;
    double height() const override;
    void setWidth(double width) override;
    void setHeight(double height) override;

    QRectF contentRect() const override;
    // Draws the widget where no scene does (drawing into a bitmap).
    void paintContent(QPainter& painter) const override;

    QWidget& widget() const;
    // Gives the text the keyboard, or takes it away; the stage's focus calls it.
    void takeKeyboard(bool take);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce(const char* type);
    void resizeWidget();
    // Cuts what the user just put in beyond the maximum; whether anything was cut.
    bool cutToMaxChars();

    QGraphicsProxyWidget* proxy_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    QString prompt_;
    double boxWidth_ = 100;
    double boxHeight_ = 24;
    int maxChars_ = 0;
    bool settingText_ = false;
};

} // namespace tivora::platform::ui
