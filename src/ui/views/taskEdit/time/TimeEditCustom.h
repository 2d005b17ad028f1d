#pragma once

#include <QPointer>

#include "layouts/IActiveView.h"
#include "platform/ui/components/Scroller.h"
#include "ui/views/taskEdit/EditScreen.h"
#include "widgets/TimePickerMobile.h"

namespace tivora::ui::views {

// The custom time "time-edit-custom": a scrolling page holding the duration wheels
// (`picker`). Done confirms the wheels' minutes and steps back to the time options,
// Cancel steps back keeping nothing. Whenever it comes into view the wheels show the
// presenter's pending custom minutes: the loaded task's, or those last confirmed, so a
// turn given up with Cancel is not shown again.
class TimeEditCustom final : public EditScreen, public layouts::IActiveView
{
public:
    TimeEditCustom();
    ~TimeEditCustom() override;

    widgets::TimePickerMobile* picker() const { return picker_; }
    platform::ui::Scroller* scroller() const { return scroller_; }

    void setActive(bool active) override;

private:
    void done() override;
    void cancel() override;
    void show() override;

    QPointer<widgets::TimePickerMobile> picker_;
    QPointer<platform::ui::Scroller> scroller_;
};

} // namespace tivora::ui::views
