/*
 * Lets the user pick a date for one of the task's date fields, in a calendar with Clear and Today
 * buttons. The field is described by three presenter member functions: show puts the read value in
 * the calendar, done saves the calendar's date and cancel reverts. The calendar holds the pending
 * choice, so the buttons change it alone and their taps save nothing before Done.
 */
#include "ui/views/taskEdit/TaskDateEdit.h"

#include <memory>
#include <utility>

#include "components/events/ButtonEvent.h"
#include "platform/ui/layouts/HorizontalLayout.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

namespace {

std::unique_ptr<components::SimpleButton> dateButton(const QString& label)
{
    auto button = std::make_unique<components::SimpleButton>();
    button->setStyleName("dateButton");
    button->setLabel(label);
    button->setPercentWidth(100);
    return button;
}

} // namespace

TaskDateEdit::TaskDateEdit(const char* name, const QString& title, const char* changeEvent, Field field)
    : EditScreen(name, title, changeEvent), field_(field)
{
    auto page = std::make_unique<platform::ui::LayoutGroup>();
    page->setStyleName("datePage");
    auto column = std::make_unique<platform::ui::VerticalLayout>();
    column->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    page->setLayout(std::move(column));

    auto calendar = std::make_unique<components::raw::Calendar>();
    calendar->setName("calendarInput");
    // The pointer kept here stays valid when the page is moved into the scroller below: ownership
    // moves, the calendar does not.
    calendar_ = page->addElement(std::move(calendar));

    auto buttons = std::make_unique<platform::ui::LayoutGroup>();
    buttons->setLayout(std::make_unique<platform::ui::HorizontalLayout>());
    clearButton_ = buttons->addElement(dateButton("Clear"));
    todayButton_ = buttons->addElement(dateButton("Today"));
    page->addElement(std::move(buttons));
    platform::events::EventDispatcher& clearTaps = *clearButton_;
    buttons_.push_back(clearTaps.listen(components::ButtonEvent::RELEASE, [this](platform::events::Event&) {
        // An empty optional stands for no date, and Done then saves that.
        calendar_->setSelectedDate(std::nullopt);
    }));
    platform::events::EventDispatcher& todayTaps = *todayButton_;
    buttons_.push_back(todayTaps.listen(components::ButtonEvent::RELEASE, [this](platform::events::Event&) {
        // Read at the tap, so a screen left open past midnight still gives the current day.
        calendar_->setSelectedDate(platform::date::now());
    }));

    auto scroller = std::make_unique<platform::ui::Scroller>();
    scroller->setViewport(std::move(page));
    scroller_ = addContent(std::move(scroller), true);
}

TaskDateEdit::~TaskDateEdit() = default;

void TaskDateEdit::done()
{
    (model()->*field_.save)(calendar_->selectedDate());
}

void TaskDateEdit::cancel()
{
    (model()->*field_.revert)();
}

void TaskDateEdit::show()
{
    // Overwrites a date that was picked but not saved.
    calendar_->setSelectedDate((model()->*field_.read)());
}

} // namespace tivora::ui::views
