#pragma once

#include <QPointer>
#include <QString>

#include "platform/ui/TextEditor.h"
#include "platform/ui/TextField.h"
#include "platform/ui/core/LightElement.h"

namespace tivora::platform::ui {

class IStyleClient;

// Text that takes its looks from a style client (its style name): painted, or, while
// editable, typed into an editor in its place. Its preferred size is its text's size
// with the 2-pixel gutter on each side; given a layout size, it shows its text in
// that box (cut where it does not fit).
//
// Events (not bubbling): "change" when the user edits the text (never for text set
// in code), "enter" on Return in a single line, "editableChanged".
class StyleableTextField : public LightElement
{
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* ENTER = "enter";
    static constexpr const char* EDITABLE_CHANGED = "editableChanged";
    // What a field adds to its text's width: its gutters.
    static constexpr double WIDTH_PADDING = 2 * TextField::GUTTER;
    static constexpr double HEIGHT_PADDING = 2 * TextField::GUTTER;

    StyleableTextField();
    ~StyleableTextField() override;

    QString text() const;
    void setText(const QString& text);

    const IStyleClient* styleName() const { return styleName_; }
    // The client must outlive the field's use of it.
    void setStyleName(const IStyleClient* client);
    // Reads the text styles of the style name again and shows the text with them.
    void commitStyles();
    // Overrides the styles' colour (a prompt's colour) until the styles are read again.
    void setTextColor(QRgb color);
    const TextFormat& textFormat() const { return format_; }

    bool editable() const { return editor_ != nullptr; }
    void setEditable(bool editable);
    // Several lines, broken at words within the width (before it is made editable).
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline);
    void setDisplayAsPassword(bool password);
    void setMaxChars(int count);
    // A soft keyboard's hint only.
    void setAutoCapitalize(bool capitalize);

    // The editor while editable; none otherwise.
    TextEditor* editor() const { return editor_; }
    // The size of the text shown, without gutters.
    double textWidth() const;
    double textHeight() const;
    // The height of one line of `sample` in the field's format.
    double measureTextHeight(const QString& sample) const;

    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    void setLayoutBoundsSize(double width, double height, bool postLayoutTransform = true) override;

protected:
    void stylesRegenerated() override;

private:
    void showFormat();
    void sizeContent();
    void announce(const char* type);

    const IStyleClient* styleName_ = nullptr;
    TextFormat format_;
    std::optional<QRgb> colorOverride_;
    QString text_;
    TextField* painted_ = nullptr;
    QPointer<TextEditor> editor_;
    std::unique_ptr<TextField> scratch_;
    bool multiline_ = false;
    bool password_ = false;
    bool capitalize_ = false;
    int maxChars_ = 0;
    events::Subscription changes_;
    events::Subscription enters_;
};

} // namespace tivora::platform::ui
