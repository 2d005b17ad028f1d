/*
 * Stacks the context list and the single context screen under one section, the list first, with a
 * slide layout moving between the two views.
 */
#include "ui/views/taskEdit/context/ContextEditMain.h"

#include "layouts/SlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "ui/views/taskEdit/context/ContextEditItem.h"
#include "ui/views/taskEdit/context/ContextEditList.h"

namespace tivora::ui::views {

ContextEditMain::ContextEditMain()
    : ForwardingViewStack(model::NavigationSection::CONTEXT_EDIT, std::make_unique<layouts::SlideLayout>(),
                          viewsOf<ContextEditList, ContextEditItem>())
{}

} // namespace tivora::ui::views
