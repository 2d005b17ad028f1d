#pragma once

#include <QPointer>
#include <QString>

#include "core/TileBitmap.h"
#include "platform/ui/DisplayObject.h"
#include "platform/ui/TextField.h"

namespace tivora::platform::ui {
class StyleSource;
} // namespace tivora::platform::ui

namespace tivora::core {
class TileBitmap;
} // namespace tivora::core

namespace tivora::widgets {

// A text on a coloured pill as wide as the text and the paddings, such as the date of
// an overdue task. Its looks come from the sheet's class selector of `styleName`,
// found once, at the first draw: "background" (cut by "slices"), "paddingLeft",
// "paddingRight" and the text styles.
class BasicSkin : public platform::ui::DisplayObject
{
public:
    // How far the text stands above the pill's middle.
    static constexpr int TEXT_OFFSET = 2;

    BasicSkin();
    ~BasicSkin() override;

    const QString& styleName() const { return styleName_; }
    // Read at the first draw only: set it before the first label.
    void setStyleName(QString name) { styleName_ = std::move(name); }
    const QString& label() const { return label_; }
    // A different text draws the pill again; the same one draws nothing.
    void setLabel(const QString& label);
    void draw();

    core::TileBitmap* background() const { return background_; }
    platform::ui::TextField* textField() const { return text_; }

private:
    QString styleName_;
    QString label_;
    const platform::ui::StyleSource* styles_ = nullptr;
    QPointer<core::TileBitmap> background_;
    QPointer<platform::ui::TextField> text_;
};

} // namespace tivora::widgets
