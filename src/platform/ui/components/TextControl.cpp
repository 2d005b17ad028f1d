/*
 * Stores a control's text, prompt and input settings and mirrors them onto the text fields of the
 * attached skin. Setters store first and then push, so values hold with or without a skin;
 * skinPartFound replays them on a new display, and skinPartLost saves the text before letting go.
 * Edits return through the display's "change", which updates the text and requests a new skin
 * state before the control announces its own.
 */
#include "platform/ui/components/TextControl.h"

#include "platform/ui/core/ITargetedSkin.h"

namespace tivora::platform::ui {

TextControl::TextControl(bool multiline) : multiline_(multiline)
{
    setFocusable(true);
}

QString TextControl::text() const
{
    return textDisplay_ ? textDisplay_->text() : text_;
}

void TextControl::setText(const QString& text)
{
    text_ = text;
    if (textDisplay_)
        textDisplay_->setText(text);
    invalidateSkinState();
}

void TextControl::setPrompt(const QString& prompt)
{
    prompt_ = prompt;
    if (promptDisplay_)
        promptDisplay_->setText(prompt);
    invalidateSkinState();
}

void TextControl::setMaxChars(int count)
{
    maxChars_ = std::max(count, 0);
    applyToDisplay();
    invalidateSize();
}

void TextControl::setDisplayAsPassword(bool password)
{
    // Masking applies to a single line only; for a multiline control the stored value is false
    // whatever was asked.
    displayAsPassword_ = password && !multiline_;
    applyToDisplay();
}

void TextControl::setEditable(bool editable)
{
    editable_ = editable;
    applyToDisplay();
}

void TextControl::setAutoCapitalize(bool capitalize)
{
    autoCapitalize_ = capitalize;
    applyToDisplay();
}

void TextControl::setEnabled(bool enabled)
{
    // The base class goes first, because applyToDisplay reads enabled().
    SkinnableComponent::setEnabled(enabled);
    applyToDisplay();
}

DisplayObject* TextControl::focusTarget()
{
    // An editor exists only while typing is possible; otherwise the control itself takes the
    // focus.
    if (textDisplay_ && textDisplay_->editor())
        return textDisplay_->editor();
    return this;
}

std::string TextControl::getCurrentSkinState() const
{
    // With a prompt set, an enabled empty control gives "normalWithPrompt"; after one typed
    // character it gives "normal".
    std::string state = enabled() ? "normal" : "disabled";
    if (!prompt_.isEmpty() && text().isEmpty())
        state += "WithPrompt";
    return state;
}

void TextControl::applyToDisplay()
{
    if (!textDisplay_)
        return;
    textDisplay_->setMultiline(multiline_);
    textDisplay_->setDisplayAsPassword(displayAsPassword_);
    textDisplay_->setMaxChars(maxChars_);
    textDisplay_->setAutoCapitalize(autoCapitalize_);
    // Comes last, because this may create the editor, which takes its line mode and other settings
    // from the field at that moment.
    textDisplay_->setEditable(editable_ && enabled());
}

void TextControl::skinPartFound(const std::string& name, DisplayObject& part)
{
    SkinnableComponent::skinPartFound(name, part);
    if (name == "textDisplay") {
        textDisplay_ = dynamic_cast<StyleableTextField*>(&part);
        if (!textDisplay_)
            return;
        // The text goes in before the display becomes editable and before listening starts, so an
        // editor opens with it and no "change" results.
        textDisplay_->setText(text_);
        applyToDisplay();
        changes_ = textDisplay_->listen(StyleableTextField::CHANGE, [this](events::Event&) {
            text_ = textDisplay_->text();
            invalidateSkinState();
            events::Event changed(CHANGE);
            dispatchEvent(changed);
        });
        enters_ = textDisplay_->listen(StyleableTextField::ENTER, [this](events::Event&) {
            if (multiline_)
                return;
            events::Event entered(ENTER);
            dispatchEvent(entered);
        });
    } else if (name == "promptDisplay") {
        promptDisplay_ = dynamic_cast<StyleableTextField*>(&part);
        if (promptDisplay_)
            promptDisplay_->setText(prompt_);
    }
}

void TextControl::skinPartLost(const std::string& name, DisplayObject& part)
{
    if (name == "textDisplay" && &part == textDisplay_) {
        // Saved so that the next skin's display starts with what the user typed.
        text_ = textDisplay_->text();
        changes_.reset();
        enters_.reset();
        textDisplay_ = nullptr;
    } else if (name == "promptDisplay" && &part == promptDisplay_) {
        promptDisplay_ = nullptr;
    }
    SkinnableComponent::skinPartLost(name, part);
}

void TextControl::updateDisplayList(double width, double height)
{
    SkinnableComponent::updateDisplayList(width, height);
    placeErrorSkin(width, height);
}

void TextControl::placeErrorSkin(double width, double height)
{
    // Made once, in the first layout with a real size; later passes reuse it.
    if (!errorSkin_ && width > 0 && height > 0)
        if (const ClassReference* errorClass = getStyle("errorSkin").classReference())
            if (std::unique_ptr<DisplayObject> made = errorClass->create()) {
                // The cast is done while made still holds the object, as the move below empties
                // it.
                auto* targeted = dynamic_cast<ITargetedSkin*>(made.get());
                errorSkin_ = addChild(std::move(made));
                if (targeted)
                    targeted->setTarget(this);
            }
    if (errorSkin_) {
        // Raised to the top in each layout pass, so it stays above the other children. The error
        // text is read here too, so a change of it shows with the next pass.
        setChildIndex(errorSkin_, numChildren() - 1);
        errorSkin_->setVisible(!errorString().isEmpty());
    }
}

} // namespace tivora::platform::ui
