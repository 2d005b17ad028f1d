/*
 * Shows one text through a painted field or, while editable, through an editor that takes its
 * place. text_ is the copy both are filled from, and each edit is written back to it before
 * "change" is announced. showFormat merges defaults, styles and colour override and gives the
 * result to the painted, editing and measuring fields. The painted field is kept filled even while
 * hidden, because the text's size is read from it.
 */
#include "platform/ui/components/StyleableTextField.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/styles/IStyleClient.h"
#include "platform/ui/styles/TextStyles.h"

namespace tivora::platform::ui {

namespace {

// What a masked text shows: one bullet a character.
QString shown(const QString& text, bool password)
{
    return password ? QString(text.size(), QChar(0x2022)) : text;
}

} // namespace

StyleableTextField::StyleableTextField()
{
    auto painted = std::make_unique<TextField>();
    painted->setSelectable(false);
    // Presses go to what the text stands on.
    painted->setMouseEnabled(false);
    painted_ = addChild(std::move(painted));
    showFormat();
}

StyleableTextField::~StyleableTextField() = default;

QString StyleableTextField::text() const
{
    return editor_ ? editor_->text() : text_;
}

void StyleableTextField::setText(const QString& text)
{
    text_ = text;
    if (editor_)
        editor_->setText(text);
    painted_->setText(shown(text_, password_));
}

void StyleableTextField::setStyleName(const IStyleClient* client)
{
    styleName_ = client;
    commitStyles();
}

void StyleableTextField::commitStyles()
{
    format_ = styleName_ ? textFormatOf(*styleName_) : TextFormat();
    colorOverride_.reset();
    showFormat();
}

void StyleableTextField::setTextColor(QRgb color)
{
    // Only the colour bits are kept: 0xFF336699 becomes 0x336699.
    colorOverride_ = color & 0xFFFFFF;
    showFormat();
}

void StyleableTextField::showFormat()
{
    // Defaults lie at the bottom, the client's styles over them, and the colour override wins over
    // both.
    TextFormat full = TextFormat::defaults().overlaid(format_);
    if (colorOverride_)
        full.color = colorOverride_;
    painted_->setDefaultTextFormat(full);
    painted_->setText(shown(text_, password_));
    if (editor_)
        editor_->setTextFormat(full);
    if (scratch_)
        scratch_->setDefaultTextFormat(full);
}

void StyleableTextField::setEditable(bool editable)
{
    // Past this check the value really changes, so the else branch has an editor to remove and
    // listeners hear of no repeated value.
    if (editable == this->editable())
        return;
    if (editable) {
        // The editor is told about multiple lines only here; setMultiline does not reach an editor
        // that already exists.
        auto editor = std::make_unique<TextEditor>(multiline_);
        editor->setText(text_);
        editor->setDisplayAsPassword(password_);
        editor->setMaxChars(maxChars_);
        editor->setAutoCapitalize(capitalize_);
        editor_ = addChild(std::move(editor));
        // Listening starts after the editor was filled, so its initial text is not announced as an
        // edit.
        changes_ = editor_->listen(TextEditor::CHANGE, [this](events::Event&) {
            text_ = editor_->text();
            painted_->setText(shown(text_, password_));
            announce(CHANGE);
        });
        enters_ = editor_->listen(TextEditor::ENTER, [this](events::Event&) { announce(ENTER); });
        painted_->setVisible(false);
    } else {
        // The text is saved and both subscriptions are dropped while the editor still exists.
        text_ = editor_->text();
        changes_.reset();
        enters_.reset();
        removeChild(editor_);
        painted_->setVisible(true);
    }
    // A new editor has neither format nor size yet; it gets both before listeners are told.
    showFormat();
    sizeContent();
    announce(EDITABLE_CHANGED);
}

void StyleableTextField::setMultiline(bool multiline)
{
    multiline_ = multiline;
    painted_->setMultiline(multiline);
    painted_->setWordWrap(multiline);
}

void StyleableTextField::setDisplayAsPassword(bool password)
{
    password_ = password;
    if (editor_)
        editor_->setDisplayAsPassword(password);
    painted_->setText(shown(text_, password_));
}

void StyleableTextField::setMaxChars(int count)
{
    // A negative count becomes 0.
    maxChars_ = std::max(count, 0);
    if (editor_)
        editor_->setMaxChars(maxChars_);
}

void StyleableTextField::setAutoCapitalize(bool capitalize)
{
    capitalize_ = capitalize;
    if (editor_)
        editor_->setAutoCapitalize(capitalize);
}

double StyleableTextField::textWidth() const
{
    return painted_->textWidth();
}

double StyleableTextField::textHeight() const
{
    return painted_->textHeight();
}

double StyleableTextField::measureTextHeight(const QString& sample) const
{
    // The measuring field is made on first use with the painted field's format, and showFormat
    // keeps it current afterwards. Measuring in a separate field leaves the shown text alone.
    if (!scratch_) {
        auto& scratch = const_cast<std::unique_ptr<TextField>&>(scratch_);
        scratch = std::make_unique<TextField>();
        scratch->setDefaultTextFormat(painted_->defaultTextFormat());
    }
    scratch_->setText(sample);
    return scratch_->textHeight();
}

double StyleableTextField::getPreferredBoundsWidth(bool) const
{
    // Rounded up so the text is not cut by a fraction: with 2-pixel gutters, a text 50.3 wide
    // gives 54.3, so 55.
    return std::ceil(textWidth() + WIDTH_PADDING);
}

double StyleableTextField::getPreferredBoundsHeight(bool) const
{
    // An empty field keeps the height of a line, so an input does not collapse.
    double text = text_.isEmpty() ? measureTextHeight(QStringLiteral("Wj")) : textHeight();
    return std::ceil(text + HEIGHT_PADDING);
}

void StyleableTextField::setLayoutBoundsSize(double width, double height, bool postLayoutTransform)
{
    LightElement::setLayoutBoundsSize(width, height, postLayoutTransform);
    sizeContent();
}

void StyleableTextField::sizeContent()
{
    double width = layoutWidth();
    double height = layoutHeight();
    // NaN in either direction means there is no full layout size to apply, so the fields keep the
    // sizes they have.
    if (std::isnan(width) || std::isnan(height))
        return;
    painted_->setWidth(width);
    painted_->setHeight(height);
    if (editor_) {
        editor_->setWidth(width);
        editor_->setHeight(height);
    }
}

void StyleableTextField::stylesRegenerated()
{
    commitStyles();
}

void StyleableTextField::announce(const char* type)
{
    events::Event event(type);
    dispatchEvent(event);
}

} // namespace tivora::platform::ui
