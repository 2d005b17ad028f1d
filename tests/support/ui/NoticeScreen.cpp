/*
 * Shows a success notice over the components screen. The screen is built first, then the notice is
 * given its text, placed by a popup request, and added to the popup layer.
 */
#include "support/ui/NoticeScreen.h"

#include <memory>

#include "components/NotificationHelper.h"
#include "components/SuccessNotice.h"
#include "events/PopupEvent.h"
#include "model/constants/LayoutTypes.h"
#include "support/ui/ComponentScreen.h"
#include "support/ui/PopupStandIn.h"
#include "support/ui/StageHarness.h"

namespace tivora::testing::ui {

const QString NoticeScreen::SHORT_TEXT = "Task added to Today";
const QString NoticeScreen::LONG_TEXT = "Task added to the selected project and moved to the top of its list";

components::SuccessNotice& NoticeScreen::build(StageHarness& harness, const QString& text)
{
    ComponentScreen::build(harness);
    auto notice = std::make_unique<components::SuccessNotice>();
    notice->setText(text);
    // The request the notice helper sends.
    events::PopupEvent request(events::PopupEvent::OPEN);
    request.layoutType = model::LayoutTypes::CENTER;
    request.verticalCenter = components::NotificationHelper::VERTICAL_CENTER;
    // The text is already set here, so the placing can take account of it.
    PopupStandIn::place(*notice, request, harness.stage());
    // The popup layer owns the notice; the reference lasts as long as it stays there.
    return *harness.stage().popups().addChild(std::move(notice));
}

} // namespace tivora::testing::ui
