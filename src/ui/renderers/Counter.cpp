#include "ui/renderers/Counter.h"

#include <memory>

#include "core/BitmapUtil.h"
#include "core/TextUtil.h"
#include "core/TileBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BitmapData.h"
#include "platform/ui/Filters.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSource.h"
#include "ui/model/MenuItem.h"

namespace tivora::ui::renderers {

namespace {

using platform::ui::Bitmap;
using platform::ui::BitmapData;
using platform::ui::StyleSource;
using platform::ui::StyleValue;
using platform::ui::TextField;

const StyleSource* stylesOf(const QString& name)
{
    return core::TextUtil::getStyleClient(name.toStdString());
}

StyleValue styleOf(const StyleSource* styles, const char* name)
{
    return styles ? styles->getStyle(name) : StyleValue();
}

std::shared_ptr<BitmapData> pictureOf(const StyleValue& value)
{
    const platform::ui::ClassReference* reference = value.classReference();
    if (!reference)
        return nullptr;
    std::unique_ptr<Bitmap> picture = reference->createAs<Bitmap>();
    return picture ? picture->bitmapData() : nullptr;
}

} // namespace

Counter::Counter() = default;

Counter::~Counter() = default;

TextField* Counter::normalNumber() const
{
    return normalNumber_ && normalNumber_->isVisible() ? normalNumber_.data() : nullptr;
}

TextField* Counter::alertNumber() const
{
    return alertNumber_ && alertNumber_->isVisible() ? alertNumber_.data() : nullptr;
}

void Counter::draw(const MenuItem& item, bool selected)
{
    draw(item.count(), item.countAlert(), selected);
}

void Counter::draw(std::uint32_t count, std::uint32_t countAlert, bool selected)
{
    takeOffBadges();
    const StyleSource* normal = stylesOf(styleName_);
    const int padding = static_cast<int>(styleOf(normal, "padding").number(0));
    const double top = styleOf(normal, "paddingTop").number(0);
    if (count != 0 && countAlert != 0) {
        TextField& countText = number(normalNumber_);
        TextField& alertText = number(alertNumber_);
        countText.setText(QString::number(count));
        alertText.setText(QString::number(countAlert));
        normalBadge_ = placeBadge(styleName_, Badge::Half, selected, countText, 0, padding, INSET, 0);
        const double alertX = normalBadge_ ? normalBadge_->width() : 0;
        alertBadge_ = placeBadge(alertStyleName_, Badge::Half, selected, alertText, alertX, padding, INSET, 1);
        countText.setY(top);
        alertText.setY(top);
        return;
    }
    if (count != 0) {
        TextField& countText = number(normalNumber_);
        countText.setText(QString::number(count));
        normalBadge_ = placeBadge(styleName_, Badge::Full, selected, countText, 0, padding, SINGLE_INSET, 0);
        countText.setY(top);
    } else if (normalNumber_) {
        normalNumber_->setVisible(false);
    }
    if (countAlert != 0) {
        TextField& alertText = number(alertNumber_);
        alertText.setText(QString::number(countAlert));
        alertBadge_ = placeBadge(alertStyleName_, Badge::Full, selected, alertText, 0, padding, INSET, 0);
        alertText.setY(top);
    } else if (alertNumber_) {
        alertNumber_->setVisible(false);
    }
}

void Counter::drawSimple(std::uint32_t count, bool selected)
{
    takeOffBadge(normalBadge_);
    if (count == 0) {
        if (normalNumber_)
            normalNumber_->setVisible(false);
        return;
    }
    const int padding = static_cast<int>(styleOf(stylesOf(styleName_), "padding").number(0));
    TextField& countText = number(normalNumber_);
    countText.setText(QString::number(count));
    normalBadge_ = placeBadge(styleName_, Badge::Full, selected, countText, 0, padding, SINGLE_INSET, 0);
}

TextField& Counter::number(QPointer<TextField>& field)
{
    if (!field) {
        const StyleSource* normal = stylesOf(styleName_);
        std::unique_ptr<TextField> made = core::TextUtil::createSimpleTextField(normal);
        if (styleOf(normal, "useDropShadow").boolean())
            made->setFilters({platform::ui::DropShadowFilter{2, 45, 0x000000, 0.3, 2, 2}});
        made->setMouseEnabled(false);
        field = addChild(std::move(made));
    }
    field->setVisible(true);
    return *field;
}

Bitmap* Counter::placeBadge(const QString& styleName, Badge kind, bool selected, TextField& text, double x, int padding,
                            int inset, int index)
{
    const StyleSource* styles = stylesOf(styleName);
    const bool half = kind == Badge::Half;
    const char* pictureStyle = half ? (selected ? "halfSelectedBackground" : "halfBackground")
                                    : (selected ? "selectedBackground" : "background");
    std::shared_ptr<BitmapData> picture = pictureOf(styleOf(styles, pictureStyle));
    const double textWidth = text.textWidth();
    if (!picture) {
        text.setX(x + padding - inset);
        return nullptr;
    }
    const int width = 2 * padding + static_cast<int>(textWidth);
    const std::vector<int> slices =
        core::TileBitmap::slicesOf(styleOf(styles, half ? "halfSlices" : "slices")).value_or(std::vector<int>{});
    std::shared_ptr<BitmapData> stretched = core::BitmapUtil::sliceImage(picture, width, slices);
    if (!stretched)
        stretched = picture;
    auto* badge = addChildAt(std::make_unique<Bitmap>(stretched), index);
    badge->setMouseEnabled(false);
    badge->setX(x);
    if (width > picture->width())
        text.setX(x + padding - inset);
    else
        text.setX(x + (stretched->width() - textWidth) / 2 - INSET);
    return badge;
}

void Counter::takeOffBadges()
{
    takeOffBadge(normalBadge_);
    takeOffBadge(alertBadge_);
}

void Counter::takeOffBadge(QPointer<Bitmap>& badge)
{
    if (badge)
        removeChild(badge.data());
    badge = nullptr;
}

} // namespace tivora::ui::renderers
