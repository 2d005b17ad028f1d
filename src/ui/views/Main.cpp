/*
 * Builds the app's screens up front and keeps them as the elements of one view stack. Each screen
 * is named by its navigation id, and the finished list is handed over in one go before the first
 * is selected. Once created, the view dispatches a late injection event from itself. Navigation
 * then runs through navigateTo(), which lets the base stack choose the screen and passes the
 * navigator on to nested stacks.
 */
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
#include "ui/views/taskList/archives/ArchivesMain.h"
#include "ui/views/taskList/backburner/BackburnerMain.h"
#include "ui/views/taskList/contexts/ContextsMain.h"
#include "ui/views/taskList/future/FutureMain.h"
#include "ui/views/taskList/inbox/InboxListMain.h"
#include "ui/views/taskList/next/NextListMain.h"
#include "ui/views/taskList/projects/ProjectsMain.h"
#include "ui/views/taskList/search/SearchMain.h"
#include "ui/views/taskList/tags/TagsMain.h"
#include "ui/views/taskList/today/TodayListMain.h"
#include "ui/views/taskList/trash/TrashMain.h"
#include "ui/views/taskList/waiting/WaitingMain.h"

namespace tivora::ui::views {

namespace {

using NS = model::NavigationSection;
using Screens = std::vector<std::unique_ptr<platform::ui::LightElement>>;

// A new screen under the id the navigation tree knows it by.
void addScreen(Screens& screens, std::unique_ptr<platform::ui::LightElement> screen, const char* id)
{
    // The name goes on first: the push moves the pointer out, and `screen` is null after it.
    screen->setName(id);
    screens.push_back(std::move(screen));
}

} // namespace

Main::Main(TaskRowFactories& rows)
{
    setName(NAME);
    setLayout(std::make_unique<layouts::SmartSlideLayout>());
    Screens screens;
    // The menu has to stay first, because index 0 is selected below. The other screens are told
    // apart by their names.
    addScreen(screens, std::make_unique<Menu>(), NS::MAIN_VIEW);
    addScreen(screens, std::make_unique<TaskEditMain>(), NS::TASK_EDIT);
    // Screens that show task rows get the shared factories by reference, so `rows` must live as
    // long as they do.
    addScreen(screens, std::make_unique<InboxListMain>(rows), NS::INBOX);
    addScreen(screens, std::make_unique<TodayListMain>(rows), NS::TODAY);
    addScreen(screens, std::make_unique<NextListMain>(rows), NS::NEXT);
    addScreen(screens, std::make_unique<FutureMain>(rows), NS::FUTURE);
    addScreen(screens, std::make_unique<WaitingMain>(rows), NS::WAITING);
    addScreen(screens, std::make_unique<ProjectsMain>(rows), NS::PROJECTS);
    addScreen(screens, std::make_unique<TagsMain>(rows), NS::TAGS);
    addScreen(screens, std::make_unique<ContextsMain>(rows), NS::CONTEXTS);
    addScreen(screens, std::make_unique<NotificationsMain>(), NS::NOTIFICATIONS);
    addScreen(screens, std::make_unique<ArchivesMain>(rows), NS::ARCHIVES);
    addScreen(screens, std::make_unique<BackburnerMain>(rows), NS::BACKBURNER);
    addScreen(screens, std::make_unique<TrashMain>(rows), NS::TRASH);
    addScreen(screens, std::make_unique<SearchMain>(rows), NS::SEARCH);
    addScreen(screens, std::make_unique<PreferencesMain>(), NS::PREFERENCES);
    setElements(std::move(screens));
    // Comes after setElements(), as there is no screen to select before it.
    setSelectedIndex(0);
    // The subscription is kept in a member, so the listening is tied to the view whose `this` the
    // handler captures.
    created_ = listen(CREATION_COMPLETE, [this](platform::events::Event&) {
        events::InjectionEvent injection(events::InjectionEvent::LATE_INJECTION);
        dispatchEvent(injection);
    });
}

Main::~Main() = default;

void Main::navigateTo(const model::INavigationItem& item)
{
    // The base call goes first, so that selectedElement() below is read after the move to the new
    // section.
    ViewStack::navigateTo(item);
    auto* stack = dynamic_cast<model::INavigatorClient*>(selectedElement());
    // The cast gives null for a screen that is no stack of its own, which is then left alone. A
    // stack that already has a navigator keeps it, so the handover happens on the first visit at
    // which this view has one itself.
    if (stack && !stack->navigatorManager() && navigatorManager())
        stack->setNavigatorManager(navigatorManager());
}

} // namespace tivora::ui::views
