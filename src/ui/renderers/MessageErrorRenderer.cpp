/*
 * Shows one message on a single line and asks for the popup to be closed when its button is
 * released. Data that arrives before the children exist is only stored, and createChildren() fills
 * the fields from it at the end; later data is filled in at once and a new layout is requested.
 * Layout measures the whole group, shortens the message text if the group is too wide, and then
 * centres what remains.
 */
#include "ui/renderers/MessageErrorRenderer.h"

#include <cmath>
#include <memory>

#include "components/IconButton.h"
#include "components/events/ButtonEvent.h"
#include "core/StyledElements.h"
#include "core/TextUtil.h"
#include "events/SlidePopupEvent.h"
#include "model/vos/Message.h"
#include "platform/ui/TextField.h"

namespace tivora::ui::renderers {

namespace {

// Gives null for data of another type as well as for a null message, so both show as empty texts.
std::shared_ptr<model::Message> messageOf(const std::any& data)
{
    const auto* message = std::any_cast<std::shared_ptr<model::Message>>(&data);
    return message ? *message : nullptr;
}

} // namespace

MessageErrorRenderer::MessageErrorRenderer() = default;

MessageErrorRenderer::~MessageErrorRenderer() = default;

void MessageErrorRenderer::setData(const std::any& data)
{
    data_ = data;
    if (!creationComplete())
        return;
    showData();
    invalidateDisplayList();
}

void MessageErrorRenderer::readStyles()
{
    // The present value is passed as the fallback, so a style that is not set leaves the number as
    // it was. Fractions are cut off.
    gap = static_cast<int>(getStyle("gap").number(gap));
    paddingRight = static_cast<int>(getStyle("paddingRight").number(paddingRight));
    marginBottom_ = static_cast<int>(getStyle("marginBottom").number(marginBottom_));
}

void MessageErrorRenderer::createChildren()
{
    readStyles();
    createBackground();
    if (std::unique_ptr<platform::ui::DisplayObject> made =
            core::StyledElements::make(getStyle("icon"), platform::ui::StyleValue(), false)) {
        made->setMouseEnabled(false);
        icon_ = addChild(std::move(made));
    }
    // Each style holds the name of another style, which is looked up to format the field. Fields
    // ignore the mouse so that they do not take taps themselves.
    auto textField = [this](const char* styleOfStyle) {
        std::unique_ptr<platform::ui::TextField> field = core::TextUtil::createSimpleTextField(
            core::TextUtil::getStyleClient(getStyle(styleOfStyle).text().toStdString()));
        field->setMouseEnabled(false);
        return addChild(std::move(field));
    };
    title_ = textField("titleStyle");
    message_ = textField("messageStyle");
    auto button = std::make_unique<components::IconButton>();
    button->setStyleName(getStyle("closeButtonStyle").text().toStdString());
    button->addEventListener(components::ButtonEvent::RELEASE, [this](platform::events::Event&) {
        // Sent from the renderer rather than from the button, so listeners see the strip's row as
        // its source.
        events::SlidePopupEvent close(events::SlidePopupEvent::CLOSE, true);
        dispatchEvent(close);
    });
    close_ = addChild(std::move(button));
    showData();
}

QString MessageErrorRenderer::messageText() const
{
    std::shared_ptr<model::Message> message = messageOf(data_);
    return message && message->text ? QString::fromStdString(*message->text) : QString();
}

void MessageErrorRenderer::showData()
{
    std::shared_ptr<model::Message> message = messageOf(data_);
    if (title_)
        title_->setText(message && message->title ? QString::fromStdString(*message->title) : QString());
    if (message_)
        message_->setText(messageText());
}

void MessageErrorRenderer::updateDisplayList(double width, double height)
{
    if (background)
        setElementSize(*background, width, height);
    // The fields and the button are used without further checks below; only the icon may be
    // absent.
    if (!title_ || !message_ || !close_)
        return;
    const double iconWidth = icon_ ? icon_->width() : 0;
    const double closeWidth = close_->getPreferredBoundsWidth();
    // From the whole text at every layout: a wider strip shows more of it again.
    message_->setText(messageText());
    // With an icon of 20, gap 10, title 80, message 400 and button 30 the row is 550. On a strip
    // of 600 the group starts at 25, the title at 55 and the message at 145.
    double row = iconWidth + gap + title_->width() + gap + message_->width() + closeWidth;
    if (width < row) {
        // The same parts on a strip of 400 leave the message 250. The room is held at 0 or more,
        // as the other parts alone can exceed the strip.
        const double room = width - (iconWidth + gap + title_->width() + gap + closeWidth);
        core::TextUtil::adjustTextSize(*message_, static_cast<int>(std::max(0.0, room)));
        // Measured again because the cut text may be narrower than the room, which would put the
        // group off centre.
        row = iconWidth + gap + title_->width() + gap + message_->width() + closeWidth;
    }
    double x = std::trunc((width - row) / 2);
    if (icon_) {
        icon_->setX(x);
        icon_->setY((height - icon_->height() - marginBottom_) / 2);
        x += iconWidth + gap;
    }
    title_->setX(x);
    // A marginBottom_ of 4 lifts the title by 2, since the difference is halved; the message takes
    // no part in this.
    title_->setY((height - title_->height() - marginBottom_) / 2);
    x += gap + title_->width();
    message_->setX(x);
    message_->setY((height - message_->height()) / 2);
    close_->setLayoutBoundsSize(closeWidth, close_->getPreferredBoundsHeight());
    close_->setLayoutBoundsPosition(width - paddingRight - closeWidth, 0);
}

} // namespace tivora::ui::renderers
