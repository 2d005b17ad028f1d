#pragma once

#include <QString>
#include <memory>

#include "core/StyleClient.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Shape.h"
#include "platform/ui/TextField.h"

namespace tivora::components {

// The short notice that confirms a change ("Task added to Today"): a line of text on
// a translucent black panel. It reads "paddingLeft", "paddingRight", "paddingTop",
// "paddingBottom" (0 where the sheet sets none), its text styles, and
// "backgroundAlpha" (0.6 where the sheet sets none).
//
// A layout pass draws panel and text into one picture, which is all the notice shows
// from then on: text wider than the room wraps, and the notice grows to its lines. A
// later pass draws the picture again only when the size changed.
class SuccessNotice : public core::StyleClient
{
    TIVORA_STYLE_TYPE(SuccessNotice, core::StyleClient)

public:
    static constexpr double DEFAULT_BACKGROUND_ALPHA = 0.6;

    SuccessNotice();
    ~SuccessNotice() override;

    const QString& text() const { return text_; }
    // Taken into the field when the notice makes its children: set it before the
    // notice is shown.
    void setText(const QString& text) { text_ = text; }

    // The text on one line with the paddings, in whole pixels; or the width set from
    // outside.
    double getPreferredBoundsWidth(bool postLayoutTransform = true) const override;
    double getPreferredBoundsHeight(bool postLayoutTransform = true) const override;
    // The height of the last layout pass, which wrapping can make taller.
    double getLayoutBoundsHeight(bool postLayoutTransform = true) const override;

    // The picture shown; none before the first layout pass.
    platform::ui::Bitmap* cacheImage() const { return cacheImage_; }
    // The field the text is drawn from, on the display or not.
    platform::ui::TextField* titleField() const { return titleField_; }

protected:
    void createChildren() override;
    void updateDisplayList(double width, double height) override;

private:
    // Background and field leave the display once they are drawn into the picture.
    void takeOffDisplay();

    QString text_;
    int paddingLeft_ = 0;
    int paddingRight_ = 0;
    int paddingTop_ = 0;
    int paddingBottom_ = 0;
    // The text's size on one line, in whole pixels.
    double textWidth_ = 0;
    double textHeight_ = 0;
    platform::ui::Shape* background_ = nullptr;
    platform::ui::TextField* titleField_ = nullptr;
    std::unique_ptr<platform::ui::Shape> ownBackground_;
    std::unique_ptr<platform::ui::TextField> ownTitleField_;
    platform::ui::Bitmap* cacheImage_ = nullptr;
    double drawnWidth_ = 0;
    double drawnHeight_ = 0;
    double passHeight_ = NONE;
};

} // namespace tivora::components
