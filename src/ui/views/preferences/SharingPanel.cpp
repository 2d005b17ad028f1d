/*
 * Builds the sharing form from its stored values, answers typing and taps, and places the children
 * by explicit arithmetic. A setter stores its value first and passes it on if the child exists;
 * createChildren starts the children from the stored values, so a value may be set before or after
 * creation. Once an input exists, the getters read from it, because typing does not reach the
 * stored copies. The measured height and the placement both build on topRowHeight and must count
 * gaps and paddings alike.
 */
#include "ui/views/preferences/SharingPanel.h"

#include <algorithm>

#include "platform/ui/KeyboardEvent.h"
#include "platform/ui/MouseEvent.h"
#include "platform/ui/Stage.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::ui::views {

using platform::ui::TextInput;

namespace {

// The key handler compares the whole text with this, so a text that merely contains blanks is left
// alone.
const QString LONE_BLANK = QStringLiteral(" ");

} // namespace

SharingPanel::SharingPanel() = default;

SharingPanel::~SharingPanel() = default;

void SharingPanel::setTitle(const QString& title)
{
    title_ = title;
    if (heading_)
        heading_->setText(title_);
}

// An input that was focused while empty reads as one blank until a key is pressed, so a result
// that is not empty does not prove that a name was typed.
QString SharingPanel::nameLabel() const
{
    return nameInput_ ? nameInput_->text() : nameLabel_;
}

void SharingPanel::setNameLabel(const QString& label)
{
    nameLabel_ = label;
    if (nameInput_)
        nameInput_->setText(nameLabel_);
}

QString SharingPanel::emailLabel() const
{
    return emailInput_ ? emailInput_->text() : emailLabel_;
}

void SharingPanel::setEmailLabel(const QString& label)
{
    emailLabel_ = label;
    if (emailInput_)
        emailInput_->setText(emailLabel_);
}

QString SharingPanel::nameErrorString() const
{
    return nameInput_ ? nameInput_->errorString() : nameErrorString_;
}

// The text is stored even while there is no input; createChildren hands it to addInput later.
void SharingPanel::setNameErrorString(const QString& error)
{
    nameErrorString_ = error;
    if (nameInput_)
        nameInput_->setErrorString(nameErrorString_);
}

QString SharingPanel::emailErrorString() const
{
    return emailInput_ ? emailInput_->errorString() : emailErrorString_;
}

void SharingPanel::setEmailErrorString(const QString& error)
{
    emailErrorString_ = error;
    if (emailInput_)
        emailInput_->setErrorString(emailErrorString_);
}

void SharingPanel::createChildren()
{
    BaseComponent::createChildren();

    auto heading = std::make_unique<components::Text>();
    heading->setStyleName(getStyle("titleStyle").text().toStdString());
    heading->setText(title_);
    heading_ = addChild(std::move(heading));

    // An empty style name is not passed on; the button is then built by its default constructor.
    QString buttonKey = getStyle("buttonStyle").text();
    auto button = buttonKey.isEmpty() ? std::make_unique<components::raw::Button>()
                                      : std::make_unique<components::raw::Button>(buttonKey.toStdString());
    button->setLabel(SAVE_LABEL);
    saveButton_ = addChild(std::move(button));
    platform::events::EventDispatcher& tapped = *saveButton_;
    clicks_ = tapped.listen(platform::ui::MouseEvent::CLICK, [this](platform::events::Event&) {
        // The event carries no data; a listener reads the texts through nameLabel and emailLabel.
        platform::events::Event save(SAVE);
        dispatchEvent(save);
    });

    // The braces bind references to this panel's members, so addInput fills them directly. That is
    // why nameInput_ can be used right after the call.
    addInput({nameInput_, namePopup_, nameFocus_, nameKeys_}, NAME_PROMPT, nameLabel_, nameErrorString_);
    // Names start with a capital on the soft keyboard; addresses do not.
    nameInput_->setAutoCapitalize(true);
    addInput({emailInput_, emailPopup_, emailFocus_, emailKeys_}, EMAIL_PROMPT, emailLabel_, emailErrorString_);
}

// Both inputs are built here so that they behave alike. The field is const, yet its members are
// references, so the assignments below still reach the panel.
TextInput* SharingPanel::addInput(const Field& field, const char* prompt, const QString& text, const QString& error)
{
    auto made = std::make_unique<TextInput>();
    QString inputStyle = getStyle("inputStyle").text();
    if (!inputStyle.isEmpty())
        made->setStyleName(inputStyle.toStdString());
    made->setPrompt(prompt);
    made->setText(text);
    made->setErrorString(error);
    TextInput* input = field.input = addChild(std::move(made));

    field.focus = input->listen(platform::ui::UIComponent::FOCUS_IN, [input](platform::events::Event&) {
        if (input->text().isEmpty())
            input->setText(LONE_BLANK);
    });
    // Heard on the way up from the input's editor, before the key reaches the text.
    field.keys = input->listen(platform::ui::KeyboardEvent::KEY_DOWN, [this, input](platform::events::Event& event) {
        // The blank goes before Enter is tested. Focusing an empty input gives " "; typing "a"
        // makes that "" and then "a", while Enter makes it "" and drops the focus, leaving no
        // stray blank behind.
        if (input->text() == LONE_BLANK)
            input->setText(QString());
        if (static_cast<platform::ui::KeyboardEvent&>(event).charCode == ENTER_CHAR)
            dropFocus(*input);
    });

    field.popup.attachBelow(*input);
    return input;
}

// The focus usually lies on a part inside the input, so the search climbs from the focused object
// through its parents. A focus outside this input is left alone, and off the stage there is
// nothing to drop.
void SharingPanel::dropFocus(TextInput& input)
{
    platform::ui::Stage* on = stage();
    if (!on)
        return;
    for (platform::ui::DisplayObject* at = on->focus(); at; at = at->displayParent())
        if (at == &input) {
            on->setFocus(nullptr);
            return;
        }
}

// The heading counts with its present height, which depends on its wrapping, so a caller that has
// changed the heading's width must size it before asking here.
double SharingPanel::topRowHeight() const
{
    // The heading's height at the width it was last given.
    double heading = heading_ ? heading_->getLayoutBoundsHeight() : 0;
    double button = saveButton_ ? saveButton_->getPreferredBoundsHeight() : 0;
    return std::max(heading, button);
}

// Each input brings the gap above it. With paddings of 10, a gap of 10, a top row of 40 and inputs
// of 50, this gives 10 + 40 + 60 + 60 + 10 = 180, the same bottom edge that updateDisplayList
// reaches.
double SharingPanel::getPreferredBoundsHeight(bool) const
{
    double inputs = 0;
    for (TextInput* input : {nameInput_.data(), emailInput_.data()})
        if (input)
            inputs += input->getPreferredBoundsHeight() + gap;
    return paddingTop + topRowHeight() + inputs + paddingBottom;
}

void SharingPanel::updateDisplayList(double width, double height)
{
    BaseComponent::updateDisplayList(width, height);
    if (!heading_ || !saveButton_ || !nameInput_ || !emailInput_)
        return;
    const double inner = std::max(0.0, width - paddingLeft - paddingRight);

    // The button comes first because its width decides how much room the heading has, and the
    // heading's wrapped height in turn decides the height of the row.
    const double buttonWidth = saveButton_->getPreferredBoundsWidth();
    saveButton_->setLayoutBoundsSize(buttonWidth, saveButton_->getPreferredBoundsHeight());
    saveButton_->setLayoutBoundsPosition(width - paddingRight - buttonWidth, paddingTop);
    heading_->setLayoutBoundsSize(std::max(0.0, inner - buttonWidth - gap), NONE);
    // Level with the button's label rather than with its top edge.
    const double row = topRowHeight();
    heading_->setLayoutBoundsPosition(paddingLeft, paddingTop + (row - heading_->getLayoutBoundsHeight()) / 2);

    double y = paddingTop + row + gap;
    for (TextInput* input : {nameInput_.data(), emailInput_.data()}) {
        // Measured now rather than in the next frame, so the form is drawn whole here.
        if (input->invalidSize() || input->invalidProperties())
            input->validateNow();
        input->setLayoutBoundsSize(inner, input->getPreferredBoundsHeight());
        input->setLayoutBoundsPosition(paddingLeft, y);
        y += input->getLayoutBoundsHeight() + gap;
    }

    // Both insets are taken off twice: a width of 320 with insets of 10 leaves 280. A panel
    // narrower than that sum gives 0 rather than a negative width.
    const int contentWidth = static_cast<int>(std::max(0.0, width - 2.0 * (paddingLeft + paddingRight)));
    namePopup_.contentWidth = contentWidth;
    emailPopup_.contentWidth = contentWidth;
}

} // namespace tivora::ui::views
