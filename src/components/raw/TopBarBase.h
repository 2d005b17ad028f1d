#pragma once

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include "components/raw/Button.h"
#include "core/Component.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextField.h"

namespace tivora::components::raw {

// The bar at the top of a screen: a background strip, a title centred on the whole
// bar, and raw buttons at its ends whose releases the bar sends on as plain events
// of its own (not bubbling). The title is cut with "..." to the room between the
// buttons; a cut stays until the title is set again. A title that centred would run
// under a button (one button, or the list bar's edit button) is moved aside, and cut
// further when even the free space between the buttons is too narrow, so it never
// hides a button. The bar makes its children once, when it is initialised; values
// set before are stored and given to them then.
//
// Styles (its style object): those of a raw component, "gap" (between a button and
// the title), and the registry keys of its buttons' style objects,
// "leftButtonStyle" and "rightButtonStyle". Its preferred height is "minHeight".
class TopBarBase : public core::Component
{
public:
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* ADD_ITEM = "addItem";
    static constexpr const char* EDIT_ITEM = "editItem";
    static constexpr const char* PREFERENCES = "preferences";
    static constexpr const char* DONE = "done";

    ~TopBarBase() override;

    const QString& title() const { return title_; }
    // Shown, and the bar laid out again when it has a size; null shows empty.
    void setTitle(const QString& title);
    const QString& leftLabel() const { return leftLabel_; }
    void setLeftLabel(const QString& label);
    const QString& rightLabel() const { return rightLabel_; }
    void setRightLabel(const QString& label);

    Button* leftButton() const { return leftButton_; }
    Button* rightButton() const { return rightButton_; }
    platform::ui::TextField* titleField() const { return titleField_; }

    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    TopBarBase();

    void readStyles() override;
    // The background, the title, then the bar's buttons (createButtons).
    void createChildren() override;
    // Makes the bar's own buttons, in the order left, right, then any other.
    virtual void createButtons() = 0;
    void updateDisplayList(double width, double height) override;
    // Sets the buttons to their preferred sizes and places them: the left one at the
    // left padding, the right one at the right padding.
    virtual void placeButtons(double width);
    // The button nearest the title on its right side.
    virtual Button* innermostRightButton() const { return rightButton_; }

    // A button of the registered style that the style `styleKey` names, added on top,
    // whose release the bar sends on as `event`.
    template <typename T> T* addButton(const char* styleKey, const char* event)
    {
        QString key = getStyle(styleKey).text();
        auto made = key.isEmpty() ? std::make_unique<T>() : std::make_unique<T>(key.toStdString());
        T* added = addChild(std::move(made));
        relay(*added, event);
        return added;
    }

    int gap = 0;
    QPointer<Button> leftButton_;
    QPointer<Button> rightButton_;

private:
    void relay(Button& button, const char* event);
    // The room the title may take between the end buttons.
    int titleRoom(double width) const;
    // Places the title centred on the bar, or as near the centre as the buttons leave
    // it, cutting it further when the space between them is narrower than the title.
    void placeTitle(double width, double height);

    QPointer<platform::ui::TextField> titleField_;
    QString title_;
    QString leftLabel_;
    QString rightLabel_;
    std::vector<platform::events::Subscription> releases_;
};

} // namespace tivora::components::raw
