/*
 * Puts an item's picture into a picker row and moves the title to the right of it. When the row's
 * values are set, the item's `icon` is resolved to one picture class, and the picture is rebuilt
 * only if that class differs from the one kept from before. Layout then runs from left to right
 * along one x position, and the width left over goes to the title.
 */
#include "ui/renderers/IconPickerRenderer.h"

#include <string>

#include "core/BaseComponent.h"
#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "platform/ui/TextField.h"
#include "platform/ui/styles/StyleSource.h"
#include "platform/ui/styles/StyleValue.h"
#include "styles/sheet/SheetPictures.h"
#include "ui/model/ImageClassRef.h"

namespace tivora::ui::renderers {

namespace {

using platform::ui::ClassReference;
using platform::ui::StyleValue;

// The picture class an item's `icon` stands for; none when it names none.
std::optional<ClassReference> pictureClassOf(const std::any& icon)
{
    if (const auto* reference = std::any_cast<ClassReference>(&icon))
        return *reference;
    if (const auto* value = std::any_cast<StyleValue>(&icon))
        return value->classReference() ? std::optional<ClassReference>(*value->classReference()) : std::nullopt;
    // An asset name without a class in the sheet falls through to the text casts, which fail for
    // this type, so the result is none.
    if (const auto* picture = std::any_cast<ImageClassRef>(&icon))
        if (const ClassReference* reference = styles::SheetPictures::picture(picture->assetName()).classReference())
            return *reference;
    std::string styleName;
    if (const auto* text = std::any_cast<std::string>(&icon))
        styleName = *text;
    else if (const auto* text = std::any_cast<QString>(&icon))
        styleName = text->toStdString();
    else
        return std::nullopt;
    const platform::ui::StyleSource* styles = core::TextUtil::getStyleClient(styleName);
    if (!styles)
        return std::nullopt;
    const StyleValue named = styles->getStyle("icon");
    return named.classReference() ? std::optional<ClassReference>(*named.classReference()) : std::nullopt;
}

} // namespace

IconPickerRenderer::IconPickerRenderer() = default;

IconPickerRenderer::~IconPickerRenderer() = default;

void IconPickerRenderer::setValues()
{
    PickerRenderer::setValues();
    showIcon();
}

void IconPickerRenderer::showIcon()
{
    std::any icon = field("icon");
    // An optional is unwrapped first because the casts in pictureClassOf match exact types only;
    // an empty one becomes an empty value and ends the call.
    if (const auto* optional = std::any_cast<std::optional<ImageClassRef>>(&icon))
        icon = *optional ? std::any(**optional) : std::any();
    if (!icon.has_value())
        return;
    std::optional<ClassReference> pictureClass = pictureClassOf(icon);
    if (pictureClass == iconClass_)
        return;
    if (icon_)
        removeChild(icon_.data());
    icon_ = nullptr;
    // Kept even if no display object can be made from it, so the same class is not tried again on
    // the next call.
    iconClass_ = pictureClass;
    if (!pictureClass)
        return;
    if (std::unique_ptr<platform::ui::DisplayObject> made =
            core::StyledElements::make(StyleValue(*pictureClass), StyleValue(), false)) {
        made->setMouseEnabled(false);
        icon_ = addChild(std::move(made));
    }
    invalidateDisplayList();
}

void IconPickerRenderer::updateDisplayList(double width, double height)
{
    const double paddingLeft = styleNumber("paddingLeft");
    const double gap = styleNumber("gap");
    double x = paddingLeft;
    if (hitArea_)
        core::BaseComponent::setElementSize(*hitArea_, width, height);
    if (platform::ui::DisplayObject* mark = checkMark()) {
        mark->setX(x);
        mark->setY((height - mark->height()) / 2);
    }
    // The mark's room is reserved by hasCheckMark(), not by whether a mark is there now. With
    // paddingLeft 10, gap 5, a mark 20 wide and an icon 24 wide, x goes 10, 35, 64; a row 300 wide
    // with paddingRight 10 leaves the title 226.
    if (hasCheckMark())
        x += checkMarkWidth() + gap;
    if (icon_) {
        icon_->setX(x);
        icon_->setY((height - icon_->height()) / 2);
        x += icon_->width() + gap;
    }
    if (title_) {
        title_->setText(label());
        title_->setX(x);
        title_->setY((height - title_->textHeight()) / 2 - 1);
    }
    // The title keeps to the room right of the icon: counting only the check mark, a
    // long title would run past the row's right edge by the icon and the gaps.
    fitTitle(width, width - styleNumber("paddingRight") - x);
}

} // namespace tivora::ui::renderers
