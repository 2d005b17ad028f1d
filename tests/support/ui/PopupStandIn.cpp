/*
 * Listens for popup requests on the application dispatcher and shows their content on the stage's
 * popup layer, one at a time. An open request is recorded, replaces what is shown and is placed by
 * the real popup manager's own rules.
 */
#include "support/ui/PopupStandIn.h"

#include "platform/ui/Stage.h"
#include "shell/ui/PopupManager.h"

namespace tivora::testing::ui {

using platform::ui::DisplayObject;

int PopupStandIn::sideMargin(const platform::ui::Stage& stage)
{
    return shell::ui::PopupManager::sidePaddingOf(stage.densityClass());
}

void PopupStandIn::place(DisplayObject& content, const events::PopupEvent& request, platform::ui::Stage& stage)
{
    const int margin = sideMargin(stage);
    shell::ui::PopupManager::place(content, request, {{0, 0}, QSizeF(stage.size()), double(stage.stageWidth())}, margin,
                                   margin);
}

PopupStandIn::PopupStandIn(platform::events::EventDispatcher& application, platform::ui::Stage& stage) : stage_(stage)
{
    opens_ = application.listen(events::PopupEvent::OPEN, [this](platform::events::Event& event) {
        open(platform::events::as<events::PopupEvent>(event));
    });
    closes_ = application.listen(events::PopupEvent::CLOSE, [this](platform::events::Event&) {
        ++closed;
        close();
    });
}

PopupStandIn::~PopupStandIn()
{
    close();
}

void PopupStandIn::open(const events::PopupEvent& request)
{
    opened.push_back(request);
    // What it showed goes with its showing.
    opened.back().content.reset();
    close();
    // The pointer form of any_cast gives null for another type, so such a request is still
    // recorded and closes the previous popup, but shows nothing.
    const auto* content = std::any_cast<std::shared_ptr<DisplayObject>>(&request.content);
    if (!content || !*content)
        return;
    shown_ = *content;
    place(*shown_, request, stage_);
    // Borrowed by the display list while shown: close() takes it off again.
    stage_.popups().addChild(std::unique_ptr<DisplayObject>(shown_.get()));
}

void PopupStandIn::close()
{
    if (!shown_)
        return;
    // The shared pointer owns the content, so the display list's unique pointer must give it up;
    // letting it delete would destroy the object twice.
    if (std::unique_ptr<DisplayObject> taken = stage_.popups().removeChild(shown_.get()))
        taken.release();
    shown_.reset();
}

} // namespace tivora::testing::ui
