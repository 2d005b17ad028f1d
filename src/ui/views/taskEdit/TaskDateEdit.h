#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "components/SimpleButton.h"
#include "components/raw/Calendar.h"
#include "platform/date/Clock.h"
#include "platform/ui/components/Scroller.h"
#include "ui/views/taskEdit/EditScreen.h"

namespace tivora::ui::views {

// A screen of one date of the task: a scrolling page of a month calendar
// (`calendarInput`) with a clear and a today button under it. It shows the presenter's
// day on each load of a task and on the date's change event; Done saves the day the
// calendar shows selected, also when untouched, none after the clear button.
class TaskDateEdit : public EditScreen
{
public:
    using Date = platform::date::OptionalDate;

    ~TaskDateEdit() override;

    components::raw::Calendar* calendar() const { return calendar_; }
    components::SimpleButton* clearButton() const { return clearButton_; }
    components::SimpleButton* todayButton() const { return todayButton_; }
    platform::ui::Scroller* scroller() const { return scroller_; }

protected:
    // The date as the presenter offers it, its change event, and its save and revert.
    struct Field
    {
        Date (TaskEditPresenter::*read)() const;
        void (TaskEditPresenter::*save)(Date date);
        void (TaskEditPresenter::*revert)();
    };

    TaskDateEdit(const char* name, const QString& title, const char* changeEvent, Field field);

private:
    void done() final;
    void cancel() final;
    void show() final;

    Field field_;
    QPointer<components::raw::Calendar> calendar_;
    QPointer<components::SimpleButton> clearButton_;
    QPointer<components::SimpleButton> todayButton_;
    QPointer<platform::ui::Scroller> scroller_;
    std::vector<platform::events::Subscription> buttons_;
};

} // namespace tivora::ui::views
