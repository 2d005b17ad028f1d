#pragma once

#include <QPointer>
#include <memory>

#include "platform/ui/components/StyleableTextField.h"
#include "platform/ui/skins/Skin.h"

namespace tivora::platform::ui {

// The skin of a text control: a border, the editable text display and, in the prompt
// states, the prompt display, each inside the paddings. Subclasses replace the
// drawing or the displays; only what is missing is made.
//
// Styles read (from the control): "paddingLeft", "paddingRight", "paddingTop",
// "paddingBottom", "backgroundColor", "borderColor", "borderThickness",
// "cornerRadius", "promptColor", "fontSize", the text styles, and for a text area
// "lines" (3).
// States: "normal", "disabled" (alpha 0.5), "normalWithPrompt", "disabledWithPrompt".
class TextControlSkin : public Skin
{
    TIVORA_STYLE_TYPE(TextControlSkin, Skin)

public:
    TextControlSkin();

    StyleableTextField* textDisplay() const { return textDisplay_; }
    StyleableTextField* promptDisplay() const { return promptDisplay_; }
    DisplayObject* border() const { return border_; }

protected:
    void createChildren() override;
    void stateChanged(const std::string& oldState, const std::string& newState) override;
    void measure() override;
    void updateDisplayList(double width, double height) override;

    // The displays: made in the control's styles, the text display editable, the prompt
    // not, and neither taking presses of its own but the editor's.
    virtual std::unique_ptr<StyleableTextField> createTextDisplay();
    virtual std::unique_ptr<StyleableTextField> createPromptDisplay();
    // The box behind the text: a rounded rectangle with a line round it.
    virtual void drawBackground(double width, double height);
    // The text and the prompt inside the paddings.
    virtual void layoutContents(double width, double height);

    bool multiline() const;
    double paddingLeft() const;
    double paddingRight() const;
    double paddingTop() const;
    double paddingBottom() const;

    QPointer<DisplayObject> border_;
    QPointer<StyleableTextField> textDisplay_;
    QPointer<StyleableTextField> promptDisplay_;
};

} // namespace tivora::platform::ui
