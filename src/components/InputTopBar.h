#pragma once

#include <QPointer>
#include <QString>

#include "components/raw/Button.h"
#include "core/BaseComponent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/TextInput.h"

namespace tivora::components {

// The bar under the top bar of the list screens that add tasks, and of the search:
// a one-line input that starts its sentences with a capital, and a raw button at its
// right, the two centred on each other. Enter in the input and a click on the button
// send "submit" (not bubbling), whatever the text, also an empty one; the bar neither
// trims nor clears it, the screen does what it needs.
//
// Styles: those of a styled component, "rightButtonStyle" (the button's registry
// key), "inputStyle" (the input's style name); its preferred height is "minHeight".
class InputTopBar : public core::BaseComponent
{
    TIVORA_STYLE_TYPE(InputTopBar, BaseComponent)

public:
    static constexpr const char* SUBMIT = "submit";

    InputTopBar();
    ~InputTopBar() override;

    const QString& rightLabel() const { return rightLabel_; }
    void setRightLabel(const QString& label);
    // Shown in the input while it is empty.
    const QString& prompt() const { return prompt_; }
    void setPrompt(const QString& prompt);
    // The input's text once it exists, else the text stored for it.
    QString text() const;
    void setText(const QString& text);

    raw::Button* rightButton() const { return rightButton_; }
    platform::ui::TextInput* input() const { return input_; }

    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    void submit();

    QPointer<raw::Button> rightButton_;
    QPointer<platform::ui::TextInput> input_;
    QString rightLabel_;
    QString prompt_;
    QString text_;
    platform::events::Subscription clicks_;
    platform::events::Subscription enters_;
};

} // namespace tivora::components
