/*
 * Puts an editable Qt widget, one-line or multi-line, into the scene through a proxy item and
 * reports its edits and focus as events. The constructor sets either line_ or plain_, and the
 * other methods branch on line_ to reach the right one. Edits come in through Qt signals and focus
 * through the event filter; both leave through announce(). The size is kept unscaled in boxWidth_
 * and boxHeight_, which resizeWidget() hands to the proxy.
 */
#include "platform/ui/TextInput.h"

#include <QFocusEvent>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

#include "platform/ui/Stage.h"

namespace tivora::platform::ui {

namespace {

// Clears both the background flags and the palette colours, so that what lies behind the input
// shows through. The zero minimum lets the box shrink below the widget's usual least size.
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

} // namespace

TextInput::TextInput(bool multiline) : DisplayObject(Kind::Input), proxy_(new QGraphicsProxyWidget(this))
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
        // textChanged also fires when setText() replaces the text, so settingText_ keeps that from
        // being announced as a CHANGE.
        QObject::connect(plain_, &QPlainTextEdit::textChanged, this, [this] {
            if (!settingText_)
                announce(CHANGE);
        });
        widget = plain_;
    } else {
        line_ = new QLineEdit();
        line_->setFrame(false);
        // textEdited, unlike textChanged, stays silent when the program sets the text, so no flag
        // is needed here.
        QObject::connect(line_, &QLineEdit::textEdited, this, [this] { announce(CHANGE); });
        QObject::connect(line_, &QLineEdit::returnPressed, this, [this] { announce(ENTER); });
        widget = line_;
    }
    makeTransparent(*widget);
    widget->installEventFilter(this);
    proxy_->setWidget(widget); // takes it
    proxy_->setAutoFillBackground(false);
    proxy_->setMinimumSize(0, 0);
    setTextFormat(TextFormat::defaults());
    resizeWidget();
}

TextInput::~TextInput()
{
    // The filter goes first: deleting the proxy deletes the widget it owns, and events sent
    // meanwhile would reach an input half torn down.
    widget().removeEventFilter(this);
    delete proxy_;
}

QWidget& TextInput::widget() const
{
    return line_ ? static_cast<QWidget&>(*line_) : static_cast<QWidget&>(*plain_);
}

QString TextInput::text() const
{
    return line_ ? line_->text() : plain_->toPlainText();
}

void TextInput::setText(const QString& text)
{
    settingText_ = true;
    if (line_) {
        line_->setText(text);
        // A new text shows from its start, not scrolled to its end.
        line_->setCursorPosition(0);
    } else {
        plain_->setPlainText(text);
    }
    settingText_ = false;
}

QString TextInput::prompt() const
{
    return prompt_;
}

void TextInput::setPrompt(const QString& prompt)
{
    prompt_ = prompt;
    if (line_)
        line_->setPlaceholderText(prompt);
    else
        plain_->setPlaceholderText(prompt);
}

// Has no effect on a multi-line input, as QPlainTextEdit has no echo mode.
void TextInput::setDisplayAsPassword(bool password)
{
    if (line_)
        line_->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
}

void TextInput::setMaxChars(int count)
{
    // Zero or less gives 32767, QLineEdit's own default. A multi-line input ignores the limit.
    if (line_)
        line_->setMaxLength(count > 0 ? count : 32767);
}

void TextInput::setEditable(bool editable)
{
    if (line_)
        line_->setReadOnly(!editable);
    else
        plain_->setReadOnly(!editable);
}

void TextInput::setAutoCapitalize(bool capitalize)
{
    QWidget& input = widget();
    Qt::InputMethodHints hints = input.inputMethodHints();
    hints.setFlag(Qt::ImhPreferUppercase, capitalize);
    input.setInputMethodHints(hints);
}

void TextInput::setTextFormat(const TextFormat& format)
{
    // Starts from the defaults, not from the format set before, so a field left unset here goes
    // back to its default.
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

double TextInput::width() const
{
    return boxWidth_ * scaleX();
}

double TextInput::height() const
{
    return boxHeight_ * scaleY();
}

void TextInput::setWidth(double width)
{
    // Called while contentRect() still gives the old box, so it must stay ahead of the assignment.
    contentGeometryChanging();
    // `width` counts the scale, the box does not: 200 at scale 2 stores 100, and width() gives 200
    // again. At scale 0 there is nothing to divide by, so the value is stored as it is.
    boxWidth_ = scaleX() != 0 ? width / scaleX() : width;
    resizeWidget();
}

void TextInput::setHeight(double height)
{
    contentGeometryChanging();
    boxHeight_ = scaleY() != 0 ? height / scaleY() : height;
    resizeWidget();
}

void TextInput::resizeWidget()
{
    proxy_->setGeometry(QRectF(0, 0, boxWidth_, boxHeight_));
}

QRectF TextInput::contentRect() const
{
    return {0, 0, boxWidth_, boxHeight_};
}

void TextInput::paintContent(QPainter& painter) const
{
    // DrawChildren alone leaves out the widget's window background.
    widget().render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

void TextInput::takeKeyboard(bool take)
{
    if (take) {
        proxy_->setFocus(Qt::OtherFocusReason);
        widget().setFocus(Qt::OtherFocusReason);
    } else if (widget().hasFocus() || proxy_->hasFocus()) {
        proxy_->clearFocus();
        widget().clearFocus();
    }
}

void TextInput::announce(const char* type)
{
    events::Event event(type);
    dispatchEvent(event);
}

bool TextInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &widget())
        return false;
    if (event->type() == QEvent::FocusIn) {
        // Brings the stage in step when the widget got the focus by itself, as from a click. The
        // check leaves alone a stage whose focus is already this input.
        if (stage() && stage()->focus() != this)
            stage()->setFocus(this);
        announce(FOCUS_IN);
    } else if (event->type() == QEvent::FocusOut) {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The window going to the background keeps the focus where it is.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && stage() &&
            stage()->focus() == this)
            stage()->setFocus(nullptr);
        // Announced whatever the reason, even when the stage keeps its focus here.
        announce(FOCUS_OUT);
    }
    return false;
}

} // namespace tivora::platform::ui
