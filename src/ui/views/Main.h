#pragma once

#include "layouts/ViewStack.h"
#include "platform/events/EventDispatcher.h"
#include "ui/views/taskList/renderers/TaskRowFactories.h"

namespace tivora::ui::views {

// The one container of every screen, the navigation tree's root "main": the main menu
// first, then the task editor, the bucket lists, the project, tag and context screens,
// the activity list and the settings, each named by its screen id. It starts on the
// main menu, without a slide; every later screen slides in by where the user came
// from. When it has been created it asks for the navigator, and from then on shows
// the screen of each section the user goes to.
class Main final : public layouts::ViewStack
{
    TIVORA_STYLE_TYPE(Main, ViewStack)

public:
    static constexpr const char* NAME = "main";

    // The task lists' rows come from `rows`, which outlives the view.
    explicit Main(TaskRowFactories& rows);
    ~Main() override;

    // A screen that is a stack of its own is given the navigator as it is selected, so
    // that it shows the screen asked for when it slides in: the way there is one slide.
    void navigateTo(const model::INavigationItem& item) override;

private:
    platform::events::Subscription created_;
};

} // namespace tivora::ui::views
