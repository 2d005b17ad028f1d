#pragma once

#include <QPointer>
#include <array>
#include <string>

#include "components/raw/EditMenuItem.h"
#include "layouts/IActiveView.h"
#include "platform/ui/components/Scroller.h"
#include "ui/views/taskEdit/EditScreen.h"

namespace tivora::ui::views {

// The editor menu "task-edit-main": the bar titled with the task (Done adds or saves it
// and leaves the editor, Cancel leaves it and drops the changes) over a scrolling page
// of the ten fields, each a row with the field's value that leads to its screen. The
// project and schedule rows are disabled where the list the task comes from decides
// them. The rows are read again on each change the presenter announces and each time
// the menu is shown again, as the title and notes screens change the task silently.
class TaskEditMenu final : public EditScreen, public layouts::IActiveView
{
public:
    static constexpr int ROWS = 10;

    TaskEditMenu();
    ~TaskEditMenu() override;

    // Top to bottom: title, project, context, tags, time, energy, flag, notes, due
    // date, schedule.
    components::raw::EditMenuItem* row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    platform::ui::Scroller* scroller() const { return scroller_; }
    // The screen a tap on the row leads to.
    static const char* screenOf(int index);

    void setActive(bool active) override;
    // Reads every row and the bar's title again.
    void refresh();

protected:
    void done() override;
    void cancel() override;
    void modelChanged(TaskEditPresenter& model) override;

private:
    std::array<QPointer<components::raw::EditMenuItem>, ROWS> rows_;
    QPointer<platform::ui::Scroller> scroller_;
    std::vector<platform::events::Subscription> taps_;
};

} // namespace tivora::ui::views
