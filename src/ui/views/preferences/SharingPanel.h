#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "components/Text.h"
#include "components/raw/Button.h"
#include "core/BaseComponent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/components/TextInput.h"
#include "widgets/callout/ErrorPopup.h"

namespace tivora::ui::views {

// The form of the sharing identity: a heading (wrapped where the room beside the button
// is too narrow) and a "Save" button at the top, below them the inputs "Name" and
// "Email", each with its error callout opening below it.
// A tap on "Save" announces "save" (not bubbling). Values set before the children
// exist are kept and shown once they do; error texts are applied only then.
//
// Typing aids of both inputs: focusing an empty input puts one blank into it (so its
// prompt gives way), the first key then takes that blank out, and Enter takes the
// focus away, closing the soft keyboard.
//
// Styles: those of a styled component, "titleStyle" (the heading's style name),
// "buttonStyle" (the button's raw style), "inputStyle" (the inputs' style name).
class SharingPanel : public core::BaseComponent
{
    TIVORA_STYLE_TYPE(SharingPanel, BaseComponent)

public:
    static constexpr const char* SAVE = "save";
    static constexpr const char* SAVE_LABEL = "Save";
    static constexpr const char* NAME_PROMPT = "Name";
    static constexpr const char* EMAIL_PROMPT = "Email";
    static constexpr char32_t ENTER_CHAR = 13;

    SharingPanel();
    ~SharingPanel() override;

    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    // The input's current text once it exists, else the text kept for it.
    QString nameLabel() const;
    void setNameLabel(const QString& label);
    QString emailLabel() const;
    void setEmailLabel(const QString& label);
    QString nameErrorString() const;
    void setNameErrorString(const QString& error);
    QString emailErrorString() const;
    void setEmailErrorString(const QString& error);

    components::Text* heading() const { return heading_; }
    components::raw::Button* saveButton() const { return saveButton_; }
    platform::ui::TextInput* nameInput() const { return nameInput_; }
    platform::ui::TextInput* emailInput() const { return emailInput_; }
    widgets::ErrorPopup& nameErrorPopup() { return namePopup_; }
    widgets::ErrorPopup& emailErrorPopup() { return emailPopup_; }

    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    // One input with its typing aids and its error callout.
    struct Field
    {
        QPointer<platform::ui::TextInput>& input;
        widgets::ErrorPopup& popup;
        platform::events::Subscription& focus;
        platform::events::Subscription& keys;
    };
    platform::ui::TextInput* addInput(const Field& field, const char* prompt, const QString& text,
                                      const QString& error);
    void dropFocus(platform::ui::TextInput& input);
    double topRowHeight() const;

    QString title_;
    QString nameLabel_;
    QString emailLabel_;
    QString nameErrorString_;
    QString emailErrorString_;

    QPointer<components::Text> heading_;
    QPointer<components::raw::Button> saveButton_;
    QPointer<platform::ui::TextInput> nameInput_;
    QPointer<platform::ui::TextInput> emailInput_;
    widgets::ErrorPopup namePopup_;
    widgets::ErrorPopup emailPopup_;
    platform::events::Subscription clicks_;
    platform::events::Subscription nameFocus_;
    platform::events::Subscription nameKeys_;
    platform::events::Subscription emailFocus_;
    platform::events::Subscription emailKeys_;
};

} // namespace tivora::ui::views
