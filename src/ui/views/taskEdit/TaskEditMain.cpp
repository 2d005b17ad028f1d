/*
 * Builds the whole stack of editor screens once, at construction, and hands it to the base class
 * together with a sliding layout. The views are created by a static method because the base class
 * needs them before this object exists.
 */
#include "ui/views/taskEdit/TaskEditMain.h"

#include <utility>

#include "layouts/SmartSlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/DueDateEdit.h"
#include "ui/views/taskEdit/EnergyEdit.h"
#include "ui/views/taskEdit/FlagEdit.h"
#include "ui/views/taskEdit/NotesEdit.h"
#include "ui/views/taskEdit/ScheduleEdit.h"
#include "ui/views/taskEdit/TaskEditMenu.h"
#include "ui/views/taskEdit/TimeEditMain.h"
#include "ui/views/taskEdit/TitleEdit.h"

namespace tivora::ui::views {

TaskEditMain::TaskEditMain(Pickers pickers)
    : ForwardingViewStack(model::NavigationSection::TASK_EDIT, std::make_unique<layouts::SmartSlideLayout>(),
                          makeViews(std::move(pickers)))
{}

TaskEditMain::Views TaskEditMain::makeViews(Pickers pickers)
{
    // Calling an empty std::function throws, so a picker without a factory gives a null view
    // instead. The default Pickers has three empty factories and so puts three nulls in the list.
    auto made = [](const ViewFactory& factory) { return factory ? factory() : nullptr; };
    Views views;
    views.push_back(std::make_unique<TaskEditMenu>());
    views.push_back(std::make_unique<TitleEdit>());
    views.push_back(std::make_unique<DueDateEdit>());
    views.push_back(made(pickers.projects));
    views.push_back(made(pickers.contexts));
    views.push_back(made(pickers.tags));
    views.push_back(std::make_unique<TimeEditMain>());
    views.push_back(std::make_unique<EnergyEdit>());
    views.push_back(std::make_unique<FlagEdit>());
    views.push_back(std::make_unique<NotesEdit>());
    views.push_back(std::make_unique<ScheduleEdit>());
    return views;
}

} // namespace tivora::ui::views
