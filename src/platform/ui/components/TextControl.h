#pragma once

#include <QPointer>
#include <QString>

#include "platform/ui/components/SkinnableComponent.h"
#include "platform/ui/components/StyleableTextField.h"

namespace tivora::platform::ui {

// A skinned control the user types into: the text display of its skin (the part
// "textDisplay", a styleable text field, editable while the control is editable and
// enabled) and a prompt (the part "promptDisplay") shown while the text is empty.
// Properties set before the skin exists are handed to it when it comes.
//
// Skin states: "normal", "disabled", "normalWithPrompt", "disabledWithPrompt".
// Events (not bubbling): "change" when the user edits the text, never for text set
// in code; "enter" (single line only) on Return.
// Styles: "skinClass"; "errorSkin", a class put over the control once it has a size
// and given the control as its target, shown while the control has an error text.
class TextControl : public SkinnableComponent
{
    TIVORA_STYLE_TYPE(TextControl, SkinnableComponent)

public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ENTER = "enter";

    bool multiline() const { return multiline_; }

    QString text() const;
    void setText(const QString& text);
    const QString& prompt() const { return prompt_; }
    void setPrompt(const QString& prompt);
    // 0: no limit; also cuts what is pasted.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int count);
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool password);
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    // Stored for the soft keyboard; the desktop has none.
    bool autoCapitalize() const { return autoCapitalize_; }
    void setAutoCapitalize(bool capitalize);
    void setEnabled(bool enabled) override;

    StyleableTextField* textDisplay() const { return textDisplay_; }
    StyleableTextField* promptDisplay() const { return promptDisplay_; }
    DisplayObject* errorSkin() const { return errorSkin_; }
    DisplayObject* focusTarget() override;

protected:
    explicit TextControl(bool multiline);

    std::string getCurrentSkinState() const override;
    void skinPartFound(const std::string& name, DisplayObject& part) override;
    void skinPartLost(const std::string& name, DisplayObject& part) override;
    void updateDisplayList(double width, double height) override;

private:
    void applyToDisplay();
    void placeErrorSkin(double width, double height);

    bool multiline_;
    QString text_;
    QString prompt_;
    int maxChars_ = 0;
    bool displayAsPassword_ = false;
    bool editable_ = true;
    bool autoCapitalize_ = false;
    QPointer<StyleableTextField> textDisplay_;
    QPointer<StyleableTextField> promptDisplay_;
    QPointer<DisplayObject> errorSkin_;
    events::Subscription changes_;
    events::Subscription enters_;
};

} // namespace tivora::platform::ui
