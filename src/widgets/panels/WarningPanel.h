#pragma once

#include <QPointer>
#include <QString>

#include "components/Button.h"
#include "components/CheckBox.h"
#include "components/Text.h"
#include "platform/ui/core/UIComponent.h"

namespace tivora::widgets {

// The in-place question of a sign-in under another account: a heading, an
// explanation, two choices that act as one pair of radio buttons (merge the data, or
// start fresh) and a confirm button. It only holds the choice and announces the
// confirmation; its owner reads `mergeOption`. The choice lives as long as the panel,
// also while it is off the screen.
//
// The five texts are read once, when the children are made: set them before adding
// the panel. It computes no preferred size; its content reaches down from its top as
// far as it needs.
//
// Styles: "background" (a picture class), "titleStyle" (the heading's style name),
// "checkboxStyle", "buttonStyle", "paddingLeft", "paddingTop", "paddingRight",
// "paddingBottom", "gap"; the explanation and the labels take the panel's text styles.
//
// Announces "change" (not bubbling) on each tap of the confirm button.
class WarningPanel : public platform::ui::UIComponent
{
    TIVORA_STYLE_TYPE(WarningPanel, platform::ui::UIComponent)

public:
    static constexpr const char* CHANGE = "change";
    // Where the check boxes stand from the panel's left edge.
    static constexpr double BOX_LEFT = 10;

    WarningPanel();
    ~WarningPanel() override;

    QString titleText;
    QString contentText;
    // HTML: the app's own words with their bold part.
    QString mergeText;
    QString freshText;
    QString labelButton;
    // True while the merge choice is selected.
    bool mergeOption = true;

    platform::ui::DisplayObject* background() const { return background_; }
    components::Text* heading() const { return heading_; }
    components::Text* explanation() const { return explanation_; }
    components::CheckBox* mergeBox() const { return mergeBox_; }
    components::Text* mergeLabel() const { return mergeLabel_; }
    components::CheckBox* freshBox() const { return freshBox_; }
    components::Text* freshLabel() const { return freshLabel_; }
    components::Button* confirmButton() const { return button_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    components::Text* addText(const QString& html, bool rich);
    components::CheckBox* addBox(bool selected);
    double layoutRow(components::CheckBox& box, components::Text& label, double top, double innerWidth);
    void boxChanged(components::CheckBox& changed);

    QPointer<platform::ui::DisplayObject> background_;
    QPointer<components::Text> heading_;
    QPointer<components::Text> explanation_;
    QPointer<components::CheckBox> mergeBox_;
    QPointer<components::Text> mergeLabel_;
    QPointer<components::CheckBox> freshBox_;
    QPointer<components::Text> freshLabel_;
    QPointer<components::Button> button_;
    platform::events::Subscription mergeChanges_;
    platform::events::Subscription freshChanges_;
    platform::events::Subscription confirms_;
};

} // namespace tivora::widgets
