/*
 * Turns calls for notices and errors into popup events on the dispatcher it was given. It keeps
 * only a reference to that dispatcher, which must therefore outlive it, and no handle to a notice
 * it has sent.
 */
#include "components/NotificationHelper.h"

#include <memory>

#include "components/SuccessNotice.h"
#include "events/PopupEvent.h"
#include "events/SlidePopupEvent.h"
#include "model/constants/LayoutTypes.h"
#include "model/vos/Message.h"
#include "platform/events/EventDispatcher.h"

namespace tivora::components {

NotificationHelper::NotificationHelper(platform::events::EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

void NotificationHelper::show(const std::string& text, std::uint32_t autoClose)
{
    if (text.empty())
        return;
    auto notice = std::make_shared<SuccessNotice>();
    notice->setText(QString::fromStdString(text));
    if (width > 0)
        notice->setWidth(width);
    events::PopupEvent open(events::PopupEvent::OPEN);
    // The event shares ownership of the notice, so a listener that copies the pointer can keep it
    // after this local event is gone.
    open.content = std::shared_ptr<platform::ui::DisplayObject>(std::move(notice));
    open.autoClose = autoClose;
    open.layoutType = model::LayoutTypes::CENTER;
    open.verticalCenter = VERTICAL_CENTER;
    dispatcher_.dispatchEvent(open);
}

// Unlike a notice, an error is sent even when its title and text are empty.
void NotificationHelper::showError(const std::string& title, const std::string& text)
{
    events::SlidePopupEvent open(events::SlidePopupEvent::OPEN);
    open.message = std::make_shared<model::Message>(model::Message{title, text});
    dispatcher_.dispatchEvent(open);
}

void NotificationHelper::remove()
{
    events::PopupEvent close(events::PopupEvent::CLOSE);
    dispatcher_.dispatchEvent(close);
}

} // namespace tivora::components
