#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "components/raw/IconButton.h"
#include "core/Component.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::components::raw {
class IconButton;
} // namespace tivora::components::raw

namespace tivora::widgets {

// The bar of the list screens' edit mode: a left and a right icon button, styled by
// the registered styles that "leftButtonStyle" and "rightButtonStyle" name, whose taps
// the subclasses give a meaning. Both buttons sit "paddingTop" down, the left one
// "paddingLeft" in from the left edge and the right one as far from the right edge.
// A button whose show flag is off is taken away for good; labels are optional.
class BaseEditBar : public core::Component
{
public:
    ~BaseEditBar() override;

    bool showLeft() const { return showLeft_; }
    // False takes the left button away for good (before the children: never made).
    void setShowLeft(bool show);
    bool showRight() const { return showRight_; }
    void setShowRight(bool show);
    const std::optional<QString>& leftLabel() const { return leftLabel_; }
    // Given to an existing button unless empty, and the bar laid out again.
    void setLeftLabel(const QString& label);
    const std::optional<QString>& rightLabel() const { return rightLabel_; }
    void setRightLabel(const QString& label);

    components::raw::IconButton* leftButton() const { return leftButton_; }
    components::raw::IconButton* rightButton() const { return rightButton_; }

protected:
    explicit BaseEditBar(std::optional<std::string> styleName = std::nullopt);

    void createChildren() override;
    void updateDisplayList(double width, double height) override;

    virtual void leftButtonClicked() {}
    virtual void rightButtonClicked() {}

    // Announces a plain event of the bar's own.
    void announce(const char* type);

private:
    components::raw::IconButton* makeButton(const char* styleKey, const std::optional<QString>& label, bool left);
    void takeAway(QPointer<components::raw::IconButton>& button, platform::events::Subscription& taps);
    void labelButton(components::raw::IconButton* button, const QString& label);

    bool showLeft_ = true;
    bool showRight_ = true;
    std::optional<QString> leftLabel_;
    std::optional<QString> rightLabel_;
    QPointer<components::raw::IconButton> leftButton_;
    QPointer<components::raw::IconButton> rightButton_;
    platform::events::Subscription leftTaps_;
    platform::events::Subscription rightTaps_;
};

} // namespace tivora::widgets
