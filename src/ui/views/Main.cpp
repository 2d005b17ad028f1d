#include "ui/views/Main.h"

#include <memory>
#include <vector>

#include "events/InjectionEvent.h"
#include "layouts/SmartSlideLayout.h"
#include "model/constants/NavigationSection.h"
#include "model/interfaces/INavigatorClient.h"
#include "ui/views/menu/Menu.h"
#include "ui/views/notifications/NotificationsMain.h"
#include "ui/views/preferences/PreferencesMain.h"
#include "ui/views/taskEdit/TaskEditMain.h"
#include "ui/views/taskList/contexts/ContextsMain.h"
#include "ui/views/taskList/projects/ProjectsMain.h"
#include "ui/views/taskList/tags/TagsMain.h"

namespace tivora::ui::views {

namespace {

using NS = model::NavigationSection;
using Screens = std::vector<std::unique_ptr<platform::ui::LightElement>>;

// A new screen of class `T` under the id the navigation tree knows it by.
template <typename T> void addScreen(Screens& screens, const char* id)
{
    auto screen = std::make_unique<T>();
    screen->setName(id);
    screens.push_back(std::move(screen));
}

} // namespace

Main::Main()
{
    setName(NAME);
    setLayout(std::make_unique<layouts::SmartSlideLayout>());
    Screens screens;
    addScreen<Menu>(screens, NS::MAIN_VIEW);
    addScreen<TaskEditMain>(screens, NS::TASK_EDIT);
    addScreen<ProjectsMain>(screens, NS::PROJECTS);
    addScreen<TagsMain>(screens, NS::TAGS);
    addScreen<ContextsMain>(screens, NS::CONTEXTS);
    addScreen<NotificationsMain>(screens, NS::NOTIFICATIONS);
    addScreen<PreferencesMain>(screens, NS::PREFERENCES);
    setElements(std::move(screens));
    setSelectedIndex(0);
    created_ = listen(CREATION_COMPLETE, [this](platform::events::Event&) {
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        dispatchEvent(injection);
    });
}

Main::~Main() = default;

void Main::navigateTo(const model::INavigationItem& item)
{
    ViewStack::navigateTo(item);
    auto* stack = dynamic_cast<model::INavigatorClient*>(selectedElement());
    if (stack && !stack->navigatorManager() && navigatorManager())
        stack->setNavigatorManager(navigatorManager());
}

} // namespace tivora::ui::views
