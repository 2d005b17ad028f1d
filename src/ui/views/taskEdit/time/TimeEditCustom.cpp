/*
 * Places a time picker in a scrolling page and passes its minutes to and from the presenter. The
 * picker is reset from the pending custom time on each load and each change of active state, so
 * wheels turned but not confirmed don't linger.
 */
#include "ui/views/taskEdit/time/TimeEditCustom.h"

#include <memory>
#include <utility>

#include "model/constants/NavigationSection.h"
#include "platform/ui/layouts/VerticalLayout.h"
#include "ui/views/taskEdit/TaskEditPresenter.h"

namespace tivora::ui::views {

TimeEditCustom::TimeEditCustom() : EditScreen(model::NavigationSection::TIME_EDIT_CUSTOM, "Custom Time")
{
    auto page = std::make_unique<platform::ui::LayoutGroup>();
    auto column = std::make_unique<platform::ui::VerticalLayout>();
    column->setHorizontalAlign(platform::ui::HorizontalAlign::Justify);
    page->setLayout(std::move(column));
    auto picker = std::make_unique<widgets::TimePickerMobile>();
    picker->setName("picker");
    picker_ = page->addElement(std::move(picker));

    auto scroller = std::make_unique<platform::ui::Scroller>();
    scroller->setViewport(std::move(page));
    scroller_ = addContent(std::move(scroller), true);
}

TimeEditCustom::~TimeEditCustom() = default;

// The flag is ignored, as showing and hiding need the same reset. Without a presenter or a task
// there is nothing to show yet.
void TimeEditCustom::setActive(bool)
{
    // Hidden after a slide, it is made ready for its next visit, which slides it in.
    if (model() && model()->task())
        show();
}

void TimeEditCustom::done()
{
    model()->saveCustomTime(picker_->selectedTime());
}

void TimeEditCustom::cancel()
{
    // Nothing is saved, so the pending minutes stay as they were.
    model()->goBack();
}

void TimeEditCustom::show()
{
    picker_->setSelectedTime(model()->pendingCustomTime());
}

} // namespace tivora::ui::views
