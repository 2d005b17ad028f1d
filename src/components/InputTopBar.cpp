/*
 * Joins a text input and a button into one bar and turns Enter or a click into a single submit
 * event. Label, prompt and text can be set before the children exist: the setters store them and
 * createChildren hands them over. Afterwards the setters write through to the children, and a
 * listener to the event reads what was typed through text().
 */
#include "components/InputTopBar.h"

#include "core/WholeNumber.h"
#include "platform/ui/MouseEvent.h"

namespace tivora::components {

using platform::ui::TextInput;

InputTopBar::InputTopBar() = default;

InputTopBar::~InputTopBar() = default;

void InputTopBar::setRightLabel(const QString& label)
{
    rightLabel_ = label;
    if (rightButton_)
        rightButton_->setLabel(rightLabel_);
}

void InputTopBar::setPrompt(const QString& prompt)
{
    prompt_ = prompt;
    if (input_)
        input_->setPrompt(prompt_);
}

QString InputTopBar::text() const
{
    return input_ ? input_->text() : text_;
}

// The stored copy changes only here, not as the user types, so once the input exists text() reads
// the input instead.
void InputTopBar::setText(const QString& text)
{
    text_ = text;
    if (input_)
        input_->setText(text_);
}

double InputTopBar::getPreferredBoundsHeight(bool) const
{
    return core::wholeNumber(getStyle("minHeight").number(0));
}

void InputTopBar::createChildren()
{
    BaseComponent::createChildren();
    // An empty key takes the button's default constructor, so no empty registry key is passed on.
    QString buttonKey = getStyle("rightButtonStyle").text();
    auto made =
        buttonKey.isEmpty() ? std::make_unique<raw::Button>() : std::make_unique<raw::Button>(buttonKey.toStdString());
    made->setLabel(rightLabel_);
    rightButton_ = addChild(std::move(made));
    platform::events::EventDispatcher& button = *rightButton_;
    clicks_ = button.listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) { submit(); });

    auto input = std::make_unique<TextInput>();
    input->setAutoCapitalize(true);
    QString inputStyle = getStyle("inputStyle").text();
    if (!inputStyle.isEmpty())
        input->setStyleName(inputStyle.toStdString());
    input->setText(text_);
    input->setPrompt(prompt_);
    enters_ = input->listen(TextInput::ENTER, [this](platform::events::Event&) { submit(); });
    input_ = addChild(std::move(input));
}

void InputTopBar::updateDisplayList(double width, double height)
{
    BaseComponent::updateDisplayList(width, height);
    if (!input_ || !rightButton_)
        return;
    // The input is measured now rather than in the next frame, so the bar is drawn
    // whole inside this call.
    if (input_->invalidSize() || input_->invalidProperties())
        input_->validateNow();
    double buttonWidth = rightButton_->getPreferredBoundsWidth();
    double buttonHeight = rightButton_->getPreferredBoundsHeight();
    // The input takes what the button, gap and paddings leave. With width 320, paddings of 10, gap
    // 5 and a button of 60 it gets 235 and ends at 245; the button starts at 250.
    input_->setLayoutBoundsSize(width - paddingLeft - buttonWidth - gap - paddingRight,
                                input_->getPreferredBoundsHeight());
    input_->setLayoutBoundsPosition(paddingLeft, paddingTop);
    double inputHeight = input_->getLayoutBoundsHeight();
    rightButton_->setLayoutBoundsSize(buttonWidth, buttonHeight);
    // Half the height difference centres the button on the input: heights 40 and 30 put it 5 below
    // paddingTop, while a taller button starts above paddingTop.
    rightButton_->setLayoutBoundsPosition(width - buttonWidth - paddingRight,
                                          paddingTop + (inputHeight - buttonHeight) / 2);
}

void InputTopBar::submit()
{
    platform::events::Event submitted(SUBMIT);
    dispatchEvent(submitted);
}

} // namespace tivora::components
