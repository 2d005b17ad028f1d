/*
 * Shows a notification as a title with a shadow, a description, a date and an icon chosen by type.
 * setData() stores the entry, and fill() turns it into texts, colours and an icon once the fields
 * exist. fill() keeps the uncut title and description aside, because layout shortens what the
 * fields hold and has to start from the whole text each time. Whether the entry is read affects
 * both colours and the icon's opacity.
 */
#include "ui/renderers/NotificationRenderer.h"

#include <cmath>

#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "model/constants/NotificationType.h"
#include "model/vos/Notification.h"
#include "platform/date/Clock.h"
#include "platform/ui/styles/ClassReference.h"
#include "platform/ui/styles/StyleSource.h"
#include "platform/ui/styles/StyleValue.h"
#include "styles/sheet/SheetPictures.h"
#include "utils/DateUtil.h"

namespace tivora::ui::renderers {

namespace {

using model::NotificationType;
using platform::ui::StyleValue;

constexpr QRgb SHADOW = 0xFFFFFF;

// Null stands for no style name, which lets callers fall back to the row's own style.
const platform::ui::StyleSource* textStyleOf(const StyleValue& name)
{
    const QString text = name.text();
    return text.isEmpty() ? nullptr : core::TextUtil::getStyleClient(text.toStdString());
}

// The picture the sheet declares for the icon's style name ("asset").
std::unique_ptr<platform::ui::DisplayObject> iconOf(const std::string& styleName)
{
    const platform::ui::StyleSource* named = core::TextUtil::getStyleClient(styleName);
    if (!named)
        return nullptr;
    const StyleValue asset = named->getStyle("asset");
    const platform::ui::ClassReference* reference = asset.classReference();
    if (!reference)
        return nullptr;
    // A reference to a picture is resolved by name through the sheet's pictures; another kind of
    // class is made directly from the style value.
    if (reference->isPicture())
        return core::StyledElements::make(styles::SheetPictures::picture(reference->name()), {}, false);
    return core::StyledElements::make(asset, {}, false);
}

} // namespace

NotificationRenderer::NotificationRenderer()
{
    setPercentWidth(100);
}

NotificationRenderer::~NotificationRenderer() = default;

std::string NotificationRenderer::iconStyleOf(const std::string& type)
{
    // Types are reduced to their generic form first, so variants of one type share an icon. A type
    // matching none of the cases gives an empty name, which showIcon() takes as no icon.
    const std::string generic = NotificationType::getGenericType(type);
    if (generic == NotificationType::ERROR)
        return "notificationIconAlert";
    if (generic == NotificationType::TASK_ADDED)
        return "notificationIconAdd";
    if (generic == NotificationType::TASK_COMPLETED || generic == NotificationType::TASK_UNCOMPLETED)
        return "notificationIconComplete";
    if (generic == NotificationType::TASK_DELETED)
        return "notificationIconTrash";
    if (generic == NotificationType::TASK_UPDATED)
        return "notificationIconEdit";
    return {};
}

double NotificationRenderer::getPreferredBoundsWidth(bool) const
{
    return std::isnan(explicitWidth) ? 0 : explicitWidth;
}

double NotificationRenderer::getPreferredBoundsHeight(bool) const
{
    // NaN marks a height that was not set; only then does "minHeight" count.
    return std::isnan(explicitHeight) ? getStyle("minHeight").number(0) : explicitHeight;
}

QRgb NotificationRenderer::styleColor(const char* name) const
{
    return getStyle(name).color(0);
}

void NotificationRenderer::setData(const std::any& data)
{
    data_ = data;
    // The title stands for all the fields: before it exists the data is only stored, and
    // createChildren() calls fill() when everything has been made.
    if (title_)
        fill();
}

void NotificationRenderer::createChildren()
{
    BaseComponent::createChildren();
    if (std::unique_ptr<platform::ui::DisplayObject> line = core::StyledElements::make(getStyle("separator"), {}))
        separator_ = addChild(std::move(line));
    // Added before the title so that it lies underneath; layout places it one pixel lower.
    auto shadow = core::TextUtil::createSimpleTextField(this);
    shadow->setTextColor(SHADOW);
    shadow->setMouseEnabled(false);
    shadow_ = addChild(std::move(shadow));
    auto title = core::TextUtil::createSimpleTextField(this);
    title->setMouseEnabled(false);
    title_ = addChild(std::move(title));
    // "h4" names the style of the two smaller texts; without it they take the row's own.
    const platform::ui::StyleSource* small = textStyleOf(getStyle("h4"));
    auto description = core::TextUtil::createSimpleTextField(small ? small : this);
    description->setMouseEnabled(false);
    description_ = addChild(std::move(description));
    auto date = core::TextUtil::createSimpleTextField(small ? small : this);
    date->setMouseEnabled(false);
    date_ = addChild(std::move(date));
    if (data_.has_value())
        fill();
}

void NotificationRenderer::fill()
{
    const auto* entry = std::any_cast<std::shared_ptr<model::Notification>>(&data_);
    // Data that is not a notification, or a null one, leaves the texts and icon as they are.
    if (!entry || !*entry)
        return;
    const model::Notification& shown = **entry;
    fullTitle_ = QString::fromStdString(shown.title().value_or(""));
    fullDescription_ = QString::fromStdString(shown.description().value_or(""));
    title_->setText(fullTitle_);
    shadow_->setText(fullTitle_);
    description_->setText(fullDescription_);
    date_->setText(QString::fromStdString(
        utils::DateUtil::formatShortDate(shown.createdOn(), platform::date::now()).value_or("")));

    const std::string type = shown.type().value_or("");
    const bool read = shown.isRead();
    const bool error = NotificationType::getGenericType(type) == NotificationType::ERROR;
    // Being read outranks being an error: a read error gets "readColor", an unread one
    // "errorColor".
    core::TextUtil::changeColor(*title_, styleColor(read ? "readColor" : error ? "errorColor" : "color"));
    const platform::ui::StyleSource* small = textStyleOf(getStyle("h4"));
    // An error does not colour the description; unread, it takes the colour of the "h4" style, or
    // the row's own without that style.
    const QRgb descriptionColor =
        read ? styleColor("readColor") : (small ? small->getStyle("color") : getStyle("color")).color(0);
    core::TextUtil::changeColor(*description_, descriptionColor);
    showIcon(iconStyleOf(type), read);
    invalidateDisplayList();
}

void NotificationRenderer::showIcon(const std::string& styleName, bool read)
{
    // The icon is kept while the style name stays the same: going from a completed to an
    // uncompleted task changes no picture, only the alpha below.
    if (styleName != iconStyle_ && icon_) {
        removeChild(icon_.data());
        icon_ = nullptr;
    }
    iconStyle_ = styleName;
    if (!icon_ && !styleName.empty())
        if (std::unique_ptr<platform::ui::DisplayObject> made = iconOf(styleName)) {
            made->setMouseEnabled(false);
            icon_ = addChild(std::move(made));
        }
    // Set in both directions, since a kept icon may still be faded from a read entry.
    if (icon_)
        icon_->setAlpha(read ? READ_ICON_ALPHA : 1);
}

void NotificationRenderer::updateDisplayList(double width, double height)
{
    BaseComponent::updateDisplayList(width, height);
    if (!title_)
        return;
    double x = paddingLeft;
    // With a width of 320, paddings of 10, an icon 24 wide, a gap of 8 and a date 40 wide, x
    // becomes 42 and the title's room 300 - 32 - 40 = 228, so it ends where the date starts, at
    // 270.
    double titleRoom = width - paddingLeft - paddingRight;
    if (separator_) {
        setElementSize(*separator_, width, separator_->height());
        separator_->setY(height - separator_->height());
    }
    if (icon_) {
        icon_->setPos(x, std::round((height - icon_->height()) / 2));
        x += icon_->width() + gap;
        titleRoom -= icon_->width() + gap;
    }
    date_->setPos(width - paddingRight - date_->textWidth(), paddingTop);
    titleRoom -= date_->textWidth();
    title_->setText(fullTitle_);
    title_->setPos(x, paddingTop);
    shadow_->setPos(x, paddingTop + 1);
    description_->setText(fullDescription_);
    // The description hangs below the title's measured height, so the title's text must be set
    // before this.
    description_->setPos(x, paddingTop + title_->textHeight());
    // At width 0 the rooms would be negative, so the texts stay whole until the row has a width.
    if (width > 0) {
        core::TextUtil::adjustTextSize(*title_, static_cast<int>(titleRoom));
        // Copied after the cut, so the shadow ends at the same letter as the title.
        shadow_->setText(title_->text());
        // The date stands on the title's line only, so the description may run on beneath it: 320
        // - 10 - 42 = 268 in the example above.
        core::TextUtil::adjustTextSize(*description_, static_cast<int>(width - paddingRight - x));
    }
}

} // namespace tivora::ui::renderers
