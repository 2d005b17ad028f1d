/*
 * Puts a Qt line edit or plain text edit into the display list through a proxy widget that is a
 * child of this object. The constructor sets one of line_ and plain_, and the other methods branch
 * on which it is. Signals of the widget come out as this object's events. Focus runs both ways:
 * takeKeyboard() passes it to the widget, and the event filter tells the stage when the widget
 * gains or loses it.
 */
#include "platform/ui/TextEditor.h"

#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>

#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

namespace {

void makeTransparent(QWidget& widget)
{
    widget.setAttribute(Qt::WA_TranslucentBackground);
    widget.setAutoFillBackground(false);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    widget.setPalette(palette);
    widget.setMinimumSize(0, 0);
}

// One line takes no line break: each that arrives, typed or pasted ("\r\n" counts as
// one), becomes a blank.
class SingleLine final : public QValidator
{
public:
    using QValidator::QValidator;

    // Rewrites the input in place and accepts it in every case. The cursor moves back by one for
    // each "\r\n" before it: "a\r\nb" with the cursor at 4 becomes "a b" with the cursor at 3.
    // Single breaks keep their length, so `before` needs no replacement for them.
    State validate(QString& input, int& position) const override
    {
        if (!input.contains(QLatin1Char('\n')) && !input.contains(QLatin1Char('\r')))
            return Acceptable;
        QString before = input.left(position);
        input.replace(QLatin1String("\r\n"), QLatin1String(" "));
        input.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        before.replace(QLatin1String("\r\n"), QLatin1String(" "));
        position = static_cast<int>(before.size());
        return Acceptable;
    }
};

} // namespace

TextEditor::TextEditor(bool multiline) : DisplayObject(Kind::Input), proxy_(new QGraphicsProxyWidget(this))
{
    // The widget draws; the input itself only holds it.
    setFlag(ItemHasNoContents);
    QWidget* widget = nullptr;
    if (multiline) {
        plain_ = new QPlainTextEdit();
        plain_->setFrameShape(QFrame::NoFrame);
        plain_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain_->viewport()->setAutoFillBackground(false);
        // The painted text sits 2 pixels inside its box; the edited text does too.
        plain_->document()->setDocumentMargin(2);
        // textChanged also comes for changes made by code, which settingText_ filters out. The cut
        // runs before the event, so listeners read a text within the limit.
        QObject::connect(plain_, &QPlainTextEdit::textChanged, this, [this] {
            if (settingText_)
                return;
            cutToMaxChars();
            announce(CHANGE);
        });
        widget = plain_;
    } else {
        line_ = new QLineEdit();
        line_->setFrame(false);
        // QLineEdit sends returnPressed only for acceptable input; as this validator refuses
        // nothing, "enter" still comes.
        line_->setValidator(new SingleLine(line_));
        // textEdited comes for the user's edits and not for setText(), so no flag is needed here.
        QObject::connect(line_, &QLineEdit::textEdited, this, [this] { announce(CHANGE); });
        QObject::connect(line_, &QLineEdit::returnPressed, this, [this] { announce(ENTER); });
        widget = line_;
    }
    makeTransparent(*widget);
    widget->installEventFilter(this);
    proxy_->setWidget(widget); // takes it
    proxy_->setAutoFillBackground(false);
    // An explicit minimum of zero lets the box become smaller than the widget's own size hint.
    proxy_->setMinimumSize(0, 0);
    setTextFormat(TextFormat::defaults());
    resizeWidget();
}

TextEditor::~TextEditor()
{
    // Deleting the proxy deletes the widget with it. The filter goes first, so that no focus event
    // of that teardown is announced from a half-destroyed object.
    widget().removeEventFilter(this);
    delete proxy_;
}

QWidget& TextEditor::widget() const
{
    return line_ ? static_cast<QWidget&>(*line_) : static_cast<QWidget&>(*plain_);
}

QString TextEditor::text() const
{
    return line_ ? line_->text() : plain_->toPlainText();
}

void TextEditor::setText(const QString& text)
{
    settingText_ = true;
    if (line_) {
        line_->setText(text);
        // A new text shows from its start, not scrolled to its end.
        line_->setCursorPosition(0);
    } else {
        // The plain text edit has no maximum of its own, so the text is cut here; the line edit
        // applies its maximum length itself.
        plain_->setPlainText(maxChars_ > 0 ? text.left(maxChars_) : text);
    }
    settingText_ = false;
}

QString TextEditor::prompt() const
{
    return prompt_;
}

void TextEditor::setPrompt(const QString& prompt)
{
    prompt_ = prompt;
    if (line_)
        line_->setPlaceholderText(prompt);
    else
        plain_->setPlaceholderText(prompt);
}

void TextEditor::setDisplayAsPassword(bool password)
{
    if (line_)
        line_->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void TextEditor::setMaxChars(int count)
{
    maxChars_ = std::max(count, 0);
    // QLineEdit would take a maximum of 0 literally and hold no text, so "no limit" needs a large
    // number.
    if (line_)
        line_->setMaxLength(maxChars_ > 0 ? maxChars_ : 32767);
}

bool TextEditor::cutToMaxChars()
{
    if (!plain_ || maxChars_ == 0)
        return false;
    // characterCount() includes the document's closing paragraph separator, hence the 1. With a
    // maximum of 5, "abXYcde" counts 8 and has an excess of 2; with the cursor after a pasted
    // "XY", those two characters go and "abcde" is left.
    qsizetype excess = plain_->document()->characterCount() - 1 - maxChars_;
    if (excess <= 0)
        return false;
    // What the user just put in ends at the cursor: its tail goes.
    settingText_ = true;
    QTextCursor cursor = plain_->textCursor();
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(excess));
    cursor.removeSelectedText();
    plain_->setTextCursor(cursor);
    // The flag covers the removal, which raises textChanged again; without it the handler would
    // re-enter and announce a second "change".
    settingText_ = false;
    return true;
}

void TextEditor::setEditable(bool editable)
{
    if (line_)
        line_->setReadOnly(!editable);
    else
        plain_->setReadOnly(!editable);
}

void TextEditor::setAutoCapitalize(bool capitalize)
{
    QWidget& input = widget();
    Qt::InputMethodHints hints = input.inputMethodHints();
    hints.setFlag(Qt::ImhPreferUppercase, capitalize);
    input.setInputMethodHints(hints);
}

void TextEditor::setTextFormat(const TextFormat& format)
{
    // The format is laid over the defaults and not over the one set before, so whatever it leaves
    // out returns to its default.
    TextFormat full = TextFormat::defaults().overlaid(format);
    QWidget& input = widget();
    input.setFont(full.qfont());
    QPalette palette = input.palette();
    QColor color(full.color.value_or(0));
    palette.setColor(QPalette::Text, color);
    QColor faded = color;
    faded.setAlphaF(0.5f);
    palette.setColor(QPalette::PlaceholderText, faded);
    input.setPalette(palette);
    if (line_)
        line_->setAlignment(alignmentOf(full.align.value_or(TextAlign::Left)) | Qt::AlignVCenter);
}

double TextEditor::width() const
{
    // The box is kept unscaled, while widths and heights go in and out scaled: setWidth(200) at a
    // scale of 2 stores 100, and width() returns 200. At a scale of 0 the setters store the value
    // as it is, since they can't divide.
    return boxWidth_ * scaleX();
}

double TextEditor::height() const
{
    return boxHeight_ * scaleY();
}

void TextEditor::setWidth(double width)
{
    contentGeometryChanging();
    boxWidth_ = scaleX() != 0 ? width / scaleX() : width;
    resizeWidget();
}

void TextEditor::setHeight(double height)
{
    contentGeometryChanging();
    boxHeight_ = scaleY() != 0 ? height / scaleY() : height;
    resizeWidget();
}

void TextEditor::resizeWidget()
{
    proxy_->setGeometry(QRectF(0, 0, boxWidth_, boxHeight_));
}

QRectF TextEditor::contentRect() const
{
    return {0, 0, boxWidth_, boxHeight_};
}

void TextEditor::paintContent(QPainter& painter) const
{
    // DrawChildren alone leaves out the window background, so what is already painted shows
    // through.
    widget().render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void TextEditor::takeKeyboard(bool take)
{
    // Taking the keyboard away does nothing when this input does not have it, so another object's
    // focus is left alone.
    if (take) {
        proxy_->setFocus(Qt::OtherFocusReason);
        widget().setFocus(Qt::OtherFocusReason);
    } else if (widget().hasFocus() || proxy_->hasFocus()) {
        proxy_->clearFocus();
        widget().clearFocus();
    }
}

void TextEditor::announce(const char* type)
{
    events::Event event(type);
    dispatchEvent(event);
}

bool TextEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &widget())
        return false;
    if (event->type() == QEvent::FocusIn) {
        // The stage is told only if its focus is elsewhere. As the stage's focus calls
        // takeKeyboard(), this check keeps the two from calling each other in a circle.
        if (stage() && stage()->focus() != this)
            stage()->setFocus(this);
        announce(FOCUS_IN);
    } else if (event->type() == QEvent::FocusOut) {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The window going to the background keeps the focus where it is.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && stage() &&
            stage()->focus() == this)
            stage()->setFocus(nullptr);
        announce(FOCUS_OUT);
    }
    // The filter only listens: with false the widget still handles the event itself.
    return false;
}

} // namespace tivora::platform::ui
