#pragma once

#include <QPointer>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/ui/DisplayObject.h"
#include "platform/ui/TextField.h"
#include "shell/NavigationBaseManager.h"

namespace tivora::platform::ui {
class Stage;
}

namespace tivora::app {

// The window's content until the screens exist: the menu's counted rows, redrawn as
// their counters change.
class CounterBoard final
{
public:
    // Draws the board into the stage's content, at the stage's density, and follows the
    // rows of `menu`, which outlives the board.
    void showOn(platform::ui::Stage& stage, const shell::NavigationBaseManager& menu);

private:
    void refresh();

    const shell::NavigationBaseManager* menu_ = nullptr;
    QPointer<platform::ui::DisplayObject> board_;
    std::vector<QPointer<platform::ui::TextField>> rows_;
    std::vector<platform::events::Subscription> followed_;
};

} // namespace tivora::app
