/*
 * Puts the time options and the custom time into one sliding stack, with the options first.
 */
#include "ui/views/taskEdit/TimeEditMain.h"

#include <memory>

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/TimeEditOptions.h"
#include "ui/views/taskEdit/time/TimeEditCustom.h"

namespace tivora::ui::views {

namespace {

// The views are pushed one by one because an initializer list would have to copy them, and a
// unique_ptr can't be copied.
ForwardingViewStack::Views timeViews()
{
    ForwardingViewStack::Views views;
    views.push_back(std::make_unique<TimeEditOptions>());
    views.push_back(std::make_unique<TimeEditCustom>());
    return views;
}

} // namespace

TimeEditMain::TimeEditMain()
    : ForwardingViewStack(model::NavigationSection::TIME_EDIT, std::make_unique<layouts::SlideLayout>(), timeViews())
{}

} // namespace tivora::ui::views
