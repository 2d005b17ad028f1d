#pragma once

#include <QPointer>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "ui/views/taskList/TaskListScreenOf.h"
#include "ui/views/taskList/future/FutureMainPresenter.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"
#include "widgets/HorizontalInfinityList.h"
#include "widgets/scroll/SparkScroller.h"

namespace tivora::ui::views {

// Future: the tasks of the chosen day and a quick-add bar for that day; no edit
// mode. Under the list runs the endless strip of days (`dates`) in its touch
// scroller: it shows the presenter's days with the chosen one marked, and a tap on a
// day asks the presenter for that day.
class FutureMain final : public TaskListScreenOf<FutureMainPresenter>
{
    TIVORA_STYLE_TYPE(FutureMain, TaskListScreen)

public:
    static constexpr const char* DAY_STRIP_STYLE = "dayStripScroller";

    // The rows and the day cells come from `rows`, which outlives the screen.
    explicit FutureMain(TaskRowFactories& rows);
    ~FutureMain() override;

    widgets::HorizontalInfinityList* dates() const { return dates_; }
    widgets::SparkScroller* dayStrip() const { return dayStrip_; }

protected:
    void followPresenter() override;

private:
    void showDays();
    void showChosenDay();
    void dayTapped();

    QPointer<widgets::HorizontalInfinityList> dates_;
    QPointer<widgets::SparkScroller> dayStrip_;
    platform::events::Subscription taps_;
    std::vector<platform::events::Subscription> presenterChanges_;
};

} // namespace tivora::ui::views
