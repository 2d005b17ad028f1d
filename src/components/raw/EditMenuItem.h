#pragma once

#include <QPointer>
#include <QString>
#include <optional>
#include <string>

#include "core/Component.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/TextField.h"

namespace tivora::components::raw {

// A row of the task editor's menu: the field's name at the left, its value at the
// right, cut with "..." to the room between them. The row is as high as one line of
// its font and its paddings (or its minimum height), measured once, when it is made.
//
// Styles (its style object): those of a raw component, "gap" (the least room between
// name and value), and the value's look, the object's `valueStyles`.
class EditMenuItem : public core::Component
{
public:
    static constexpr double DISABLED_ALPHA = 0.5;

    // Made at once.
    explicit EditMenuItem(std::optional<std::string> styleName = std::nullopt);
    ~EditMenuItem() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const QString& value() const { return value_; }
    // Shown, and the row laid out again when it has a size; a null value shows empty.
    void setValue(const QString& value);
    bool enabled() const { return enabled_; }
    // A disabled row is faded and keeps its clicks from every other listener.
    void setEnabled(bool enabled);

    platform::ui::TextField* textField() const { return textField_; }
    platform::ui::TextField* valueField() const { return valueField_; }

protected:
    // Made from a subclass's constructor, which initialises the row itself.
    struct Deferred
    {};
    EditMenuItem(std::optional<std::string> styleName, Deferred);

    void readStyles() override;
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    // The row's size: the name's line and the paddings.
    void measure();

    int gap = 0;

private:
    void cutValue(int room);

    QPointer<platform::ui::TextField> textField_;
    QPointer<platform::ui::TextField> valueField_;
    QString text_;
    QString value_;
    bool enabled_ = true;
    platform::events::Subscription swallowClicks_;
};

} // namespace tivora::components::raw
