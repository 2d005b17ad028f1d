#pragma once

#include <QPointer>
#include <vector>

#include "app/CounterReport.h"
#include "platform/ui/DisplayObject.h"
#include "platform/ui/TextField.h"
#include "shell/MenuCounters.h"

namespace tivora::platform::ui {
class Stage;
}

namespace tivora::app {

// The window's content until the screens exist: the menu counters of the main
// menu's sections, shown as they answer, and written out once all have answered.
class CounterBoard final : public shell::MenuCounters
{
public:
    void setMenuStats(const std::shared_ptr<ui::Section>& section, const data::KeyedResult& answer) override;
    // Draws the board into the stage's content, at the stage's density.
    void showOn(platform::ui::Stage& stage);

private:
    void refresh();

    CounterReport report_;
    QPointer<platform::ui::DisplayObject> board_;
    std::vector<QPointer<platform::ui::TextField>> rows_;
    bool written_ = false;
};

} // namespace tivora::app
