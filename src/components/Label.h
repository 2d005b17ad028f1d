#pragma once

#include <QPointer>
#include <QString>

#include "core/StyleClient.h"
#include "platform/ui/TextField.h"

namespace tivora::components {

// One line of text, cut with "..." when the room is too narrow for it, aligned by the
// style "textAlign" ("right", "center"; anything else: left) over an optional
// background. It measures itself when its text changes, never in a layout pass; a
// text once cut stays cut until the text is set again.
//
// Styles: "paddingLeft", "paddingRight", "paddingTop", "paddingBottom",
// "textAlign", "background" (a class; a picture is cut by "slices"), the text styles.
class Label : public core::StyleClient
{
    TIVORA_STYLE_TYPE(Label, core::StyleClient)

public:
    explicit Label(bool createBackground = true);
    ~Label() override;

    const QString& text() const { return text_; }
    void setText(const QString& text);

    platform::ui::TextField* textField() const { return textField_; }

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    double getLayoutBoundsWidth(bool postLayoutTransform = true) const override;
    double getLayoutBoundsHeight(bool postLayoutTransform = true) const override;

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;
    void measure();

    QPointer<platform::ui::TextField> textField_;
    QPointer<platform::ui::DisplayObject> background;
    bool createBackground;
    int paddingLeft = 0;
    int paddingRight = 0;
    int paddingBottom = 0;
    int paddingTop = 0;

private:
    QString text_;
};

} // namespace tivora::components
